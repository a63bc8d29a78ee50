#pragma once
#include <QPoint>

// Whether pixel (x, y) lies in the polygon through points[0] to points[count - 1], filled with the
// winding rule: the pixels a filled polygon covers, left and top boundaries in, right and bottom out.
bool PolygonContains(const QPoint* points, int count, int x, int y);
