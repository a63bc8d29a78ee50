#pragma once
#include "section/planedefinition.h"
#include "exact/radical.h"
#include "exact/solidframe.h"
#include <optional>
#include <span>

// Exact measures in a solid's frame. A plane is n·x = k with n in the frame's coordinates, in
// whole numbers without a common factor, k not negative (else the first coefficient positive), as
// a textbook writes its equation; all lengths come out in the frame's unit, as the facts give them.
struct ExactPlane {
    Coords n;
    Rational k;
};

Coords Minus(const Coords& a, const Coords& b);

// The plane through three points, or none when they lie on one line.
std::optional<ExactPlane> PlaneThrough(const Coords& p, const Coords& q, const Coords& r);

// The plane through the points (one, two or three as the kind asks) that stands to the line (two
// places) or plane (three) of the reference as the kind says; none where that leaves it open.
std::optional<ExactPlane> DefinedPlaneThrough(const Gram& g, PlaneKind kind, std::span<const Coords> through,
                                              std::span<const Coords> reference);
// The plane of the base face of the frame (z = 0), and of any face by three of its corners.
ExactPlane FacePlane(const SolidFrame& frame, const gxObject& solid, int32_t face);
// n·p − k: zero in the plane, its sign the side.
Rational PlaneValueAt(const ExactPlane& plane, const Coords& p);

Radical DistanceBetween(const Gram& g, const Coords& p, const Coords& q);
Radical DistanceToPlane(const Gram& g, const ExactPlane& plane, const Coords& p);
// The foot of the perpendicular from p to the plane.
Coords FootOnPlane(const Gram& g, const ExactPlane& plane, const Coords& p);
// The cosine of the angle between two planes, from 0 to 1.
Radical CosineBetweenPlanes(const Gram& g, const ExactPlane& a, const ExactPlane& b);
// The sine of the angle between a line along d and a plane, from 0 to 1.
Radical SineToPlane(const Gram& g, const ExactPlane& plane, const Coords& d);
// The cosine of the angle between two lines along d and e, from 0 to 1.
Radical CosineBetweenLines(const Gram& g, const Coords& d, const Coords& e);
// The area of a flat polygon with these corners in order.
Radical AreaOf(const Gram& g, std::span<const Coords> corners);

// Two lines through p along d and through q along e, not parallel: the distance between them and
// where their common perpendicular meets each.
struct CommonPerpendicular {
    Radical Distance;
    Coords OnFirst, OnSecond;
};
std::optional<CommonPerpendicular> PerpendicularOf(const Gram& g, const Coords& p, const Coords& d, const Coords& q,
                                                   const Coords& e);

// The volumes of the solid's two parts on the plane's negative and positive sides, in cubic
// units, as multiples of the frame's volume element √det G.
std::array<Radical, 2> VolumesOfCut(const SolidFrame& frame, const gxObject& solid, const ExactPlane& plane);
