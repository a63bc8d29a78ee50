#pragma once
#include "section/plane.h"
#include "solid/gxobject.h"
#include <optional>

// The plane of the section: through the picked points, or where it was moved to; none without a
// section's plane.
std::optional<Plane> CuttingPlane(const gxObject& solid);

// Whether the cutting plane can be moved: a section through three points, or a moved plane with no
// new point picked since.
bool CanMovePlane(const gxObject& solid);

// Offsets are distances from the plane of the picked points, along its unit normal, in the
// solid's model lengths.
struct OffsetRange {
    double low = 0;   // where the plane first touches the solid
    double high = 0;  // where it last touches it
    double span() const { return high - low; }
};

// The offsets across which the plane meets the solid, for a solid whose plane can be moved.
OffsetRange OffsetRangeOf(const gxObject& solid);

// The current offset: zero while the plane goes through the picked points.
double PlaneOffsetOf(const gxObject& solid);

// Moves the cutting plane parallel to itself to the offset, kept within the solid's range, and
// cuts the solid there; the picked points give way to the offset. Paints the picture. Does nothing
// where the plane cannot be moved.
void MovePlaneTo(gxObject& solid, double offset);

// Brings back the points that the plane gave way to, and their section. Returns whether the plane
// had been moved.
bool RestorePickedPlane(gxObject& solid);
