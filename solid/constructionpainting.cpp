/*
 * Paints the layers laid over a solid's edges: a point's marker, the highlight of the place under
 * the mouse, and names beside vertices and other named points. Every position goes through
 * markerPixel, which yields a pixel only for a point on the near side of the cutting depth whose
 * image is finite and within the drawing bounds. Labels are placed by labelBox, which tries turned
 * positions against the projected edge lines, using crosses, and against the convex hull of the
 * vertex images that hullOf builds.
 */
#include "solid/clipping.h"
#include "solid/gxobject.h"
#include "solid/picturegroups.h"
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {


// A segment meets the box when an end lies in it or it crosses a side; a segment wholly inside
// crosses no side, so the first test is what catches it.
bool crosses(const QLineF& line, const QRectF& box)
{
    if (box.contains(line.p1()) || box.contains(line.p2()))
        return true;
    const QLineF sides[] = {{box.topLeft(), box.topRight()}, {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()}, {box.bottomLeft(), box.topLeft()}};
    return std::ranges::any_of(sides, [&](const QLineF& side) {
        return line.intersects(side, nullptr) == QLineF::BoundedIntersection;
    });
}

// The convex hull of the points (Andrew's monotone chain), the outline of a convex solid's image.
QPolygonF hullOf(std::vector<QPointF> points)
{
    // Sorted by x, then y, giving the chains their left-to-right order; fewer than three points
    // come back as they are, sorted.
    std::ranges::sort(points, [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    if (points.size() < 3)
        return QPolygonF(QList<QPointF>(points.begin(), points.end()));
    // The cross product of o→a and o→b: its sign tells the turning sense, zero when the three are
    // collinear.
    const auto turn = [](QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    // Twice the point count is room for both chains.
    std::vector<QPointF> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // Popping also on a zero turn drops collinear points, so only corners remain.
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // The upper chain runs back from the second-to-last point; lower = k + 1 keeps it from popping
    // into the finished lower chain.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // The last point added is the first point again, closing the loop, so it is dropped.
    hull.resize(k - 1);
    return QPolygonF(QList<QPointF>(hull.begin(), hull.end()));
}

// Where a label of the given size goes beside its point: away from the picture's centre, turned
// as little as it takes to keep it clear of every edge line, and outside the outline where it can
// be. Failing all, straight away from the centre.
QRectF labelBox(QPointF at, QSizeF size, QPointF centre, const std::vector<QLineF>& edges,
                const QPolygonF& outline)
{
    QPointF away = at - centre;
    const double length = std::hypot(away.x(), away.y());
    // A point at the centre has no away direction, so the normalised diagonal (1,-1) is used.
    away = length > 0 ? away / length : QPointF(1, -1) / std::sqrt(2.0);
    // Half the box's diagonal plus 3 pixels: the box's centre is then farther from the point than
    // any corner, so the box never covers its point, whichever way it turns. A 40 by 30 box gets
    // reach 28.
    const double reach = std::hypot(size.width(), size.height()) / 2 + 3;
    const auto boxAt = [&](double turn) {
        const double c = std::cos(turn), s = std::sin(turn);
        // away turned by turn radians.
        const QPointF dir(c * away.x() - s * away.y(), s * away.x() + c * away.y());
        QRectF box(QPointF(), size);
        box.moveCenter(at + reach * dir);
        return box;
    };
    const auto clear = [&](const QRectF& box) {
        return std::ranges::none_of(edges, [&](const QLineF& e) { return crosses(e, box); });
    };
    // First a box clear of every edge line with its centre outside the hull, then one merely
    // clear. Turns go 0, ±22.5°, ±45°, up to ±180°, nearest first.
    for (const bool mustBeOutside : {true, false})
        for (int step = 0; step <= 8; ++step)
            for (const int sign : {1, -1}) {
                const QRectF box = boxAt(sign * step * std::numbers::pi / 8);
                if (clear(box) && (!mustBeOutside || !outline.containsPoint(box.center(), Qt::OddEvenFill)))
                    return box;
            }
    // With no turn working, the box goes straight away from the centre, over whatever it covers.
    return boxAt(0);
}

}

std::optional<QPointF> gxObject::markerPixel(const Point3D& p) const
{
    // A point past the cutting depth has no proper image, so it is refused before projecting.
    if (p.z > NearPlaneZ(EyeDist, ScreenDist))
        return std::nullopt;
    double x = p.x, y = p.y;
    Project(x, y, p.z);
    // The image must also be finite and inside DrawingBounds, keeping pixels within what toPixel
    // can hold.
    if (!std::isfinite(x) || !std::isfinite(y) || !DrawingBounds(CanvasWidth, CanvasHeight).contains(x, y))
        return std::nullopt;
    return QPointF(x, y);
}

void gxObject::drawMarker(const Point3D& p, const PointRef& ref)
{
    const std::optional<QPointF> at = markerPixel(p);
    if (!at)
        return;
    const double r = PointRadius, cx = at->x(), cy = at->y();
    Canvas->setPart(PointsGroup);
    Canvas->Pen.setWidth(PointWidth);
    Canvas->Pen.setStyle(psSolid);
    Canvas->Pen.setColor(PointColor);
    // A vertex's ring is filled with the point colour; any other place's ring is left open.
    if (ref.kind == PointRef::Kind::Vertex)
        Canvas->Brush.setColor(PointColor);
    else
        Canvas->Brush.setStyle(bsClear);
    Canvas->Ellipse(toPixel(cx - r), toPixel(cy - r), toPixel(cx + r), toPixel(cy + r));
    // An edge's midpoint (t exactly 0.5) also gets a vertical tick reaching 4 pixels past the ring
    // on each side.
    if (ref.kind == PointRef::Kind::Edge && ref.t == 0.5) {
        Canvas->MoveTo(toPixel(cx), toPixel(cy - r - 4));
        Canvas->LineTo(toPixel(cx), toPixel(cy + r + 4));
    }
}

// The place under the mouse: its edge thicker, a vertex or midpoint ringed.
void gxObject::drawHover()
{
    // Nothing is drawn without a hovered place, or for a face.
    if (Hover.index < 0 || Hover.kind == PointRef::Kind::Face)
        return;
    Canvas->Brush.setStyle(bsClear);
    if (Hover.kind == PointRef::Kind::Edge) {
        const EdgeRecord& e = Edges[Hover.index];
        const std::optional<QPointF> p = markerPixel(Vertices[e.Vertex1]);
        const std::optional<QPointF> q = markerPixel(Vertices[e.Vertex2]);
        if (p && q) {
            // The edge is redrawn two pixels wider than its own pen and in its colour, so it
            // thickens in place; it is skipped unless both ends have a pixel.
            const bool visible = LookOf(e) == EdgeLook::Visible;
            Canvas->Pen.setWidth((visible ? VisibleWidth : HiddenWidth) + 2);
            Canvas->Pen.setStyle(psSolid);
            Canvas->Pen.setColor(visible ? VisibleColor : HiddenColor);
            Canvas->MoveTo(toPixel(p->x()), toPixel(p->y()));
            Canvas->LineTo(toPixel(q->x()), toPixel(q->y()));
        }
        // After an edge, only its midpoint goes on to be ringed; any other point along it shows by
        // the thicker stroke alone.
        if (Hover.t != 0.5)
            return;
    }
    const std::optional<QPointF> at = markerPixel(PointAt(Hover));
    if (!at)
        return;
    // The ring lies 4 pixels beyond the marker's radius, circling it rather than covering it.
    const double r = PointRadius + 4;
    Canvas->Pen.setWidth(1);
    Canvas->Pen.setStyle(psSolid);
    Canvas->Pen.setColor(PointColor);
    Canvas->Ellipse(toPixel(at->x() - r), toPixel(at->y() - r), toPixel(at->x() + r), toPixel(at->y() + r));
}

// Vertex names beside their vertices, hidden ones in the hidden pen's colour; the other named
// points (the picked points, the section's corners) beside them, in the markers' colour.
void gxObject::drawLabels()
{
    if (!ShowLabels)
        return;
    struct Label {
        QString text;
        QPointF at;
        TColor color;
    };
    std::vector<Label> labels;
    std::vector<QPointF> images;
    // shown[v] becomes true once any drawn edge through v is visible; a vertex whose drawn edges
    // are all hidden, or with none, keeps the hidden colour.
    std::vector<bool> shown(VertexCount, false);
    std::vector<QLineF> lines;
    for (const EdgeRecord& e : Edges) {
        const EdgeLook look = LookOf(e);
        // Undrawn edges neither block labels nor colour their vertices.
        if (look == EdgeLook::None)
            continue;
        const std::optional<QPointF> p = markerPixel(Vertices[e.Vertex1]);
        const std::optional<QPointF> q = markerPixel(Vertices[e.Vertex2]);
        if (!p || !q)
            continue;
        // Only edges with both ends on the area become obstacles for labels.
        lines.emplace_back(*p, *q);
        for (const int32_t v : {e.Vertex1, e.Vertex2})
            shown[v] = shown[v] || look == EdgeLook::Visible;
    }
    for (int32_t v = 0; v < VertexCount; ++v) {
        const std::optional<QPointF> at = markerPixel(Vertices[v]);
        if (!at)
            continue;
        images.push_back(*at);
        // VertexLabels may be shorter than the vertex table; vertices past its end or with an
        // empty name get no label, yet their images still count toward the centre and hull.
        if (v < int32_t(VertexLabels.size()) && !VertexLabels[v].isEmpty())
            labels.push_back({VertexLabels[v], *at, shown[v] ? VisibleColor : HiddenColor});
    }
    if (NamedPoints)
        for (const NamedPoint& point : NamedPoints(*this))
            if (const std::optional<QPointF> at = markerPixel(point.at))
                labels.push_back({point.name, *at, PointColor});
    // Renaming runs after all labels are gathered, so vertex names and named points pass through
    // it alike.
    if (NameInPicture)
        for (Label& label : labels)
            label.text = NameInPicture(label.text);
    // Without any vertex image there is no centre to place from, so nothing is drawn, named points
    // included.
    if (images.empty())
        return;
    QPointF centre;
    for (const QPointF& p : images)
        centre += p;
    // The centre is the mean of the vertex images, not the middle of the hull.
    centre /= double(images.size());
    const QPolygonF outline = hullOf(images);
    Canvas->setPart(LabelsGroup);
    for (const Label& label : labels) {
        // Each label is placed against the edge lines and hull only, not against labels placed
        // before it.
        const QRectF box = labelBox(label.at, Canvas->TextExtent(label.text), centre, lines, outline);
        Canvas->Pen.setWidth(1);
        Canvas->Pen.setStyle(psSolid);
        Canvas->Pen.setColor(label.color);
        Canvas->TextOut(toPixel(box.left()), toPixel(box.top()), label.text);
    }
}
