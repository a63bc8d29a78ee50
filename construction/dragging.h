#pragma once
#include "solid/gxobject.h"

// Moves picked point `index` to follow the cursor: an edge point along its edge, never past its
// ends; a face point over its face's plane, never off the face; a point on a round solid's rim
// round the rim, one on its lateral surface along its generator; a vertex or a centre stays. Where the
// points would make no section the point waits at its last good place. A section is rebuilt and
// the picture painted afresh. Returns whether the point moved.
// With snap, a point on an edge (a rim's turn, a generator) takes the simplest of the fractions
// below whose image lies within FractionSnapRadius of the cursor.
bool DragPoint(gxObject& solid, int32_t index, double x, double y, bool snap = false);

inline constexpr double FractionSnapRadius = 4;

// Whether t is one of the fractions a dragged point snaps to: 1/2, 1/3, 2/3, 1/4, 3/4, 1/5 to 4/5,
// 1/6, 5/6, 1/8 to 7/8, 1/10 to 9/10.
bool IsSnapFraction(double t);

// Puts picked point `index` at an exact place (where a drag started, when Esc cancels it), with
// the same checks, section and painting as a drag. Returns whether the point moved.
bool MovePickedPoint(gxObject& solid, int32_t index, const PointRef& place);
