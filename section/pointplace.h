#pragma once
#include "solid/gxobject.h"
#include <vector>

// The faces that hold an exact place: every face around a vertex, both faces of an edge, or the
// one face of a face point; the base a rim or a centre lies in, the drawn facet over a point of a
// round solid's lateral surface.
std::vector<int32_t> FacesThrough(const gxObject& solid, const PointRef& ref);

// The edge whose line holds all the places (each one of its vertices or a point of it), or -1.
int32_t CommonEdge(const gxObject& solid, std::span<const PointRef> refs);

// Whether two references name the same place in the same way.
inline bool SamePlace(const PointRef& a, const PointRef& b)
{
    return a.kind == b.kind && a.index == b.index && a.t == b.t && a.share == b.share;
}

// The same place in its plainest form: an edge point at an end of its edge is that vertex, a
// point at an end of a generator that rim point or the apex.
PointRef Simplified(const gxObject& solid, PointRef ref);

// Why the three picked points make no section, as the message that says so, or nullptr: some
// face holds all three, they lie on one line, or their plane only touches the solid.
const char* PickFault(const gxObject& solid);
