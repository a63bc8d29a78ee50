#pragma once
#include "solid/transformmatrix.h"
#include <array>
#include <optional>
#include <span>

// Where a solid stands: the affine map that takes the catalogue's vertices to the shown ones. It
// gathers every turn, move and zoom since the solid was loaded, whatever order they came in.
// Three rows (a, b, c, t): x' = a x + b y + c z + t.
struct Placement {
    std::array<double, 12> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};

    Point3D apply(const Point3D& p) const;
    double determinant() const;
    bool operator==(const Placement&) const = default;
};

// A placement is a turn, one positive scale the same in every direction, and a move, as the
// window's commands make it. Why this one is not, or nullptr: a map that flattens, mirrors,
// stretches or shears the solid, or scales it out of all sense. The scale is judged against
// usualScale, the one that shows the solid's table at its usual size: a table in a solid's own
// lengths may be 1000 across or a thousandth.
const char* PlacementFault(const Placement& place, double usualScale);

// The affine map that takes each from[i] to to[i] best in the least-squares sense; none when the
// points of from lie in one plane (no solid does) or the two lists differ in length.
std::optional<Placement> FitPlacement(std::span<const Point3D> from, std::span<const Point3D> to);
