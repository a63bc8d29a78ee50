#pragma once
#include "section/plane.h"
#include "section/pointref.h"
#include <cstdint>
#include <span>

class gxObject;

// The ways a textbook gives a plane: through three points, or through one or two points and
// parallel or perpendicular to a line or a plane that is itself given by places of the solid (an
// edge by its two ends, a face by three of its corners, or any points named).
enum class PlaneKind : uint8_t {
    ThreePoints,
    PointParallelToPlane,
    TwoPointsParallelToLine,
    PointPerpendicularToLine,
    TwoPointsPerpendicularToPlane,
};

// How many points the plane passes through, and how many places give the line (2) or the plane
// (3) it is parallel or perpendicular to; none for three points.
int32_t ThroughCount(PlaneKind kind);
int32_t ReferenceCount(PlaneKind kind);
bool IsParallelKind(PlaneKind kind);

// The plane of a definition, or why there is none: a text of section/messages.h.
struct DefinedPlane {
    std::optional<Plane> plane;
    const char* fault = nullptr;
};

// The plane through the points (ThroughCount of them) that stands to the reference places as the
// kind says. Faults: two places that coincide, a line or plane that is not one, a definition that
// leaves the plane open or puts the line into it, and a plane that misses the solid or only
// touches it.
DefinedPlane PlaneOfDefinition(const gxObject& solid, PlaneKind kind, std::span<const PointRef> through,
                               std::span<const PointRef> reference);

// Why the plane the solid's picked points and reference give makes no section, or nullptr; the
// plane is given in full (gxObject::PlaneComplete).
const char* PlaneFault(const gxObject& solid);
