#pragma once
#include "solid/transformmatrix.h"
#include <array>
#include <optional>

// a*x + b*y + c*z + d = 0. Callers accept any scaling of the four coefficients.
struct Plane {
    double a = 0, b = 0, c = 0, d = 0;
};

// The plane through three points, or none when they lie on one line (coincident points included).
std::optional<Plane> PlaneThroughPoints(const Point3D& p0, const Point3D& p1, const Point3D& p2);

// a*x + b*y + c*z + d: zero in the plane, its sign tells the side.
double PlaneValue(const Plane& plane, const Point3D& p);

// The length of (a, b, c); PlaneValue divided by it is the distance from the plane.
double NormalLength(const Plane& plane);

// Three points of the plane a unit apart along two directions across each other, which a turn of
// the solid carries with it; PlaneThroughPoints gives the plane back.
std::array<Point3D, 3> SpanOf(const Plane& plane);
