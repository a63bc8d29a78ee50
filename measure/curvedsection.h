#pragma once
#include "section/plane.h"
#include "section/revolution.h"
#include "section/vector3.h"
#include "solid/gxobject.h"
#include <QString>
#include <optional>
#include <vector>

// The section of a cone, cylinder or truncated cone as it is on the true surface of revolution,
// not on the many-sided solid that draws it: what it is called and its figures.
struct CurvedSection {
    enum class Kind {
        Circle,
        Ellipse,
        EllipticSegment,    // an ellipse cut off by a base
        ParabolicSegment,
        HyperbolicSegment,
        Triangle,           // through the apex of a cone
        Rectangle,          // along a cylinder's axis
        Trapezoid,          // along a truncated cone's axis
    };
    Kind kind = Kind::Circle;
    // Circle and ellipse: the semi-axes, the larger first (a circle's radius twice).
    double semiMajor = 0;
    double semiMinor = 0;
    // Segments: the chords on the bases, and with one chord the distance from it to the curve's
    // farthest point.
    std::vector<double> chords;
    double height = 0;
    // Triangle, rectangle, trapezoid: the corners in order round the figure.
    std::vector<Point3D> corners;
    double area = 0;
    double perimeter = 0;
};

// "ellipse", "parabolic segment", "triangle through the apex", ...
QString CurvedSectionName(CurvedSection::Kind kind);

// The section of the solid of revolution (kind 1 or 2) by the plane, or none where the plane
// misses it or the solid is a polyhedron.
std::optional<CurvedSection> CurvedSectionOf(const gxObject& solid, const Plane& plane);

// What CurvedSectionOf would call the section, without measuring it.
std::optional<CurvedSection::Kind> CurvedKindOf(const gxObject& solid, const Plane& plane);

// Whether the section is a curve: an ellipse, or a segment of one, of a parabola or of a hyperbola.
bool IsConic(CurvedSection::Kind kind);

// What CurvedKindOf says, for a plane known to meet the solid of revolution, whether or not its
// many-sided section has been built yet: the construction of the section starts from this.
CurvedSection::Kind CutKindOf(const gxObject& solid, const Plane& plane);
