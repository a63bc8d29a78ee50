/*
 * Cuts geometry twice. In model space, segments and polygons are cut to the side of a depth plane
 * away from the eye. After projection, their pixel images are cut to a rectangle around the
 * canvas. NearPlaneZ gives that depth and DrawingBounds the rectangle. Both polygon cuts run the
 * same Sutherland-Hodgman pass, once at the depth or once per side of the rectangle, and input
 * needing no cut is returned as given.
 */
#include "solid/clipping.h"
#include <algorithm>
#include <cmath>

double NearPlaneZ(double eyeDist, double screenDist)
{
    // The gap is a thousandth of the eye-to-screen distance, never under a thousandth of a unit:
    // eyeDist 2 and screenDist 1 put the plane at 1.999; eyeDist 50 and screenDist 0 put it at
    // 49.95.
    return eyeDist - 1e-3 * std::max(1.0, std::abs(eyeDist - screenDist));
}

QRectF DrawingBounds(int width, int height)
{
    // The 1 in the max keeps the margin at least 2 for an empty canvas; an 800 by 600 canvas gets
    // margin 1600, a rectangle from (-1600,-1600) sized 4000 by 3800.
    const double margin = 2.0 * std::max({width, height, 1});
    return QRectF(-margin, -margin, width + 2 * margin, height + 2 * margin);
}

namespace {

Point3D atDepth(const Point3D& a, const Point3D& b, double z)
{
    // Callers pass ends on opposite sides of z, so b.z differs from a.z and t lies in [0,1]; z
    // itself is set exactly so the cut point sits on the plane.
    const double t = (z - a.z) / (b.z - a.z);
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), z};
}

bool isFinitePoint(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Keeps the part of a polygon on the inner side of one boundary (Sutherland-Hodgman).
template <typename P, typename Inside, typename Cut>
std::vector<P> clipAgainst(const std::vector<P>& in, Inside inside, Cut cut)
{
    // Walks each edge cur-next, the last wrapping to the first: an inside start is kept and a
    // crossing edge adds its cut point, so a polygon wholly outside, or an empty one, comes back
    // empty.
    std::vector<P> out;
    for (size_t i = 0; i < in.size(); ++i) {
        const P& cur = in[i];
        const P& next = in[(i + 1) % in.size()];
        const bool curIn = inside(cur), nextIn = inside(next);
        if (curIn)
            out.push_back(cur);
        if (curIn != nextIn)
            out.push_back(cut(cur, next));
    }
    return out;
}

}

bool ClipSegmentToNear(Point3D& a, Point3D& b, double nearZ)
{
    // A point exactly at nearZ counts as kept.
    const bool aIn = a.z <= nearZ, bIn = b.z <= nearZ;
    if (!aIn && !bIn)
        return false;
    // Only the end beyond the plane is replaced by the crossing; the kept end stays as it was.
    if (!aIn)
        a = atDepth(b, a, nearZ);
    else if (!bIn)
        b = atDepth(a, b, nearZ);
    return true;
}

std::vector<Point3D> ClipPolygonToNear(const std::vector<Point3D>& polygon, double nearZ)
{
    // A polygon wholly on the kept side is returned as given.
    if (std::all_of(polygon.begin(), polygon.end(), [&](const Point3D& p) { return p.z <= nearZ; }))
        return polygon;
    return clipAgainst(polygon, [&](const Point3D& p) { return p.z <= nearZ; },
                       [&](const Point3D& p, const Point3D& q) { return atDepth(p, q, nearZ); });
}

// Liang-Barsky; the ends move only when they lie outside.
bool ClipSegment2D(QPointF& a, QPointF& b, const QRectF& bounds)
{
    // Non-finite ends are refused before any arithmetic, which would otherwise yield NaN
    // parameters.
    if (!isFinitePoint(a) || !isFinitePoint(b))
        return false;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t0 = 0, t1 = 1;
    // Each pair states one side as p·t <= q for the point a + t(b−a): left, right, top, bottom in
    // turn.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - bounds.left(), bounds.right() - a.x(), a.y() - bounds.top(),
                         bounds.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to a side is dropped only when it lies beyond that side; otherwise
        // that side sets no limit.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        // Negative p means the segment enters across that side, raising t0; positive means it
        // leaves, lowering t1. Example: a=(-10,5), b=(10,5), left 0 gives p=-20, q=-10, t0=0.5, so
        // a moves to (0,5).
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    // Both new ends are measured from the original a, since a may already have moved.
    const QPointF start = a;
    if (t0 > 0)
        a = start + t0 * QPointF(dx, dy);
    if (t1 < 1)
        b = start + t1 * QPointF(dx, dy);
    return true;
}

std::vector<QPointF> ClipPolygon2D(const std::vector<QPointF>& polygon, const QRectF& bounds)
{
    // One non-finite point empties the whole result.
    if (!std::all_of(polygon.begin(), polygon.end(), isFinitePoint))
        return {};
    if (std::all_of(polygon.begin(), polygon.end(),
                    [&](const QPointF& p) { return bounds.contains(p); }))
        return polygon;
    auto cutX = [](double x) {
        return [x](const QPointF& p, const QPointF& q) {
            // Called only on an edge with one end each side of x, so q.x differs from p.x; cutY
            // likewise for y.
            return QPointF(x, p.y() + (x - p.x()) * (q.y() - p.y()) / (q.x() - p.x()));
        };
    };
    auto cutY = [](double y) {
        return [y](const QPointF& p, const QPointF& q) {
            return QPointF(p.x() + (y - p.y()) * (q.x() - p.x()) / (q.y() - p.y()), y);
        };
    };
    std::vector<QPointF> out = polygon;
    // Each pass takes the previous pass's result, so the four sides cut in turn.
    out = clipAgainst(out, [&](const QPointF& p) { return p.x() >= bounds.left(); }, cutX(bounds.left()));
    out = clipAgainst(out, [&](const QPointF& p) { return p.x() <= bounds.right(); }, cutX(bounds.right()));
    out = clipAgainst(out, [&](const QPointF& p) { return p.y() >= bounds.top(); }, cutY(bounds.top()));
    out = clipAgainst(out, [&](const QPointF& p) { return p.y() <= bounds.bottom(); }, cutY(bounds.bottom()));
    return out;
}
