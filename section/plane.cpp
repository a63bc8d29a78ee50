#include "section/plane.h"
#include "section/vector3.h"

namespace {

// Below this sine of the angle at p0 the three points count as one line: the plane through them
// would be decided by rounding noise.
constexpr double CollinearSine = 1e-10;

}

std::optional<Plane> PlaneThroughPoints(const Point3D& p0, const Point3D& p1, const Point3D& p2)
{
    const Point3D u = p1 - p0, v = p2 - p0;
    const Point3D n = Cross(u, v);
    const double area = Length(n);
    if (!std::isfinite(area) || !(area > CollinearSine * Length(u) * Length(v)))
        return std::nullopt;
    return Plane{n.x, n.y, n.z, -Dot(n, p0)};
}

double PlaneValue(const Plane& plane, const Point3D& p)
{
    return plane.a * p.x + plane.b * p.y + plane.c * p.z + plane.d;
}

double NormalLength(const Plane& plane)
{
    return Length({plane.a, plane.b, plane.c});
}

std::array<Point3D, 3> SpanOf(const Plane& plane)
{
    const double l = NormalLength(plane);
    const Point3D n{plane.a / l, plane.b / l, plane.c / l};
    const Point3D foot = (-plane.d / l) * n;
    const Point3D helper = std::abs(n.x) < 0.9 ? Point3D{1, 0, 0} : Point3D{0, 1, 0};
    const Point3D e1 = Cross(n, helper);
    const Point3D u = (1 / Length(e1)) * e1;
    return {foot, foot + u, foot + Cross(n, u)};
}
