#pragma once
#include "solid/gxobject.h"

// Moves picked point `index` to follow the cursor: an edge point along its edge, never past its
// ends; a face point over its face's plane, never off the face; a vertex point stays. Where the
// points would make no section the point waits at its last good place. A section is rebuilt and
// the picture painted afresh. Returns whether the point moved.
bool DragPoint(gxObject& solid, int32_t index, double x, double y);

// Puts picked point `index` at an exact place (where a drag started, when Esc cancels it), with
// the same checks, section and painting as a drag. Returns whether the point moved.
bool MovePickedPoint(gxObject& solid, int32_t index, const PointRef& place);
