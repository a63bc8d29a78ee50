#pragma once
#include "measure/curvedsection.h"
#include "section/plane.h"
#include <optional>
#include <vector>

namespace trace {

// A solid of revolution and the cutting plane as a board drawing of them is made: heights along
// the axis from the base, and directions across the axis at an angle from u, the way the plane
// falls fastest, towards v, along its trace on the base.
struct RoundCut {
    RoundCut(const gxObject& solid, const Plane& plane);

    Revolution r;
    Point3D n;      // the plane's unit normal ...
    double d = 0;   // ... and offset: n·x + d = 0 in the plane
    Point3D u, v;
    // Whether the generators meet at an apex: a cone's, or one above a truncated cone's top.
    bool tapered = false;
    // A length that counts as none, relative to the solid's size.
    double tolerance = 0;

    double value(const Point3D& p) const { return Dot(n, p) + d; }
    double height(const Point3D& p) const { return Dot(p - r.base, r.axis); }
    Point3D centre(double z) const { return r.base + z * r.axis; }
    Point3D rim(double z, double angle) const;
    Point3D apex() const;
    // Where line ab meets the base's plane; none where it runs along it.
    std::optional<Point3D> onBasePlane(const Point3D& a, const Point3D& b) const;
    // Where the plane meets the generator at this angle, if it does between the base and the top.
    std::optional<Point3D> onGenerator(double angle) const;
    // The angles at which the plane meets the circle of the surface at height z: two, or none
    // where it passes by.
    std::vector<double> circleMeets(double z) const;
    // The circle of the surface at height z as a fine closed polyline.
    std::vector<Point3D> circle(double z) const;
    // The section's true outline as a fine closed polyline: the points where the plane meets the
    // generators, which the chords on the bases join where the curve is cut off.
    std::vector<Point3D> outline() const;
};

}
