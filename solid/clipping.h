#pragma once
#include "solid/transformmatrix.h"
#include <QPointF>
#include <QRectF>
#include <vector>

// Geometry that reaches the eye has no image: the projection divides by zero at the eye's depth
// and mirrors what lies behind it. Edges and the section polygon are therefore cut at a plane just
// in front of the eye, and their images are cut to a generous rectangle around the drawing area,
// so that no stroke is infinite, mirrored or beyond the range of integer pixels. Points that need
// no cutting come through unchanged.

// The depth of the cutting plane for an eye at eyeDist looking at the screen plane at screenDist.
double NearPlaneZ(double eyeDist, double screenDist);

// The rectangle that images are cut to: the drawing area widened by twice its larger side on every
// side, far enough out that a cut end never shows, near enough that dash patterns stay cheap.
// Inside it, the pixels that can be seen or clicked keep their inside and outside.
QRectF DrawingBounds(int width, int height);

// Cuts segment a-b to z <= nearZ; false when nothing of it is left.
bool ClipSegmentToNear(Point3D& a, Point3D& b, double nearZ);

// Cuts polygon to z <= nearZ; the result may be empty.
std::vector<Point3D> ClipPolygonToNear(const std::vector<Point3D>& polygon, double nearZ);

// Cuts segment a-b to bounds; false when nothing of it is left or a coordinate is not finite.
bool ClipSegment2D(QPointF& a, QPointF& b, const QRectF& bounds);

// Cuts a polygon to bounds; empty when nothing is left or a coordinate is not finite.
std::vector<QPointF> ClipPolygon2D(const std::vector<QPointF>& polygon, const QRectF& bounds);

// Pixel coordinates are truncated toward zero, never rounded.
inline int toPixel(double v)
{
    return int(v);
}
