#include "construction/labelplacement.h"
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

// The names of the vertices and the picked points, with where their points show and in which
// colour; a name beside a picked point keeps clear of its marker.
struct Label {
    QString text;
    LabelSpot spot;
    TColor color;
};

// A marker's reach from its point, pen included: the room a label leaves it.
double markerReach(const gxObject& solid)
{
    return solid.PointRadius + solid.PointWidth + 1;
}

// Where each vertex shows in the picture, if it does: worked out once a frame, for every edge and
// label that meets there.
using VertexPixels = std::vector<std::optional<QPointF>>;

// The drawn edges between vertices that show.
std::vector<QLineF> drawnLines(const gxObject& solid, const VertexPixels& pixels)
{
    std::vector<QLineF> lines;
    for (const EdgeRecord& e : solid.Edges)
        if (pixels[e.Vertex1] && pixels[e.Vertex2] && solid.LookOf(e) != EdgeLook::None)
            lines.emplace_back(*pixels[e.Vertex1], *pixels[e.Vertex2]);
    return lines;
}

// The drawn edges, their ends and the markers, which the labels keep clear of, and the outline
// and centre of the picture they keep away from.
LabelSurroundings surroundingsOf(const gxObject& solid, const VertexPixels& pixels)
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
    for (const std::optional<QPointF>& at : pixels)
        if (at)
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
    VertexPixels pixels;
    pixels.reserve(solid.Vertices.size());
    for (const Point3D& v : solid.Vertices)
        pixels.push_back(solid.MarkerPixel(v));
    // A name takes the colour of a visible edge drawn from its vertex.
    std::vector<bool> shown(solid.VertexCount, false), marked(solid.VertexCount, false);
    for (const EdgeRecord& e : solid.Edges)
        if (pixels[e.Vertex1] && pixels[e.Vertex2] && solid.LookOf(e) == EdgeLook::Visible)
            shown[e.Vertex1] = shown[e.Vertex2] = true;
    for (int32_t i = 0; i < solid.PickedCount; ++i)
        if (solid.PickedRefs[i].kind == PointRef::Kind::Vertex)
            marked[solid.PickedRefs[i].index] = true;
    // A label's corner may come this near its point: clear of an edge's end, or of a marker.
    const double plainGap = 3, markerGap = markerReach(solid) * std::numbers::sqrt2 + 1;
    std::vector<Label> labels;
    labels.reserve(solid.Vertices.size());
    // Names as the picture prints them (A₁ for A1).
    const auto shownName = [&](const QString& name) { return solid.NameInPicture ? solid.NameInPicture(name) : name; };
    for (int32_t v = 0; v < solid.VertexCount; ++v) {
        if (v >= int32_t(solid.VertexLabels.size()) || solid.VertexLabels[v].isEmpty())
            continue;
        if (const std::optional<QPointF>& at = pixels[size_t(v)]) {
            const QString text = shownName(solid.VertexLabels[v]);
            labels.push_back({text, {*at, canvas.TextExtent(text), marked[v] ? markerGap : plainGap},
                              shown[v] ? solid.VisibleColor : solid.HiddenColor});
        }
    }
    if (solid.NamedPoints)
        for (const gxObject::NamedPoint& point : solid.NamedPoints(solid))
            if (const std::optional<QPointF> at = solid.MarkerPixel(point.at)) {
                const QString text = shownName(point.name);
                labels.push_back({text, {*at, canvas.TextExtent(text), markerGap}, solid.PointColor});
            }
    if (labels.empty())
        return;
    std::vector<QString> texts;
    std::vector<LabelSpot> spots;
    texts.reserve(labels.size());
    spots.reserve(labels.size());
    for (const Label& label : labels) {
        texts.push_back(label.text);
        spots.push_back(label.spot);
    }
    const std::vector<QRectF> boxes = placement.boxes(texts, spots, [&] { return surroundingsOf(solid, pixels); });
    canvas.setPart(LabelsGroup);
    for (size_t k = 0; k < labels.size(); ++k) {
        canvas.Pen.setWidth(1);
        canvas.Pen.setStyle(psSolid);
        canvas.Pen.setColor(labels[k].color);
        canvas.TextOut(toPixel(boxes[k].left()), toPixel(boxes[k].top()), labels[k].text);
    }
}
