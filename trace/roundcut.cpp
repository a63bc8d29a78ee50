#include "trace/roundcut.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace trace {

namespace {

// Points of the outline on each arc between the bases' chords, and round an auxiliary circle: both
// look smooth at any zoom a lesson uses.
constexpr int OutlinePoints = 720;
constexpr int CirclePoints = 96;
constexpr double Flat = 1e-9;

Point3D unit(const Point3D& p)
{
    return (1 / Length(p)) * p;
}

}

RoundCut::RoundCut(const gxObject& solid, const Plane& plane) : r(RevolutionOf(solid))
{
    const double l = NormalLength(plane);
    n = {plane.a / l, plane.b / l, plane.c / l};
    d = plane.d / l;
    tapered = std::abs(r.r0 - r.r1) > Flat * r.size();
    tolerance = Flat * r.size();
    const Point3D across = n - Dot(n, r.axis) * r.axis;
    // A plane parallel to the base has no way it falls: any direction across the axis will do.
    if (Length(across) > Flat)
        u = unit(across);
    else
        u = unit(Cross(r.axis, std::abs(r.axis.x) < 0.9 ? Point3D{1, 0, 0} : Point3D{0, 1, 0}));
    v = Cross(r.axis, u);
}

Point3D RoundCut::rim(double z, double angle) const
{
    return centre(z) + r.radiusAt(z) * (std::cos(angle) * u + std::sin(angle) * v);
}

Point3D RoundCut::apex() const
{
    return centre(r.height * r.r0 / (r.r0 - r.r1));
}

std::optional<Point3D> RoundCut::onBasePlane(const Point3D& a, const Point3D& b) const
{
    const double za = height(a), zb = height(b);
    if (std::abs(za - zb) <= Flat * Length(b - a))
        return std::nullopt;
    return a + (za / (za - zb)) * (b - a);
}

std::optional<Point3D> RoundCut::onGenerator(double angle) const
{
    const Point3D foot = rim(0, angle), top = rim(r.height, angle);
    const double f0 = value(foot), f1 = value(top);
    if (std::abs(f0 - f1) <= tolerance)
        return std::nullopt;
    const double t = f0 / (f0 - f1);
    if (t < -Flat || t > 1 + Flat)
        return std::nullopt;
    return foot + std::clamp(t, 0.0, 1.0) * (top - foot);
}

std::vector<double> RoundCut::circleMeets(double z) const
{
    const double rho = r.radiusAt(z), slope = Dot(n, u);
    if (rho <= tolerance || slope <= Flat)
        return {};
    const double c = -value(centre(z)) / (rho * slope);
    if (std::abs(c) >= 1 - Flat)
        return {};
    const double a = std::acos(c);
    return {-a, a};
}

std::vector<Point3D> RoundCut::circle(double z) const
{
    std::vector<Point3D> path;
    for (int k = 0; k <= CirclePoints; ++k)
        path.push_back(rim(z, 2 * std::numbers::pi * k / CirclePoints));
    return path;
}

std::vector<Point3D> RoundCut::outline() const
{
    // The curve runs over arcs of the generators' angles, between the ends of the chords on the
    // bases; each arc is taken at the same number of points, so that a short arc of a flat
    // solid's curve is as smooth as a whole ellipse.
    std::vector<double> ends;
    for (const double z : {0.0, r.height})
        for (const double a : circleMeets(z))
            ends.push_back(a < 0 ? a + 2 * std::numbers::pi : a);
    std::ranges::sort(ends);
    if (ends.empty())
        ends = {0, 2 * std::numbers::pi};
    else
        ends.push_back(ends.front() + 2 * std::numbers::pi);
    std::vector<Point3D> path;
    for (size_t k = 0; k + 1 < ends.size(); ++k) {
        const double from = ends[k], to = ends[k + 1];
        if (!onGenerator(0.5 * (from + to)))
            continue;
        for (int i = 0; i <= OutlinePoints; ++i)
            if (const std::optional<Point3D> p = onGenerator(from + (to - from) * i / OutlinePoints))
                if (path.empty() || Length(*p - path.back()) > tolerance)
                    path.push_back(*p);
    }
    if (!path.empty())
        path.push_back(path.front());
    return path;
}

}
