#pragma once
#include "section/plane.h"
#include "solid/gxobject.h"
#include <vector>

// A point where a plane meets the surface of a solid, with the faces of the edge it was found on.
struct SectionCut {
    Point3D Point;
    int32_t Face1 = -1;
    int32_t Face2 = -1;
};

// The points where the plane meets the edges of the solid, in edge-table order: one on every edge
// whose ends lie strictly on opposite sides, and every vertex that lies in the plane, once, where
// its first edge meets it. Each vertex is put on one side of the plane or in it once and for all,
// with a tolerance that grows with the solid, so that the cuts agree with each other however the
// plane runs through vertices and along edges. A vertex is taken into the plane only where every
// crossing of an edge from it lies within that tolerance of it, so that no corner of the section
// moves by more than the tolerance from where the exact plane puts it.
std::vector<SectionCut> CutSurface(const gxObject& solid, const Plane& plane);

// The same with a tolerance of one's own, a fraction of the solid's radius; 0 takes only the
// vertices exactly in the plane into it.
std::vector<SectionCut> CutSurface(const gxObject& solid, const Plane& plane, double tolerance);
