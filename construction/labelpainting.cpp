#include "construction/labels.h"
#include "construction/picturelayers.h"
#include "solid/clipping.h"
#include "solid/picturegroups.h"
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using EdgeLook = gxObject::EdgeLook;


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
    std::ranges::sort(points, [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    if (points.size() < 3)
        return QPolygonF(QList<QPointF>(points.begin(), points.end()));
    const auto turn = [](QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<QPointF> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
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
    away = length > 0 ? away / length : QPointF(1, -1) / std::sqrt(2.0);
    const double reach = std::hypot(size.width(), size.height()) / 2 + 3;
    const auto boxAt = [&](double turn) {
        const double c = std::cos(turn), s = std::sin(turn);
        const QPointF dir(c * away.x() - s * away.y(), s * away.x() + c * away.y());
        QRectF box(QPointF(), size);
        box.moveCenter(at + reach * dir);
        return box;
    };
    const auto clear = [&](const QRectF& box) {
        return std::ranges::none_of(edges, [&](const QLineF& e) { return crosses(e, box); });
    };
    for (const bool mustBeOutside : {true, false})
        for (int step = 0; step <= 8; ++step)
            for (const int sign : {1, -1}) {
                const QRectF box = boxAt(sign * step * std::numbers::pi / 8);
                if (clear(box) && (!mustBeOutside || !outline.containsPoint(box.center(), Qt::OddEvenFill)))
                    return box;
            }
    return boxAt(0);
}

}

void PaintLabels(const gxObject& solid, TCanvas& canvas)
{
    if (!solid.ShowLabels)
        return;
    struct Label {
        QString text;
        QPointF at;
        TColor color;
    };
    std::vector<Label> labels;
    std::vector<QPointF> images;
    std::vector<bool> shown(solid.VertexCount, false);
    std::vector<QLineF> lines;
    for (const EdgeRecord& e : solid.Edges) {
        const EdgeLook look = solid.LookOf(e);
        if (look == EdgeLook::None)
            continue;
        const std::optional<QPointF> p = solid.MarkerPixel(solid.Vertices[e.Vertex1]);
        const std::optional<QPointF> q = solid.MarkerPixel(solid.Vertices[e.Vertex2]);
        if (!p || !q)
            continue;
        lines.emplace_back(*p, *q);
        for (const int32_t v : {e.Vertex1, e.Vertex2})
            shown[v] = shown[v] || look == EdgeLook::Visible;
    }
    for (int32_t v = 0; v < solid.VertexCount; ++v) {
        const std::optional<QPointF> at = solid.MarkerPixel(solid.Vertices[v]);
        if (!at)
            continue;
        images.push_back(*at);
        if (v < int32_t(solid.VertexLabels.size()) && !solid.VertexLabels[v].isEmpty())
            labels.push_back({solid.VertexLabels[v], *at, shown[v] ? solid.VisibleColor : solid.HiddenColor});
    }
    if (solid.NamedPoints)
        for (const gxObject::NamedPoint& point : solid.NamedPoints(solid))
            if (const std::optional<QPointF> at = solid.MarkerPixel(point.at))
                labels.push_back({point.name, *at, solid.PointColor});
    if (solid.NameInPicture)
        for (Label& label : labels)
            label.text = solid.NameInPicture(label.text);
    if (images.empty())
        return;
    QPointF centre;
    for (const QPointF& p : images)
        centre += p;
    centre /= double(images.size());
    const QPolygonF outline = hullOf(images);
    canvas.setPart(LabelsGroup);
    for (const Label& label : labels) {
        const QRectF box = labelBox(label.at, canvas.TextExtent(label.text), centre, lines, outline);
        canvas.Pen.setWidth(1);
        canvas.Pen.setStyle(psSolid);
        canvas.Pen.setColor(label.color);
        canvas.TextOut(toPixel(box.left()), toPixel(box.top()), label.text);
    }
}
