/*
 * Rebuilds the true solid of revolution behind a drawn cone, cylinder or truncated cone from its
 * vertex rings, and answers questions about it. RevolutionOf takes the base centre as the mean of
 * the first ring and the top as the apex or the second ring's mean, then builds the axis, zero and
 * quarter frame from them. The at and turnOf methods move between turns and points in that frame,
 * and ChordAt cuts the disc at a height with a plane.
 */
#include "section/revolution.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

Point3D centreOf(const gxObject& s, int32_t from, int32_t count)
{
    Point3D sum;
    for (int32_t k = from; k < from + count; ++k)
        sum = sum + s.Vertices[k];
    return (1.0 / count) * sum;
}

Point3D unit(const Point3D& p)
{
    return (1 / Length(p)) * p;
}

}

int32_t RingSize(const gxObject& solid)
{
    // A cone's vertices are one ring and then the apex; otherwise there are two rings of equal
    // size, base first.
    return solid.Kind == 1 ? solid.VertexCount - 1 : solid.VertexCount / 2;
}

int32_t LateralFace(const gxObject& solid, double turn)
{
    const int32_t ring = RingSize(solid);
    // For example, a ring of 8 at turn 0.3 gives facet offset 2, and turn 1 is clamped to the last
    // facet, offset 7.
    return (solid.Kind == 1 ? TopFace : TopFace + 1) + std::clamp(int32_t(turn * ring), 0, ring - 1);
}

Revolution RevolutionOf(const gxObject& s)
{
    const int32_t ring = RingSize(s);
    Revolution r;
    r.base = centreOf(s, 0, ring);
    r.r0 = Length(s.Vertices[0] - r.base);
    const Point3D top = s.Kind == 1 ? s.Vertices[s.VertexCount - 1] : centreOf(s, ring, ring);
    r.r1 = s.Kind == 1 ? 0 : Length(s.Vertices[ring] - top);
    r.height = Length(top - r.base);
    r.axis = (1 / r.height) * (top - r.base);
    const Point3D first = s.Vertices[0] - r.base;
    // Taking away the part along the axis leaves zero exactly across it.
    r.zero = unit(first - Dot(first, r.axis) * r.axis);
    // The ring runs one way or the other round the axis as the solid was placed (a mirror turns
    // it): a vertex a quarter of the ring on tells which.
    r.quarter = Cross(r.axis, r.zero);
    if (Dot(r.quarter, s.Vertices[ring / 4] - r.base) < 0)
        r.quarter = -1.0 * r.quarter;
    return r;
}

Point3D Revolution::at(double turn, double share) const
{
    const double angle = 2 * std::numbers::pi * turn;
    return onAxis(share) + radiusAt(share * height) * (std::cos(angle) * zero + std::sin(angle) * quarter);
}

double Revolution::turnOf(const Point3D& p) const
{
    const Point3D q = p - base;
    // The angle lies in (-pi, pi], so turns below zero are lifted by 1; for example, -0.25 becomes
    // 0.75.
    const double turn = std::atan2(Dot(q, quarter), Dot(q, zero)) / (2 * std::numbers::pi);
    return turn < 0 ? turn + 1 : turn;
}

std::optional<Chord> ChordAt(const Revolution& r, const Point3D& n, double d, double z)
{
    const double rho = r.radiusAt(z);
    const Point3D centre = r.base + z * r.axis;
    const Point3D across = n - Dot(n, r.axis) * r.axis;
    const double l = Length(across);
    if (rho <= RevolutionFlat * r.size() || l <= RevolutionFlat)
        return std::nullopt;
    // This is the distance, within the disc's plane, from the disc's centre to the line the plane
    // traces on it.
    const double delta = (Dot(n, centre) + d) / l;
    if (std::abs(delta) >= rho)
        return std::nullopt;
    const Point3D foot = centre - (delta / l) * across;
    const Point3D along = (1 / l) * Cross(across, r.axis);
    // Half the chord follows by Pythagoras: a radius of 5 and a delta of 3 give 4.
    const double half = std::sqrt(rho * rho - delta * delta);
    return Chord{foot - half * along, foot + half * along};
}
