#include "exact/framegeometry.h"
#include "section/vector3.h"
#include <algorithm>

namespace {

Coords cross(const Coords& a, const Coords& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Rational plainDot(const Coords& a, const Coords& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Rational metricDot(const Gram& g, const Coords& u, const Coords& v)
{
    Rational sum;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            sum += u[i] * g[i][j] * v[j];
    return sum;
}

Rational determinant(const Gram& g)
{
    return plainDot(g[0], cross(g[1], g[2]));
}

// The inverse Gram matrix measures normals given by their coordinates (n·x = k): the adjugate
// over the determinant.
Gram inverse(const Gram& g)
{
    const Rational det = determinant(g);
    Gram inv;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const Coords& r1 = g[(j + 1) % 3];
            const Coords& r2 = g[(j + 2) % 3];
            const int c1 = (i + 1) % 3, c2 = (i + 2) % 3;
            inv[i][j] = (r1[c1] * r2[c2] - r1[c2] * r2[c1]) / det;
        }
    return inv;
}

Coords scaled(const Rational& s, const Coords& c)
{
    return {s * c[0], s * c[1], s * c[2]};
}

Coords plus(const Coords& a, const Coords& b)
{
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}

// The vector along a plane's normal, from its coordinates as a covector.
Coords raised(const Gram& g, const Coords& n)
{
    const Gram inv = inverse(g);
    return {plainDot(inv[0], n), plainDot(inv[1], n), plainDot(inv[2], n)};
}

// The plane n·x = k scaled to whole numbers without a common factor, which keeps every measure
// taken from it in small numbers; k not negative, else the first coefficient positive.
ExactPlane primitive(const std::array<Rational, 4>& terms)
{
    Whole common = 1;
    for (const Rational& t : terms)
        common = CheckedMul(common / Gcd(common, t.den()), t.den());
    std::array<Whole, 4> whole{};
    Whole g = 0;
    for (size_t i = 0; i < 4; ++i) {
        whole[i] = (terms[i] * Rational(common)).num();
        g = Gcd(g, whole[i]);
    }
    const std::array leading{whole[3], whole[0], whole[1], whole[2]};
    const Whole sign = *std::ranges::find_if(leading, [](Whole w) { return w != 0; }) < 0 ? -1 : 1;
    return {{Rational(sign * whole[0] / g), Rational(sign * whole[1] / g), Rational(sign * whole[2] / g)},
            Rational(sign * whole[3] / g)};
}

// Six times the signed volume of the cone from apex over the polygon, in coordinates.
Rational sixTimesCone(const Coords& apex, const std::vector<Coords>& polygon)
{
    Rational sum;
    for (size_t j = 1; j + 1 < polygon.size(); ++j)
        sum += plainDot(Minus(polygon[0], apex), cross(Minus(polygon[j], apex), Minus(polygon[j + 1], apex)));
    return sum;
}

// The part of a convex polygon where the plane's value is not positive.
std::vector<Coords> clipToNegative(const std::vector<Coords>& polygon, const ExactPlane& plane)
{
    std::vector<Coords> kept;
    for (size_t j = 0; j < polygon.size(); ++j) {
        const Coords& p = polygon[j];
        const Coords& q = polygon[(j + 1) % polygon.size()];
        const Rational vp = PlaneValueAt(plane, p), vq = PlaneValueAt(plane, q);
        if (vp.sign() <= 0)
            kept.push_back(p);
        if (vp.sign() * vq.sign() < 0)
            kept.push_back(plus(p, scaled(vp / (vp - vq), Minus(q, p))));
    }
    return kept;
}

// Six times the volume on the negative side: cones from a point of the plane over the clipped
// faces, each face turned outward by the solid's own picture of it.
Rational sixTimesBelow(const SolidFrame& frame, const gxObject& solid, const ExactPlane& plane)
{
    const Coords apex = raised(frame.G, scaled(plane.k / metricDot(inverse(frame.G), plane.n, plane.n), plane.n));
    Point3D inside;
    for (const Point3D& v : solid.Vertices)
        inside = inside + v;
    inside = (1.0 / double(solid.VertexCount)) * inside;
    Rational sum;
    for (int32_t f = 0; f < solid.FaceCount; ++f) {
        const FaceRecord& face = solid.Faces[f];
        std::vector<Coords> corners;
        for (int32_t j = 0; j < face.Count; ++j)
            corners.push_back(frame.Vertices[face.Index[j]]);
        const Point3D first = solid.Vertices[face.Index[0]];
        const Point3D normal = Cross(solid.Vertices[face.Index[1]] - first, solid.Vertices[face.Index[2]] - first);
        const std::vector<Coords> kept = clipToNegative(corners, plane);
        if (kept.size() < 3)
            continue;
        // Coordinates keep the turn of the model's axes when their frame is right-handed.
        const bool outward = Dot(normal, first - inside) >= 0;
        const bool rightHanded = Dot(frame.Axes[0], Cross(frame.Axes[1], frame.Axes[2])) > 0;
        const Rational cone = sixTimesCone(apex, kept);
        sum += outward == rightHanded ? cone : -cone;
    }
    return sum;
}

}

Coords Minus(const Coords& a, const Coords& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

std::optional<ExactPlane> PlaneThrough(const Coords& p, const Coords& q, const Coords& r)
{
    const Coords n = cross(Minus(q, p), Minus(r, p));
    if (n[0].isZero() && n[1].isZero() && n[2].isZero())
        return std::nullopt;
    return primitive({n[0], n[1], n[2], plainDot(n, p)});
}

std::optional<ExactPlane> DefinedPlaneThrough(const Gram& g, PlaneKind kind, std::span<const Coords> through,
                                              std::span<const Coords> reference)
{
    // The normal as a covector: it vanishes along the plane's directions.
    Coords n;
    switch (kind) {
    case PlaneKind::ThreePoints:
        n = cross(Minus(through[1], through[0]), Minus(through[2], through[0]));
        break;
    case PlaneKind::PointParallelToPlane: {
        const std::optional<ExactPlane> to = PlaneThrough(reference[0], reference[1], reference[2]);
        if (!to)
            return std::nullopt;
        n = to->n;
        break;
    }
    case PlaneKind::TwoPointsParallelToLine:
        n = cross(Minus(through[1], through[0]), Minus(reference[1], reference[0]));
        break;
    case PlaneKind::PointPerpendicularToLine: {
        // The line's direction, lowered by the metric, is the covector of the planes across it.
        const Coords d = Minus(reference[1], reference[0]);
        n = {plainDot(g[0], d), plainDot(g[1], d), plainDot(g[2], d)};
        break;
    }
    case PlaneKind::TwoPointsPerpendicularToPlane: {
        const std::optional<ExactPlane> to = PlaneThrough(reference[0], reference[1], reference[2]);
        if (!to)
            return std::nullopt;
        n = cross(Minus(through[1], through[0]), raised(g, to->n));
        break;
    }
    }
    if (n[0].isZero() && n[1].isZero() && n[2].isZero())
        return std::nullopt;
    return primitive({n[0], n[1], n[2], plainDot(n, through[0])});
}

ExactPlane FacePlane(const SolidFrame& frame, const gxObject& solid, int32_t face)
{
    const FaceRecord& f = solid.Faces[face];
    // Three corners of a convex face never lie on one line.
    return *PlaneThrough(frame.Vertices[f.Index[0]], frame.Vertices[f.Index[1]], frame.Vertices[f.Index[2]]);
}

Rational PlaneValueAt(const ExactPlane& plane, const Coords& p)
{
    return plainDot(plane.n, p) - plane.k;
}

Radical DistanceBetween(const Gram& g, const Coords& p, const Coords& q)
{
    const Coords d = Minus(q, p);
    return SqrtOf(metricDot(g, d, d));
}

Radical DistanceToPlane(const Gram& g, const ExactPlane& plane, const Coords& p)
{
    return Radical(abs(PlaneValueAt(plane, p))) / SqrtOf(metricDot(inverse(g), plane.n, plane.n));
}

Coords FootOnPlane(const Gram& g, const ExactPlane& plane, const Coords& p)
{
    const Rational along = PlaneValueAt(plane, p) / metricDot(inverse(g), plane.n, plane.n);
    return Minus(p, scaled(along, raised(g, plane.n)));
}

Radical CosineBetweenPlanes(const Gram& g, const ExactPlane& a, const ExactPlane& b)
{
    const Gram inv = inverse(g);
    return Radical(abs(metricDot(inv, a.n, b.n))) / SqrtOf(metricDot(inv, a.n, a.n) * metricDot(inv, b.n, b.n));
}

Radical SineToPlane(const Gram& g, const ExactPlane& plane, const Coords& d)
{
    return Radical(abs(plainDot(plane.n, d))) / SqrtOf(metricDot(inverse(g), plane.n, plane.n) * metricDot(g, d, d));
}

Radical CosineBetweenLines(const Gram& g, const Coords& d, const Coords& e)
{
    return Radical(abs(metricDot(g, d, e))) / SqrtOf(metricDot(g, d, d) * metricDot(g, e, e));
}

Radical AreaOf(const Gram& g, std::span<const Coords> corners)
{
    // The coordinates' cross product w of two vectors is a covector: |u × v|² = det G · w·G⁻¹·w.
    Coords twice;
    for (size_t j = 1; j + 1 < corners.size(); ++j)
        twice = plus(twice, cross(Minus(corners[j], corners[0]), Minus(corners[j + 1], corners[0])));
    return Radical(Rational(1, 2)) * SqrtOf(determinant(g) * metricDot(inverse(g), twice, twice));
}

std::optional<CommonPerpendicular> PerpendicularOf(const Gram& g, const Coords& p, const Coords& d, const Coords& q,
                                                   const Coords& e)
{
    // (p + s·d − q − t·e) is at right angles to d and to e: two equations in s and t.
    const Rational dd = metricDot(g, d, d), de = metricDot(g, d, e), ee = metricDot(g, e, e);
    const Coords w = Minus(p, q);
    const Rational wd = metricDot(g, w, d), we = metricDot(g, w, e);
    const Rational det = dd * ee - de * de;
    if (det.isZero())
        return std::nullopt;
    const Rational s = (de * we - ee * wd) / det, t = (dd * we - de * wd) / det;
    const Coords onFirst = plus(p, scaled(s, d)), onSecond = plus(q, scaled(t, e));
    return CommonPerpendicular{DistanceBetween(g, onFirst, onSecond), onFirst, onSecond};
}

std::array<Radical, 2> VolumesOfCut(const SolidFrame& frame, const gxObject& solid, const ExactPlane& plane)
{
    // The same plane with its sides swapped, as it stands, not as an equation is written.
    const ExactPlane flipped{scaled(-1, plane.n), -plane.k};
    const Radical element = SqrtOf(determinant(frame.G));
    return {Radical(sixTimesBelow(frame, solid, plane) / 6) * element,
            Radical(sixTimesBelow(frame, solid, flipped) / 6) * element};
}
