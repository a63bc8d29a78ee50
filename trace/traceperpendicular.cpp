#include "trace/trace.h"
#include "trace/tracebuilder.h"
#include "section/vector3.h"
#include <QCoreApplication>
#include <algorithm>
#include <functional>

// Planes perpendicular to a line or a plane, constructed where a school method reaches them: a
// plane perpendicular to a line that is perpendicular to a face is parallel to that face; a plane
// through two points perpendicular to a plane holds the perpendicular from either point, where an
// edge of the solid runs along it. Elsewhere the section is drawn and said to be.

namespace {

struct Steps {
    Q_DECLARE_TR_FUNCTIONS(Steps)
};

// Below this sine a line counts as perpendicular to a plane.
constexpr double PerpendicularSine = 1e-9;

bool alongNormal(const Point3D& direction, const Point3D& normal)
{
    return Length(Cross(direction, normal)) <= PerpendicularSine * Length(direction) * Length(normal);
}

QString namesOf(const TraceInput& input, std::initializer_list<int32_t> vertices)
{
    QString name;
    for (const int32_t v : vertices)
        name += input.vertexLabels.at(size_t(v));
    return name;
}

QString lineName(const TraceInput& input)
{
    const PointRef& a = input.reference[0];
    const PointRef& b = input.reference[1];
    if (a.kind != PointRef::Kind::Vertex || b.kind != PointRef::Kind::Vertex)
        return Steps::tr("the given line");
    return namesOf(input, {a.index, b.index});
}

// What a school method makes of the definition: the plane given another way, and the step that
// says why the two are one plane, worded once the construction names its points.
struct Restated {
    TraceInput input;
    std::function<TraceStep(const TraceConstruction&)> why;
};

std::optional<Restated> perpendicularToLine(const gxObject& solid, const TraceInput& input)
{
    const Point3D direction = solid.PointAt(input.reference[1]) - solid.PointAt(input.reference[0]);
    for (int32_t f = 0; f < solid.FaceCount; ++f) {
        const FaceRecord& face = solid.Faces[f];
        const Point3D& v0 = solid.Vertices[face.Index[0]];
        const Point3D normal = Cross(solid.Vertices[face.Index[1]] - v0, solid.Vertices[face.Index[2]] - v0);
        if (!alongNormal(direction, normal))
            continue;
        Restated r{input, {}};
        r.input.kind = PlaneKind::PointParallelToPlane;
        r.input.reference.clear();
        // Three corners in the order of the solid's table, so that the plane reads as ABC.
        std::vector<int32_t> corners(face.Index, face.Index + 3);
        std::ranges::sort(corners);
        for (const int32_t v : corners)
            r.input.reference.push_back({PointRef::Kind::Vertex, v, 0, {}});
        const QString faceName = TraceNames(solid, input.vertexLabels).face(f);
        r.why = [=](const TraceConstruction& c) {
            TraceStep step;
            step.uses = {0};
            step.reason = Steps::tr("Line %1 is perpendicular to face %2, so the plane through %3 perpendicular to %1 "
                                    "is parallel to %2.")
                              .arg(lineName(input), faceName, c.points[0].label);
            return step;
        };
        return r;
    }
    return std::nullopt;
}

std::optional<Restated> perpendicularToPlane(const gxObject& solid, const TraceInput& input)
{
    const Point3D q0 = solid.PointAt(input.reference[0]);
    const Point3D normal = Cross(solid.PointAt(input.reference[1]) - q0, solid.PointAt(input.reference[2]) - q0);
    for (int32_t i = 0; i < 2; ++i) {
        const PointRef& given = input.points[size_t(i)];
        for (int32_t e = 0; e < solid.EdgeCount; ++e) {
            const EdgeRecord& edge = solid.Edges[e];
            const bool onEdge = given.kind == PointRef::Kind::Edge ? given.index == e
                                : given.kind == PointRef::Kind::Vertex
                                    ? given.index == edge.Vertex1 || given.index == edge.Vertex2
                                    : false;
            if (!onEdge || !alongNormal(solid.Vertices[edge.Vertex2] - solid.Vertices[edge.Vertex1], normal))
                continue;
            const int32_t end = given.kind == PointRef::Kind::Vertex && given.index == edge.Vertex1 ? edge.Vertex2
                                                                                                    : edge.Vertex1;
            const PointRef third{PointRef::Kind::Vertex, end, 0, {}};
            if (!PlaneThroughPoints(solid.PointAt(input.points[0]), solid.PointAt(input.points[1]), solid.Vertices[end]))
                continue;
            Restated r{input, {}};
            r.input.kind = PlaneKind::ThreePoints;
            r.input.points[2] = third;
            const std::vector<PointRef>& ref = input.reference;
            const QString planeName = std::ranges::all_of(ref, [](const PointRef& p) { return p.kind == PointRef::Kind::Vertex; })
                                          ? namesOf(input, {ref[0].index, ref[1].index, ref[2].index})
                                          : Steps::tr("the given plane");
            const QString edgeName = TraceNames(solid, input.vertexLabels).edge(e);
            r.why = [=](const TraceConstruction& c) {
                TraceStep step;
                step.uses = {i};
                step.newPoints = {2};
                step.reason = Steps::tr("Line %1 passes through %2 and is perpendicular to plane %3, so the plane "
                                        "through %4 and %5 perpendicular to %3 holds it, and %6 with it.")
                                  .arg(edgeName, c.points[size_t(i)].label, planeName, c.points[0].label,
                                       c.points[1].label, c.points[2].label);
                return step;
            };
            return r;
        }
    }
    return std::nullopt;
}

}

TraceConstruction ConstructPerpendicular(const gxObject& solid, const TraceInput& input, const Plane& plane)
{
    const std::optional<Restated> restated = input.kind == PlaneKind::PointPerpendicularToLine
                                                 ? perpendicularToLine(solid, input)
                                                 : perpendicularToPlane(solid, input);
    if (restated) {
        TraceConstruction c = trace::TraceBuilder(solid, restated->input, plane).run();
        if (c.complete) {
            // The third point is found by the first step, no longer given.
            if (restated->input.kind == PlaneKind::ThreePoints)
                c.points[2].kind = TracePoint::Kind::SectionVertex;
            c.steps.insert(c.steps.begin(), restated->why(c));
            return c;
        }
    }
    return trace::TraceBuilder(solid, input, plane).drawn();
}
