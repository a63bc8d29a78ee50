#include "names/labelpainting.h"
#include "names/labels.h"
#include "solid/clipping.h"
#include "solid/picturegroups.h"
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <optional>
#include <vector>

namespace {

using EdgeLook = gxObject::EdgeLook;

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

// A marker's reach from its point, pen included: the room a label leaves it.
double markerReach(const gxObject& solid)
{
    return solid.PointRadius + solid.PointWidth + 1;
}

// Where each vertex shows in the picture, if it does: worked out at most once a frame, for every
// edge and label that meets there, and only for the vertices asked about. Between layouts only the
// named vertices are asked about, so a solid with no names of its own (a cylinder) projects none.
class VertexPixels {
public:
    explicit VertexPixels(const gxObject& solid)
        : solid_(solid), pixels_(solid.Vertices.size()), known_(solid.Vertices.size(), false)
    {
    }

    const std::optional<QPointF>& operator[](int32_t v)
    {
        if (!known_[size_t(v)]) {
            pixels_[size_t(v)] = solid_.MarkerPixel(solid_.Vertices[size_t(v)]);
            known_[size_t(v)] = true;
        }
        return pixels_[size_t(v)];
    }

private:
    const gxObject& solid_;
    std::vector<std::optional<QPointF>> pixels_;
    std::vector<bool> known_;
};

// The drawn edges between vertices that show.
std::vector<QLineF> drawnLines(const gxObject& solid, VertexPixels& pixels)
{
    std::vector<QLineF> lines;
    for (const EdgeRecord& e : solid.Edges)
        if (pixels[e.Vertex1] && pixels[e.Vertex2] && solid.LookOf(e) != EdgeLook::None)
            lines.emplace_back(*pixels[e.Vertex1], *pixels[e.Vertex2]);
    return lines;
}

// The drawn edges, their ends and the markers, which the labels keep clear of, and the outline
// and centre of the picture they keep away from.
LabelSurroundings surroundingsOf(const gxObject& solid, VertexPixels& pixels)
{
    LabelSurroundings s;
    s.lines = drawnLines(solid, pixels);
    const std::vector<QLineF>& lines = s.lines;
    const double end = std::max(solid.VisibleWidth, solid.HiddenWidth) / 2.0 + 1;
    for (const QLineF& line : lines)
        for (const QPointF& p : {line.p1(), line.p2()})
            s.keepOut.emplace_back(p - QPointF(end, end), QSizeF(2 * end, 2 * end));
    const double marker = markerReach(solid);
    for (int32_t i = 0; i < solid.PickedCount; ++i)
        if (const std::optional<QPointF> at = solid.MarkerPixel(solid.PickedPoints[i]))
            s.keepOut.emplace_back(*at - QPointF(marker, marker), QSizeF(2 * marker, 2 * marker));
    std::vector<QPointF> images;
    for (int32_t v = 0; v < int32_t(solid.Vertices.size()); ++v)
        if (const std::optional<QPointF>& at = pixels[v])
            images.push_back(*at);
    for (const QPointF& p : images)
        s.centre += p;
    if (!images.empty())
        s.centre /= double(images.size());
    s.outline = hullOf(std::move(images));
    return s;
}

}

void PaintLabels(const gxObject& solid, TCanvas& canvas, LabelPlacement& placement)
{
    if (!solid.ShowLabels)
        return;
    VertexPixels pixels(solid);
    // A name takes the colour of a visible edge drawn from its vertex: only the edges at a named
    // vertex decide one.
    std::vector<bool> shown(solid.VertexCount, false), marked(solid.VertexCount, false);
    for (const EdgeRecord& e : solid.Edges)
        if ((IsNamedVertex(solid, e.Vertex1) || IsNamedVertex(solid, e.Vertex2)) && pixels[e.Vertex1] &&
            pixels[e.Vertex2] && solid.LookOf(e) == EdgeLook::Visible)
            shown[e.Vertex1] = shown[e.Vertex2] = true;
    for (int32_t i = 0; i < solid.PickedCount; ++i)
        if (solid.PickedRefs[i].kind == PointRef::Kind::Vertex)
            marked[solid.PickedRefs[i].index] = true;
    // A label's corner may come this near its point: clear of an edge's end, or of a marker.
    const double markerGap = markerReach(solid) * std::numbers::sqrt2 + 1;
    // The names of the vertices and the picked points, where their points show and in which
    // colour; a name beside a picked point keeps clear of its marker.
    std::vector<QStringView> names;
    std::vector<LabelSpot> spots;
    std::vector<TColor> colors;
    names.reserve(solid.Vertices.size());
    spots.reserve(solid.Vertices.size());
    colors.reserve(solid.Vertices.size());
    const auto add = [&](const QString& name, QPointF at, double gap, TColor color) {
        names.push_back(name);
        spots.push_back({at, {}, gap});
        colors.push_back(color);
    };
    for (int32_t v = 0; v < solid.VertexCount; ++v)
        if (IsNamedVertex(solid, v) && pixels[v])
            add(solid.VertexLabels[v], *pixels[v], marked[v] ? markerGap : LabelGap,
                shown[v] ? solid.VisibleColor : solid.HiddenColor);
    const std::vector<gxObject::NamedPoint> points =
        solid.NamedPoints ? solid.NamedPoints(solid) : std::vector<gxObject::NamedPoint>();
    for (const gxObject::NamedPoint& point : points)
        if (const std::optional<QPointF> at = solid.MarkerPixel(point.at))
            add(point.name, *at, markerGap, solid.PointColor);
    if (names.empty())
        return;
    // Names as the picture prints them (A₁ for A1).
    const std::vector<QString>& texts = placement.texts(names, solid.NameInPicture);
    for (size_t k = 0; k < spots.size(); ++k)
        spots[k].size = canvas.TextExtent(texts[k]);
    const std::vector<QRectF>& boxes = placement.boxes(spots, [&] { return surroundingsOf(solid, pixels); });
    canvas.setPart(LabelsGroup);
    canvas.Pen.setWidth(1);
    canvas.Pen.setStyle(psSolid);
    // The names of one colour, then those of the next: the pen changes once per colour, not once
    // per name. Labels never overlap, so the order does not show.
    std::vector<size_t> order(texts.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::ranges::stable_sort(order, {}, [&](size_t k) { return colors[k]; });
    for (size_t k : order) {
        canvas.Pen.setColor(colors[k]);
        canvas.TextOut(toPixel(boxes[k].left()), toPixel(boxes[k].top()), texts[k]);
    }
}
