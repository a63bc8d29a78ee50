#pragma once
#include "trace/trace.h"
#include "section/plane.h"

// The section of a cone, cylinder or truncated cone built as a school textbook builds it, by the
// solid's own lines: its generators, its circles parallel to the base and its axis, never the
// facets of the many-sided model that draws it.
TraceConstruction ConstructRoundSection(const gxObject& solid, const TraceInput& input, const Plane& plane);
