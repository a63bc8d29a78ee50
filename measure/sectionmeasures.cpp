#include "measure/sectionmeasures.h"
#include "measure/curvedsection.h"
#include "names/labels.h"
#include "section/vector3.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace {

// A point this close to a plane, as a share of the solid's size, lies in it.
constexpr double InPlane = 1e-9;

Point3D centreOf(std::span<const Point3D> points)
{
    Point3D sum;
    for (const Point3D& p : points)
        sum = sum + p;
    return (1.0 / double(points.size())) * sum;
}

// The part of a convex polygon on the plane's negative side.
std::vector<Point3D> clipToNegative(const std::vector<Point3D>& polygon, const Plane& plane)
{
    std::vector<Point3D> kept;
    for (size_t j = 0; j < polygon.size(); ++j) {
        const Point3D& p = polygon[j];
        const Point3D& q = polygon[(j + 1) % polygon.size()];
        const double vp = PlaneValue(plane, p), vq = PlaneValue(plane, q);
        if (vp <= 0)
            kept.push_back(p);
        if ((vp < 0 && vq > 0) || (vp > 0 && vq < 0))
            kept.push_back(p + (vp / (vp - vq)) * (q - p));
    }
    return kept;
}

// Six times the signed volume of the cone from apex over the polygon.
double sixTimesCone(const Point3D& apex, const std::vector<Point3D>& polygon)
{
    double sum = 0;
    for (size_t j = 1; j + 1 < polygon.size(); ++j)
        sum += Dot(polygon[0] - apex, Cross(polygon[j] - apex, polygon[j + 1] - apex));
    return sum;
}

// The solid's surface as triangles turned outward: each face a fan from its first corner. A face
// whose corners are rounded off its plane is then still closed up exactly by its neighbours, so
// that the volumes below add up to the whole to the last bits.
using Triangle = std::array<Point3D, 3>;

std::vector<Triangle> outwardTriangles(const gxObject& solid)
{
    const Point3D inside = centreOf(solid.Vertices);
    std::vector<Triangle> triangles;
    for (int32_t f = 0; f < solid.FaceCount; ++f) {
        const FaceRecord& face = solid.Faces[f];
        const auto corner = [&](int32_t j) { return solid.Vertices[face.Index[j]]; };
        Point3D middle;
        for (int32_t j = 0; j < face.Count; ++j)
            middle = middle + corner(j);
        const bool outward = Dot(FaceNormal(solid, f), (1.0 / face.Count) * middle - inside) >= 0;
        for (int32_t j = 1; j + 1 < face.Count; ++j)
            triangles.push_back(outward ? Triangle{corner(0), corner(j), corner(j + 1)}
                                        : Triangle{corner(0), corner(j + 1), corner(j)});
    }
    return triangles;
}

// The volume of the convex polyhedron's part on the negative side: the cones from a point of the
// plane over the clipped surface. The cut face itself lies in the plane and adds nothing.
double polyhedronBelow(const std::vector<Triangle>& surface, const Plane& plane)
{
    const double l = NormalLength(plane);
    const Point3D n{plane.a / l, plane.b / l, plane.c / l};
    const Point3D apex = (-plane.d / l) * n;
    double sixfold = 0;
    for (const Triangle& t : surface) {
        const double v0 = PlaneValue(plane, t[0]), v1 = PlaneValue(plane, t[1]), v2 = PlaneValue(plane, t[2]);
        if (v0 > 0 && v1 > 0 && v2 > 0)
            continue;
        if (v0 <= 0 && v1 <= 0 && v2 <= 0) {
            sixfold += Dot(t[0] - apex, Cross(t[1] - apex, t[2] - apex));
            continue;
        }
        const std::vector<Point3D> kept = clipToNegative({t.begin(), t.end()}, plane);
        if (kept.size() >= 3)
            sixfold += sixTimesCone(apex, kept);
    }
    return sixfold / 6;
}

// The area of the disc of radius rho whose points lie more than delta from its centre, beyond a
// chord at that signed distance.
double discBeyond(double rho, double delta)
{
    if (delta >= rho)
        return 0;
    if (delta <= -rho)
        return std::numbers::pi * rho * rho;
    return rho * rho * std::acos(delta / rho) - delta * std::sqrt(rho * rho - delta * delta);
}

// The integral of f from a to b by the tanh-sinh rule, which keeps full accuracy where f has a
// root-like end, as the discs' segments have where the plane leaves them.
template <class F>
double integrate(F f, double a, double b)
{
    constexpr double Step = 1.0 / 32;
    constexpr int Steps = 4 * 32;
    const double middle = 0.5 * (a + b), half = 0.5 * (b - a);
    double sum = 0;
    for (int k = -Steps; k <= Steps; ++k) {
        const double u = 0.5 * std::numbers::pi * std::sinh(k * Step);
        const double weight = 0.5 * std::numbers::pi * std::cosh(k * Step) / std::pow(std::cosh(u), 2);
        sum += weight * f(middle + half * std::tanh(u));
    }
    return half * Step * sum;
}

// The true solid's volume on the negative side, slice by slice along the axis: each slice's part
// is a segment of its disc. The slices' parts change their formula only where the plane enters or
// leaves a disc, so the integral is taken between those heights.
double revolutionBelow(const Revolution& r, const Plane& plane)
{
    const double l = NormalLength(plane);
    const Point3D n{plane.a / l, plane.b / l, plane.c / l};
    const double along = Dot(n, r.axis), g0 = Dot(n, r.base) + plane.d / l;
    const double across = std::sqrt(std::max(0.0, 1 - along * along));
    const double taper = (r.r1 - r.r0) / r.height;
    const bool level = across <= InPlane;
    const auto slice = [&](double z) {
        const double g = g0 + z * along, rho = r.radiusAt(z);
        if (level)
            return g < 0 ? std::numbers::pi * rho * rho : 0.0;
        return discBeyond(rho, g / across);
    };
    std::vector<double> heights{0, r.height};
    const auto addHeight = [&](double z) {
        if (std::isfinite(z) && z > 0 && z < r.height)
            heights.push_back(z);
    };
    if (level)
        addHeight(-g0 / along);
    else
        for (const double sign : {-1.0, 1.0})
            addHeight((sign * across * r.r0 - g0) / (along - sign * across * taper));
    std::ranges::sort(heights);
    double volume = 0;
    for (size_t k = 0; k + 1 < heights.size(); ++k)
        volume += integrate(slice, heights[k], heights[k + 1]);
    return volume;
}

Plane flipped(const Plane& p)
{
    return {-p.a, -p.b, -p.c, -p.d};
}


}

std::array<double, 2> VolumesOfCut(const gxObject& solid, const Plane& plane)
{
    if (solid.Kind != 0) {
        const Revolution r = RevolutionOf(solid);
        return {revolutionBelow(r, plane), revolutionBelow(r, flipped(plane))};
    }
    const std::vector<Triangle> surface = outwardTriangles(solid);
    return {polyhedronBelow(surface, plane), polyhedronBelow(surface, flipped(plane))};
}

double SolidVolume(const gxObject& solid)
{
    if (solid.Kind != 0) {
        const Revolution r = RevolutionOf(solid);
        return std::numbers::pi * r.height * (r.r0 * r.r0 + r.r0 * r.r1 + r.r1 * r.r1) / 3;
    }
    const Point3D inside = centreOf(solid.Vertices);
    double sixfold = 0;
    for (const auto& triangle : outwardTriangles(solid))
        sixfold += sixTimesCone(inside, {triangle.begin(), triangle.end()});
    return sixfold / 6;
}

Point3D FaceNormal(const gxObject& solid, int32_t face)
{
    const FaceRecord& f = solid.Faces[face];
    const Point3D& first = solid.Vertices[f.Index[0]];
    Point3D twiceArea;
    for (int32_t j = 1; j + 1 < f.Count; ++j)
        twiceArea = twiceArea + Cross(solid.Vertices[f.Index[j]] - first, solid.Vertices[f.Index[j + 1]] - first);
    return (1 / Length(twiceArea)) * twiceArea;
}

double AngleBetweenPlanes(const Point3D& normal1, const Point3D& normal2)
{
    const double cosine = std::abs(Dot(normal1, normal2)) / (Length(normal1) * Length(normal2));
    return std::acos(std::min(cosine, 1.0)) * 180 / std::numbers::pi;
}
