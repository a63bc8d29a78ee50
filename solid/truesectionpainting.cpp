#include "section/truesection.h"
#include "solid/clipping.h"
#include "solid/gxobject.h"
#include <algorithm>

namespace {

// Draws the line through the run of points, cut where it comes near the eye or leaves the
// picture's bounds (unless the whole outline lies within them): the pieces left are lines of
// their own.
void strokeThrough(const gxObject& solid, std::span<const OutlinePoint> run, bool whole)
{
    std::vector<QPointF> line;
    const auto finish = [&] {
        solid.Canvas->Polyline(line);
        line.clear();
    };
    if (whole) {
        for (const OutlinePoint& p : run)
            line.push_back(p.pixel);
        finish();
        return;
    }
    const double nearZ = NearPlaneZ(solid.EyeDist, solid.ScreenDist);
    const QRectF bounds = DrawingBounds(solid.CanvasWidth, solid.CanvasHeight);
    for (size_t i = 0; i + 1 < run.size(); ++i) {
        Point3D a = run[i].at, b = run[i + 1].at;
        QPointF from = run[i].pixel, to = run[i + 1].pixel;
        if (a.z > nearZ || b.z > nearZ) {
            if (!ClipSegmentToNear(a, b, nearZ)) {
                finish();
                continue;
            }
            from = {a.x, a.y};
            to = {b.x, b.y};
            solid.Project(from.rx(), from.ry(), a.z);
            solid.Project(to.rx(), to.ry(), b.z);
        }
        if (!ClipSegment2D(from, to, bounds)) {
            finish();
            continue;
        }
        if (!line.empty() && line.back() != from)
            finish();
        if (line.empty())
            line.push_back(from);
        line.push_back(to);
    }
    finish();
}

}

// The fill has no outline of its own: the outline follows, its hidden stretches drawn as the
// hidden edges are, so that the curve reads as lying on the solid.
void gxObject::drawTrueSection()
{
    std::vector<OutlinePoint> outline = TrueSectionOutline(*this);
    if (outline.empty())
        return;
    const double nearZ = NearPlaneZ(EyeDist, ScreenDist);
    const QRectF bounds = DrawingBounds(CanvasWidth, CanvasHeight);
    const bool whole = std::ranges::all_of(outline, [&](const OutlinePoint& p) {
        return p.at.z <= nearZ && p.pixel.x() >= bounds.left() && p.pixel.x() <= bounds.right() &&
               p.pixel.y() >= bounds.top() && p.pixel.y() <= bounds.bottom();
    });
    std::vector<QPointF> image;
    image.reserve(outline.size());
    if (whole) {
        for (const OutlinePoint& p : outline)
            image.push_back(p.pixel);
    } else {
        std::vector<Point3D> corners;
        for (const OutlinePoint& p : outline)
            corners.push_back(p.at);
        for (const Point3D& p : ClipPolygonToNear(corners, nearZ)) {
            QPointF pixel(p.x, p.y);
            Project(pixel.rx(), pixel.ry(), p.z);
            image.push_back(pixel);
        }
        image = ClipPolygon2D(image, bounds);
    }
    const TPen pen = Canvas->Pen;
    Canvas->Pen.setStyle(psClear);
    Canvas->Polygon(image);
    // Round once: the run that holds the last point goes on to the first.
    outline.push_back(outline.front());
    for (auto from = outline.begin(); from + 1 != outline.end();) {
        const auto to = std::find_if(from, outline.end() - 1, [&](const OutlinePoint& p) { return p.hidden != from->hidden; });
        Canvas->Pen = pen;
        if (from->hidden)
            Canvas->Pen.setStyle(HiddenStyle);
        if (Canvas->Pen.style() != psClear)
            strokeThrough(*this, {from, to + 1}, whole);
        from = to;
    }
}
