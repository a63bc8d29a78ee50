#pragma once
#include "section/pointref.h"
#include "solid/gxobject.h"
#include <array>
#include <functional>
#include <optional>

// Problems on a cone, cylinder or truncated cone of the kinds a class constructs by the solid's
// own lines: a plane through the apex or along a generator (a triangle, a rectangle, a trapezoid)
// and a plane parallel to the base (a circle). Their points stand where a textbook puts them: the
// apex, the rim at tenths of a turn, and generators at simple shares from the base.

// Three such points, for a plane parallel to the base or else one through the apex or along a
// generator, drawn by below(n), which gives a number from 0 to n - 1.
std::array<PointRef, 3> RoundProblemPoints(const gxObject& solid, bool parallelToBase,
                                           const std::function<size_t(size_t)>& below);

// The corners of a round solid's section through the points, 0 for a circle; none where the
// plane makes no section of the kinds above.
std::optional<int> RoundProblemCorners(const gxObject& solid, const std::array<PointRef, 3>& points);
