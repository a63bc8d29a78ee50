/*
 * Gives PlaneThroughPoints, which returns no plane, and picking and section methods of gxObject
 * that change nothing; PickPoint returns 0.
 */
#include "section/plane.h"
#include "solid/gxobject.h"

// Placeholder until picking and sections land.
std::optional<Plane> PlaneThroughPoints(const Point3D&, const Point3D&, const Point3D&) { return {}; }
int32_t gxObject::PickPoint(int32_t, int32_t) { return 0; }
void gxObject::AddPickedPoint(int32_t, int32_t, int32_t) {}
void gxObject::BuildSection() {}
void gxObject::OrderSectionPolygon() {}
void gxObject::ResetSection() {}
