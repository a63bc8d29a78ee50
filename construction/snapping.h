#pragma once
#include "solid/gxobject.h"
#include <optional>

// How near the cursor must come to a drawn vertex, edge midpoint or edge, in pixels, to pick it.
inline constexpr double VertexSnapRadius = 7;
inline constexpr double MidpointSnapRadius = 7;
inline constexpr double EdgeSnapRadius = 5;
// On an edge, a click this near its midpoint's tick takes the midpoint: under perspective the
// true midpoint lies off the middle of the edge's image.
inline constexpr double MidpointTickRadius = 10;

// The place a click at the pixel picks, in this order: a drawn vertex within its radius, the
// midpoint of a drawn edge within its radius (or within the tick's radius of the edge under the
// cursor), the point of a drawn edge under the cursor, else
// the point of a visible face under it. Hidden vertices and edges count where the hidden pen
// draws them. Without snapping only a face point is picked.
std::optional<PointRef> PlaceAt(const gxObject& solid, double x, double y, bool snap);

// Picks the place at the pixel, as a click does; forgets the points undone before. A place that
// is picked already is refused with a message.
int32_t PickAt(gxObject& solid, double x, double y, bool snap);

// The picked point whose marker covers the pixel, or -1.
int32_t MarkerAt(const gxObject& solid, double x, double y);

// The pixel where a point of the solid shows, or none behind the eye.
std::optional<QPointF> ImageOf(const gxObject& solid, const Point3D& p);

// The parameter along the edge in space of the point whose image lies the fraction s along the
// edge's image: perspective squeezes the far part of an edge.
double EdgeParameter(const gxObject& solid, int32_t edge, double s);
// The same along the segment from p to q.
double SpaceShare(const gxObject& solid, const Point3D& p, const Point3D& q, double s);

// The fraction along the segment's image of the point nearest to the pixel, unbounded.
double FractionAlong(QPointF p, QPointF q, QPointF at);
