#pragma once
#include "section/planedefinition.h"
#include "section/pointref.h"
#include "solid/gxobject.h"
#include <QString>
#include <array>
#include <vector>

// The section built with ruler and pencil by the trace method: from three points of the cutting
// plane, traces are drawn in the faces' planes (a join of two points in one plane, a meeting of a
// trace with the line of an edge, a parallel in a parallel face) until every side of the section
// stands.

struct TracePoint {
    enum class Kind : uint8_t {
        Given,         // one of the three points the plane was picked through
        SectionVertex, // a vertex of the section, on an edge or at a vertex of the solid
        Auxiliary,     // a point of the cutting plane outside the solid, on the line of an edge
        Projection,    // the image of a point projected onto a face's plane (not in the cutting plane)
    };
    Kind kind = Kind::Given;
    Point3D position;
    QString label;
    // Auxiliary: the edge on whose line it lies, or -1 when it was found in a face's plane.
    int32_t edge = -1;
    // Projection, and an auxiliary point found by projection: the face in whose plane it lies.
    int32_t face = -1;
};

struct TraceStroke {
    enum class Kind : uint8_t {
        Side,           // a side of the section, inside a face
        TraceExtension, // a trace line beyond the face, or a trace in a face it does not cross
        EdgeExtension,  // the line of an edge beyond the solid
        Projection,     // a projecting line, and the projected line
        Curve,          // the curved outline of a round solid's section
    };
    Kind kind = Kind::Side;
    Point3D from;
    Point3D to;
    // The face in whose plane the stroke lies (its visibility decides solid or dashed), or -1.
    int32_t face = -1;
};

struct TraceStep {
    // Drawn: the section put where the plane cuts the solid, for a plane the rules cannot reach.
    enum class Rule : uint8_t { Join, Extend, Parallel, Project, Drawn };
    Rule rule = Rule::Join;
    std::vector<TraceStroke> strokes;
    // The curves it draws (an auxiliary circle, the outline of a round solid's section), each a
    // polyline fine enough to look smooth at any zoom, drawn as the strokes of its kind are.
    struct Curve {
        TraceStroke::Kind kind = TraceStroke::Kind::Curve;
        std::vector<Point3D> points;
    };
    std::vector<Curve> curves;
    std::vector<int32_t> newPoints; // indices into TraceConstruction::points
    std::vector<int32_t> uses;      // earlier points the step starts from
    QString reason;
};

struct TraceConstruction {
    std::vector<TracePoint> points; // the three given points first
    std::vector<TraceStep> steps;   // the last one names the finished section
    // The section's vertices as indices into points, in the order of the solid's section polygon;
    // for a curved section of a round solid, the points of its outline that the steps found.
    std::vector<int32_t> polygon;
    // False when the rules could not finish the section: no plane, all points on one face, or a
    // solid that is not convex.
    bool complete = false;
};

struct TraceInput {
    // Three places of the surface, not on one line nor all on one face; for a plane given
    // otherwise, the first one or two are the points it passes through.
    std::array<PointRef, 3> points;
    // How the plane is given, with the places of the line or plane it is parallel or
    // perpendicular to.
    PlaneKind kind = PlaneKind::ThreePoints;
    std::vector<PointRef> reference;
    // A label per vertex of the solid; a vertex without one goes by its number (#1, #2, ...).
    std::vector<QString> vertexLabels;
    // Whether parallel traces may be drawn wherever they shorten the construction; without, they
    // are drawn only where no join or extension leads on (a plane along two parallel edges).
    bool parallels = true;

    std::span<const PointRef> givenPoints() const { return {points.data(), size_t(ThroughCount(kind))}; }
};

TraceConstruction ConstructSection(const gxObject& solid, const TraceInput& input);

// A plane perpendicular to a line or a plane, constructed by a school method where one reaches it,
// else drawn in one step that says so.
TraceConstruction ConstructPerpendicular(const gxObject& solid, const TraceInput& input, const Plane& plane);

// The construction's input for the solid's picked points and the plane as they give it, named as
// everywhere else.
TraceInput PickedInput(const gxObject& solid, bool parallels = true);

// The steps, numbered, one per line: an answer key for a worksheet.
QString StepsText(const TraceConstruction& construction);
