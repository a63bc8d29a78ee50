/*
 * Draws a stored construction over the solid as it stands now, step by step. The constructor picks
 * four vertices that span the solid and stores the inverse of the frame they form at that moment.
 * pointNow writes a stored point in that frame and rebuilds it from where the same vertices stand
 * now, so strokes and points follow the solid. paint walks the shown steps in order: first every
 * stroke and curve through paintSegment, using a pen chosen by setPen, then the points through
 * paintPoint. setShown bounds how many steps paint and namesMade look at.
 */
#include "trace/tracepicture.h"
#include "names/pointnames.h"
#include "section/vector3.h"
#include "solid/clipping.h"
#include <algorithm>
#include <cmath>

namespace {

constexpr TColor DoneColor = clNavy;
constexpr TColor CurrentColor = clRed;
constexpr TColor AuxiliaryColor = clGreen;
constexpr int SideWidth = 2;
constexpr int PointRadius = 3;

}

TracePicture::TracePicture(const gxObject& solid, TraceConstruction construction)
    : construction_(std::move(construction))
{
    // The first vertex and three more that span a large volume with it, taken one by one.
    const std::vector<Point3D>& v = solid.Vertices;
    // The three scans pick far as the vertex farthest from v[0], then wide to maximise the
    // parallelogram area with edge far, then deep to lie farthest from the plane of those three.
    // Each scan keeps the lower index on ties, because the comparison is strict.
    int32_t far = 0, wide = 0, deep = 0;
    for (size_t i = 1; i < v.size(); ++i)
        if (Length(v[i] - v[0]) > Length(v[far] - v[0]))
            far = int32_t(i);
    const auto spread = [&](size_t i) { return Length(Cross(v[i] - v[0], v[far] - v[0])); };
    for (size_t i = 1; i < v.size(); ++i)
        if (spread(i) > spread(size_t(wide)))
            wide = int32_t(i);
    const Point3D n = Cross(v[far] - v[0], v[wide] - v[0]);
    for (size_t i = 1; i < v.size(); ++i)
        if (std::abs(Dot(v[i] - v[0], n)) > std::abs(Dot(v[deep] - v[0], n)))
            deep = int32_t(i);
    frame_[0] = 0;
    frame_[1] = far;
    frame_[2] = wide;
    frame_[3] = deep;
    origin_ = v[0];
    // The three rows of inverse_ are the rows of the inverse of the matrix whose columns are a, b
    // and c, with det as their triple product. For example, a=(2,0,0), b=(0,3,0) and c=(0,0,4)
    // give det 24 and inverse_[0]=(0.5,0,0), so d=(1,0,0) has coordinate 0.5 along a.
    const Point3D a = v[far] - v[0], b = v[wide] - v[0], c = v[deep] - v[0];
    const double det = Dot(a, Cross(b, c));
    inverse_[0] = (1.0 / det) * Cross(b, c);
    inverse_[1] = (1.0 / det) * Cross(c, a);
    inverse_[2] = (1.0 / det) * Cross(a, b);
}

void TracePicture::setShown(int steps)
{
    // For example, -3 shows no steps and any count above stepCount() shows them all.
    shown_ = std::clamp(steps, 0, stepCount());
}

QStringList TracePicture::namesMade() const
{
    QStringList names;
    for (const TracePoint& p : construction_.points)
        if (p.kind == TracePoint::Kind::Given)
            names << p.label;
    // After the given points come the new points of each shown step, in step order.
    for (int k = 0; k < shown_; ++k)
        for (const int32_t p : construction_.steps[size_t(k)].newPoints)
            names << construction_.points[size_t(p)].label;
    return names;
}

Point3D TracePicture::pointNow(const gxObject& solid, const Point3D& p) const
{
    const std::vector<Point3D>& v = solid.Vertices;
    // The three dot products are p's coordinates in the old frame, applied to the vertices'
    // current edge vectors. With the example above, d=(1,0,0) becomes o plus half the current
    // first edge.
    const Point3D d = p - origin_;
    const Point3D& o = v[frame_[0]];
    return o + Dot(inverse_[0], d) * (v[frame_[1]] - o) + Dot(inverse_[1], d) * (v[frame_[2]] - o) +
           Dot(inverse_[2], d) * (v[frame_[3]] - o);
}

void TracePicture::paintSegment(const gxObject& solid, TCanvas& canvas, const Point3D& from, const Point3D& to) const
{
    // The segment is clipped in 3D against the near plane before projecting, then in 2D against
    // the drawing bounds; if either clip leaves nothing, nothing is drawn.
    Point3D a = pointNow(solid, from), b = pointNow(solid, to);
    if (!ClipSegmentToNear(a, b, NearPlaneZ(solid.EyeDist, solid.ScreenDist)))
        return;
    QPointF p(a.x, a.y), q(b.x, b.y);
    solid.Project(p.rx(), p.ry(), a.z);
    solid.Project(q.rx(), q.ry(), b.z);
    if (!ClipSegment2D(p, q, DrawingBounds(solid.CanvasWidth, solid.CanvasHeight)))
        return;
    canvas.MoveTo(toPixel(p.x()), toPixel(p.y()));
    canvas.LineTo(toPixel(q.x()), toPixel(q.y()));
}

void TracePicture::setPen(TCanvas& canvas, TraceStroke::Kind kind, bool hidden, bool current) const
{
    // Sides and curves are thick and everything else is thin. Hidden strokes are dashed whatever
    // their kind, visible sides are solid, and visible extensions are dotted.
    const bool side = kind == TraceStroke::Kind::Side || kind == TraceStroke::Kind::Curve;
    canvas.Pen.setWidth(side ? SideWidth : 1);
    canvas.Pen.setStyle(hidden ? psDash : side ? psSolid : psDot);
    canvas.Pen.setColor(current ? CurrentColor : DoneColor);
    canvas.Brush.setStyle(bsClear);
}

void TracePicture::paintPoint(const gxObject& solid, TCanvas& canvas, const TracePoint& point,
                              bool current) const
{
    const Point3D p = pointNow(solid, point.position);
    // A point beyond the near plane, or one projected off the drawing, is skipped along with its
    // label; it is not clipped.
    if (p.z > NearPlaneZ(solid.EyeDist, solid.ScreenDist))
        return;
    double x = p.x, y = p.y;
    solid.Project(x, y, p.z);
    if (!DrawingBounds(solid.CanvasWidth, solid.CanvasHeight).contains(x, y))
        return;
    // The current colour takes precedence over the auxiliary colour.
    const TColor color = current ? CurrentColor
                         : point.kind == TracePoint::Kind::Auxiliary ? AuxiliaryColor
                                                                     : DoneColor;
    canvas.Pen.setWidth(1);
    canvas.Pen.setStyle(psSolid);
    canvas.Pen.setColor(color);
    canvas.Brush.setColor(color);
    const int r = canvas.markerRadius(PointRadius);
    canvas.Ellipse(toPixel(x - r), toPixel(y - r), toPixel(x + r) + 1, toPixel(y + r) + 1);
    // Where the solid shows its labels it names the section's points itself, with the same
    // names, as far as the steps shown have made them: only the construction's own points are
    // named here, so no name is printed twice.
    // A round solid names no corners of its section, and only its apex among its own points.
    const bool namedBySolid = point.kind == TracePoint::Kind::Given ||
                              (solid.Kind == 0 && point.kind == TracePoint::Kind::SectionVertex) ||
                              (solid.Kind != 0 && std::ranges::find(solid.VertexLabels, point.label) != solid.VertexLabels.end());
    if (solid.ShowLabels && namedBySolid)
        return;
    const QString label = PictureName(point.label);
    // The label sits right of the marker, raised by its own text height.
    canvas.TextOut(toPixel(x + r + 2), toPixel(y - r - canvas.TextExtent(label).height()), label);
}

void TracePicture::paint(const gxObject& solid, TCanvas& canvas) const
{
    // A value of -1 matches no step, so with marking off every step takes DoneColor.
    const int current = marksCurrent_ ? shown_ - 1 : -1;
    for (int k = 0; k < shown_; ++k) {
        const TraceStep& step = construction_.steps[k];
        for (const TraceStroke& stroke : step.strokes) {
            // A stroke whose face is -1 is always drawn as visible; any Visible value other than 1
            // counts as hidden.
            setPen(canvas, stroke.kind, stroke.face >= 0 && solid.Faces[stroke.face].Visible != 1, k == current);
            paintSegment(solid, canvas, stroke.from, stroke.to);
        }
        for (const TraceStep::Curve& curve : step.curves) {
            setPen(canvas, curve.kind, false, k == current);
            for (size_t i = 1; i < curve.points.size(); ++i)
                paintSegment(solid, canvas, curve.points[i - 1], curve.points[i]);
        }
    }
    if (!solid.ShowLabels)
        for (const TracePoint& p : construction_.points)
            if (p.kind == TracePoint::Kind::Given)
                paintPoint(solid, canvas, p, false);
    // Points are drawn after every stroke, so their markers sit on top of the lines.
    for (int k = 0; k < shown_; ++k)
        for (const int32_t p : construction_.steps[k].newPoints)
            paintPoint(solid, canvas, construction_.points[p], k == current);
}
