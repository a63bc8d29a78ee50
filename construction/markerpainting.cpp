#include "construction/picturelayers.h"
#include "solid/clipping.h"
#include "solid/picturegroups.h"
#include <optional>

void AttachPictureLayers(gxObject& solid)
{
    solid.Layers = {PaintHover, PaintMarker, PaintLabels};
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
    if (ref.kind == PointRef::Kind::Vertex)
        canvas.Brush.setColor(solid.PointColor);
    else
        canvas.Brush.setStyle(bsClear);
    canvas.Ellipse(toPixel(cx - r), toPixel(cy - r), toPixel(cx + r), toPixel(cy + r));
    if (ref.kind == PointRef::Kind::Edge && ref.t == 0.5) {
        canvas.MoveTo(toPixel(cx), toPixel(cy - r - 4));
        canvas.LineTo(toPixel(cx), toPixel(cy + r + 4));
    }
}

void PaintHover(const gxObject& solid, TCanvas& canvas)
{
    const PointRef& hover = solid.Hover;
    if (hover.index < 0 || hover.kind == PointRef::Kind::Face)
        return;
    canvas.Brush.setStyle(bsClear);
    if (hover.kind == PointRef::Kind::Edge) {
        const EdgeRecord& e = solid.Edges[hover.index];
        const std::optional<QPointF> p = solid.MarkerPixel(solid.Vertices[e.Vertex1]);
        const std::optional<QPointF> q = solid.MarkerPixel(solid.Vertices[e.Vertex2]);
        if (p && q) {
            const bool visible = solid.LookOf(e) == gxObject::EdgeLook::Visible;
            canvas.Pen.setWidth((visible ? solid.VisibleWidth : solid.HiddenWidth) + 2);
            canvas.Pen.setStyle(psSolid);
            canvas.Pen.setColor(visible ? solid.VisibleColor : solid.HiddenColor);
            canvas.MoveTo(toPixel(p->x()), toPixel(p->y()));
            canvas.LineTo(toPixel(q->x()), toPixel(q->y()));
        }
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
