/*
 * Paints one solid's picture on its canvas, bottom to top: section fill, edges, overlay and layer
 * callbacks, picked-point markers, labels, then a flush. UpdateVisibility sets each face's Visible
 * flag from the winding of its projected corners, and LookOf reads those flags, so PaintPicture
 * runs it first. Edges, markers and section corners are cut at the near plane in model space
 * before Project divides by EyeDist − z, then cut again to the drawing bounds in pixels.
 * PaintEdges, PaintPickedPoints and PaintSection each repaint the whole picture, leaving out at
 * most one part.
 */
#include "solid/clipping.h"
#include "solid/gxobject.h"
#include "solid/picturegroups.h"
#include <cmath>

namespace {


using EdgeLook = gxObject::EdgeLook;

// Kinds above 2 draw no edges. An outline-only edge shows only where exactly one of its faces is
// visible: A = 1, B = 0 gives Visible, while A = B = 1 and A = B = 0 both give None. Any other
// edge is Visible when either face is visible, else Hidden.
EdgeLook edgeLook(SolidKind kind, bool outlineOnly, int a, int b)
{
    if (kind > 2)
        return EdgeLook::None;
    if (outlineOnly)
        return (a != b) ? EdgeLook::Visible : EdgeLook::None;
    return (a || b) ? EdgeLook::Visible : EdgeLook::Hidden;
}

}

void gxObject::UpdateVisibility()
{
    const double k = EyeDist - ScreenDist;
    for (FaceRecord& face : Faces) {
        double xs[3], ys[3];
        for (int i = 0; i < 3; ++i) {
            const Point3D& p = Vertices[face.Index[i]];
            xs[i] = k * p.x / (EyeDist - p.z);
            ys[i] = k * p.y / (EyeDist - p.z);
        }
        // The sign of the cross product of two successive sides decides. Corners (0,0), (1,0),
        // (1,1) give 1·1 − 0·0 = 1, so the face is visible. The reverse order gives −1, so it is
        // hidden. Only the first three corners are read, and a degenerate face, with a product of
        // zero, counts as visible.
        const double a = xs[1] - xs[0], b = ys[1] - ys[0];
        const double c = xs[2] - xs[1], d = ys[2] - ys[1];
        face.Visible = (a * d - c * b >= 0) ? 1 : 0;
    }
}

void gxObject::SelectEdgePen(bool visible)
{
    Canvas->setPart(visible ? VisibleEdgesGroup : HiddenEdgesGroup);
    TPen& pen = Canvas->Pen;
    pen.setWidth(visible ? VisibleWidth : HiddenWidth);
    pen.setStyle(visible ? VisibleStyle : HiddenStyle);
    pen.setColor(visible ? VisibleColor : HiddenColor);
}

gxObject::EdgeLook gxObject::LookOf(const EdgeRecord& e) const
{
    // Kind 1 treats every edge touching the last vertex as outline-only. Kind 2 treats the edges
    // joining vertex i and i + h that way, so with 10 vertices the edge from 2 to 7 is one.
    const int32_t apex = VertexCount - 1;
    const int32_t h = VertexCount / 2;
    const int A = Faces[e.Face1].Visible, B = Faces[e.Face2].Visible;
    const bool outlineOnly =
        (Kind == 1 && (e.Vertex1 == apex || e.Vertex2 == apex)) ||
        (Kind == 2 && (e.Vertex1 == e.Vertex2 + h || e.Vertex2 == e.Vertex1 + h));
    const EdgeLook look = edgeLook(Kind, outlineOnly, A, B);
    // A hidden edge drawn with a clear pen is reported as None, so drawEdges skips it and callers
    // never see it as Hidden.
    return look == EdgeLook::Hidden && HiddenStyle == psClear ? EdgeLook::None : look;
}

void gxObject::drawEdges()
{
    const double nearZ = NearPlaneZ(EyeDist, ScreenDist);
    const QRectF bounds = DrawingBounds(CanvasWidth, CanvasHeight);
    for (const EdgeRecord& e : Edges) {
        const EdgeLook look = LookOf(e);
        if (look == EdgeLook::None)
            continue;
        Point3D p = Vertices[e.Vertex1], q = Vertices[e.Vertex2];
        // Cutting at the near plane first keeps Project from dividing by EyeDist − z at or behind
        // the eye. An edge lying wholly past that plane is skipped.
        if (!ClipSegmentToNear(p, q, nearZ))
            continue;
        QPointF from(p.x, p.y), to(q.x, q.y);
        Project(from.rx(), from.ry(), p.z);
        Project(to.rx(), to.ry(), q.z);
        if (!ClipSegment2D(from, to, bounds))
            continue;
        // drawSection leaves its brush on the canvas, so the brush is cleared before each stroke.
        Canvas->Brush.setStyle(bsClear);
        SelectEdgePen(look == EdgeLook::Visible);
        Canvas->MoveTo(toPixel(from.x()), toPixel(from.y()));
        Canvas->LineTo(toPixel(to.x()), toPixel(to.y()));
    }
}

void gxObject::drawPickedPoints()
{
    for (int32_t i = 0; i < PickedCount; ++i)
        if (Layers.Marker)
            Layers.Marker(*this, *Canvas, i);
        else
            drawPlainMarker(PickedPoints[i]);
}

std::optional<QPointF> gxObject::MarkerPixel(const Point3D& p) const
{
    if (p.z > NearPlaneZ(EyeDist, ScreenDist))
        return std::nullopt;
    double x = p.x, y = p.y;
    Project(x, y, p.z);
    if (!std::isfinite(x) || !std::isfinite(y) || !DrawingBounds(CanvasWidth, CanvasHeight).contains(x, y))
        return std::nullopt;
    return QPointF(x, y);
}

void gxObject::drawPlainMarker(const Point3D& p)
{
    const std::optional<QPointF> at = MarkerPixel(p);
    if (!at)
        return;
    const double r = PointRadius;
    Canvas->setPart(PointsGroup);
    Canvas->Pen.setWidth(PointWidth);
    Canvas->Pen.setStyle(psSolid);
    Canvas->Pen.setColor(PointColor);
    Canvas->Brush.setStyle(bsClear);
    // The ellipse box spans the radius each way. For example, r = 3 at (100, 50) gives a box from
    // 97, 47 to 103, 53.
    Canvas->Ellipse(toPixel(at->x() - r), toPixel(at->y() - r), toPixel(at->x() + r), toPixel(at->y() + r));
}

void gxObject::drawSection()
{
    if (SectionCount <= 0)
        return;
    Canvas->setPart(SectionGroup);
    Canvas->Brush.setColor(SectionColor);
    Canvas->Brush.setStyle(SectionStyle);
    // A hatch already lets the picture show between its lines; only a solid fill is made
    // translucent. A section without a fill is outlined boldly in its own colour, so that it
    // never reads as a hidden edge.
    Canvas->Brush.setOpacity(SectionStyle == bsSolid ? SectionOpacity : 100);
    const bool outlineOnly = SectionStyle == bsClear;
    Canvas->Pen.setWidth(outlineOnly ? 2 : 1);
    Canvas->Pen.setStyle(psSolid);
    Canvas->Pen.setColor(outlineOnly ? SectionColor : clGray);
    // Any Kind other than 0 hands over to drawTrueSection, which inherits the brush and pen just
    // set.
    if (Kind != 0) {
        drawTrueSection();
        return;
    }
    const std::vector<Point3D> polygon = ClipPolygonToNear(
        {SectionPolygon.begin(), SectionPolygon.begin() + SectionCount},
        NearPlaneZ(EyeDist, ScreenDist));
    std::vector<QPointF> image;
    image.reserve(polygon.size());
    for (const Point3D& p : polygon) {
        QPointF pixel(p.x, p.y);
        Project(pixel.rx(), pixel.ry(), p.z);
        image.push_back(pixel);
    }
    image = ClipPolygon2D(image, DrawingBounds(CanvasWidth, CanvasHeight));
    if (image.empty())
        return;
    std::vector<QPoint> points;
    points.reserve(image.size());
    for (const QPointF& p : image)
        points.emplace_back(toPixel(p.x()), toPixel(p.y()));
    Canvas->Polygon(points.data(), int(points.size()) - 1);
}

// The fill comes first, so that the edges and the markers lie on top of it.
void gxObject::PaintPicture(PicturePart leftOut)
{
    // Visibility is refreshed even without a canvas, so Faces stay current for callers that read
    // them.
    UpdateVisibility();
    if (!Canvas)
        return;
    Erase();
    if (leftOut != PicturePart::Section && !SectionHidden)
        drawSection();
    if (leftOut != PicturePart::Edges)
        drawEdges();
    if (Overlay)
        Overlay(*Canvas);
    if (Layers.Measures)
        Layers.Measures(*this, *Canvas);
    if (Layers.Hover)
        Layers.Hover(*this, *Canvas);
    if (leftOut != PicturePart::Points)
        drawPickedPoints();
    if (Layers.Labels)
        Layers.Labels(*this, *Canvas);
    Canvas->flush();
}

// Erasing one part means repainting everything except that part.
void gxObject::PaintEdges(bool erase)
{
    PaintPicture(erase ? PicturePart::Edges : PicturePart::None);
}

void gxObject::PaintPickedPoints(bool erase)
{
    PaintPicture(erase ? PicturePart::Points : PicturePart::None);
}

void gxObject::PaintSection(bool erase)
{
    PaintPicture(erase ? PicturePart::Section : PicturePart::None);
}

void gxObject::Erase()
{
    if (Canvas)
        Canvas->ErasePainted(BackgroundColor);
}
