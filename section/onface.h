#pragma once
#include "solid/gxobject.h"
#include <vector>

// How far a point may lie from a face and still be on it, as a share of the solid's radius: the
// rounding of many turns, never a point somewhere else.
constexpr double OnFaceTolerance = 1e-6;

// The largest distance of a vertex from the mean of the vertices: the solid's own measure, the
// same wherever the solid stands.
double SolidRadius(const gxObject& solid);

// The point of the face nearest to p: p moved into the face's plane where that lands inside the
// face, else the nearest point of its outline.
Point3D NearestOnFace(const gxObject& solid, int32_t face, const Point3D& p);

// Whether p lies on the face, within OnFaceTolerance of the solid's radius.
bool LiesOnFace(const gxObject& solid, int32_t face, const Point3D& p);

// Every face that the place lies on: those of a vertex or an edge, and for a point of a face, its
// face and any other it lies on by where it is (a point on the face's edge lies on the
// neighbouring face as well); none for a point of a round solid's lateral surface.
std::vector<int32_t> FacesHolding(const gxObject& solid, const PointRef& ref);
