#pragma once
#include "solid/transformmatrix.h"
#include <optional>

// a*x + b*y + c*z + d = 0
struct Plane {
    double a = 0, b = 0, c = 0, d = 0;
};

// The plane through three points, or none when they lie on one line.
std::optional<Plane> PlaneThroughPoints(const Point3D& p0, const Point3D& p1, const Point3D& p2);
