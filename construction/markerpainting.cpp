/*
 * Hooks the hover, marker and label painters into a solid's layers and paints the first two. Each
 * solid's label layer holds its own LabelPlacement, built on the given clock, so its cached layout
 * lives as long as that layer does. PaintMarker draws a picked point as a filled disc or an empty
 * ring, with an upright tick for an edge's midpoint. PaintHover widens the hovered edge and rings
 * the hovered point. When an edge is hovered off its midpoint, a cross tick shows where that
 * midpoint lies.
 */
#include "construction/picturelayers.h"
#include "names/labelpainting.h"
#include "solid/clipping.h"
#include "solid/picturegroups.h"
#include <QLineF>
#include <optional>

namespace {

// Each solid keeps its own labels' places, and a copy of it starts afresh: a copy painted
// elsewhere (a picture, a probe) must not move the shown labels.
struct OwnPlacement {
    explicit OwnPlacement(const LabelPlacement::Clock& clock) : placement(clock) {}
    // A copy takes only the clock. Its offsets and timer start empty, so its first frame lays the
    // labels out anew.
    OwnPlacement(const OwnPlacement& other) : placement(other.placement.clock()) {}
    // Assignment leaves this placement's cached layout as it was.
    OwnPlacement& operator=(const OwnPlacement&) { return *this; }
    LabelPlacement placement;
};

}

void AttachPictureLayers(gxObject& solid, const LabelPlacement::Clock& clock)
{
    // The measures' layer is the measures' own, given when they are asked for.
    solid.Layers.Hover = PaintHover;
    solid.Layers.Marker = PaintMarker;
    // The lambda is mutable because PaintLabels updates the captured placement's cache on every
    // frame it paints.
    solid.Layers.Labels = [own = OwnPlacement(clock)](const gxObject& s, TCanvas& canvas) mutable {
        PaintLabels(s, canvas, own.placement);
    };
}

void PaintMarker(const gxObject& solid, TCanvas& canvas, int32_t point)
{
    const PointRef& ref = solid.PickedRefs[point];
    const std::optional<QPointF> at = solid.MarkerPixel(solid.PickedPoints[point]);
    if (!at)
        return;
    const double r = canvas.markerRadius(solid.PointRadius), cx = at->x(), cy = at->y();
    canvas.setPart(PointsGroup);
    canvas.Pen.setWidth(solid.PointWidth);
    canvas.Pen.setStyle(psSolid);
    canvas.Pen.setColor(solid.PointColor);
    // A fixed point gets the brush in the point colour; any other point gets a clear brush and so
    // shows as a ring.
    if (IsFixed(ref))
        canvas.Brush.setColor(solid.PointColor);
    else
        canvas.Brush.setStyle(bsClear);
    canvas.Ellipse(toPixel(cx - r), toPixel(cy - r), toPixel(cx + r), toPixel(cy + r));
    // An edge's midpoint gets an upright line running 4 px past the ring on each side. With r = 5,
    // it runs from cy − 9 to cy + 9.
    if (ref.kind == PointRef::Kind::Edge && ref.t == 0.5) {
        canvas.MoveTo(toPixel(cx), toPixel(cy - r - 4));
        canvas.LineTo(toPixel(cx), toPixel(cy + r + 4));
    }
}

namespace {

// Half the length of the tick that marks an edge's midpoint, in pixels.
constexpr double MidpointTickLength = 5;

// Across the edge at its true midpoint, which a click within MidpointTickRadius takes.
void paintMidpointTick(const gxObject& solid, TCanvas& canvas, int32_t edge, QPointF p, QPointF q)
{
    const std::optional<QPointF> m = solid.MarkerPixel(solid.PointAt({PointRef::Kind::Edge, edge, 0.5, {}}));
    const double length = QLineF(p, q).length();
    // Under 1 px of on-screen edge the perpendicular below would divide by almost nothing, so no
    // tick is drawn.
    if (!m || length < 1)
        return;
    // The vector (−dy, dx) of p→q is perpendicular to the edge, scaled to MidpointTickLength. For
    // p = (0,0) and q = (20,0), across is (0,5), giving a 10 px tick at m.
    const QPointF across = QPointF(p.y() - q.y(), q.x() - p.x()) * (MidpointTickLength / length);
    canvas.Pen.setWidth(2);
    canvas.Pen.setColor(solid.PointColor);
    canvas.MoveTo(toPixel(m->x() - across.x()), toPixel(m->y() - across.y()));
    canvas.LineTo(toPixel(m->x() + across.x()), toPixel(m->y() + across.y()));
}

}

void PaintHover(const gxObject& solid, TCanvas& canvas)
{
    const PointRef& hover = solid.Hover;
    // No hover (index below zero) and a hovered face draw nothing here.
    if (hover.index < 0 || hover.kind == PointRef::Kind::Face)
        return;
    canvas.Brush.setStyle(bsClear);
    if (hover.kind == PointRef::Kind::Edge) {
        const EdgeRecord& e = solid.Edges[hover.index];
        const std::optional<QPointF> p = solid.MarkerPixel(solid.Vertices[e.Vertex1]);
        const std::optional<QPointF> q = solid.MarkerPixel(solid.Vertices[e.Vertex2]);
        if (p && q) {
            const bool visible = solid.LookOf(e) == gxObject::EdgeLook::Visible;
            // The edge is redrawn 2 px wider than its own look, in that look's colour.
            canvas.Pen.setWidth((visible ? solid.VisibleWidth : solid.HiddenWidth) + 2);
            canvas.Pen.setStyle(psSolid);
            canvas.Pen.setColor(visible ? solid.VisibleColor : solid.HiddenColor);
            canvas.MoveTo(toPixel(p->x()), toPixel(p->y()));
            canvas.LineTo(toPixel(q->x()), toPixel(q->y()));
            if (hover.t != 0.5)
                paintMidpointTick(solid, canvas, hover.index, *p, *q);
        }
        // An edge hovered away from its midpoint is done after the edge; at t = 0.5 the code falls
        // through and the midpoint is ringed too.
        if (hover.t != 0.5)
            return;
    }
    const std::optional<QPointF> at = solid.MarkerPixel(solid.PointAt(hover));
    if (!at)
        return;
    const double r = canvas.markerRadius(solid.PointRadius + 4);
    canvas.Pen.setWidth(1);
    canvas.Pen.setStyle(psSolid);
    canvas.Pen.setColor(solid.PointColor);
    canvas.Ellipse(toPixel(at->x() - r), toPixel(at->y() - r), toPixel(at->x() + r), toPixel(at->y() + r));
}
