#pragma once
#include "section/revolution.h"
#include <algorithm>
#include <cmath>

// How far a point lies from the true surface of a round solid (its lateral surface and its bases),
// in shares of its base's radius.
inline double offTrueSurface(const gxObject& s, const Point3D& p)
{
    const Revolution r = RevolutionOf(s);
    const Point3D q = p - r.base;
    const double z = Dot(q, r.axis);
    const double across = Length(q - z * r.axis);
    const double off = std::min({std::abs(across - r.radiusAt(z)) + std::max({-z, z - r.height, 0.0}),
                                 std::abs(z) + std::max(across - r.r0, 0.0),
                                 std::abs(z - r.height) + std::max(across - r.r1, 0.0)});
    return off / r.r0;
}
