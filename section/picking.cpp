#include "platform/region.h"
#include "section/onface.h"
#include "section/picking.h"
#include "section/plane.h"
#include "section/pointplace.h"
#include "solid/clipping.h"
#include "solid/gxobject.h"
#include <QLineF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// The face's image in whole pixels, or none when a vertex lies at or behind the eye's near plane,
// where the projection has no meaningful image.
std::optional<std::vector<QPoint>> faceImage(const gxObject& solid, const FaceRecord& face)
{
    const double nearZ = NearPlaneZ(solid.EyeDist, solid.ScreenDist);
    std::vector<QPointF> image;
    for (int32_t j = 0; j < face.Count; ++j) {
        const Point3D& v = solid.Vertices[face.Index[j]];
        if (!(v.z <= nearZ))
            return std::nullopt;
        QPointF pixel(v.x, v.y);
        solid.Project(pixel.rx(), pixel.ry(), v.z);
        image.push_back(pixel);
    }
    std::vector<QPoint> corners;
    for (const QPointF& p : ClipPolygon2D(image, DrawingBounds(solid.CanvasWidth, solid.CanvasHeight)))
        corners.emplace_back(int(p.x()), int(p.y()));
    return corners;
}

}

int32_t FaceUnder(const gxObject& solid, int32_t x, int32_t y)
{
    for (int32_t i = 0; i < solid.FaceCount; ++i) {
        const FaceRecord& face = solid.Faces[i];
        if (face.Visible != 1)
            continue;
        const std::optional<std::vector<QPoint>> image = faceImage(solid, face);
        if (image && PolygonContains(image->data(), int(image->size()), x, y))
            return i;
    }
    return -1;
}

int32_t gxObject::PickPoint(int32_t x, int32_t y)
{
    if (PickedCount >= PointsWanted())
        return 0;
    const int32_t before = PickedCount;
    const int32_t face = FaceUnder(*this, x, y);
    if (face >= 0)
        AddPickedPoint(x, y, face);
    return pickedAfter(before);
}

int32_t gxObject::PickRef(const PointRef& ref)
{
    if (PickedCount >= PointsWanted())
        return 0;
    const int32_t before = PickedCount;
    const PointRef place = Simplified(*this, ref);
    PickedRefs[PickedCount] = place;
    PickedPoints[PickedCount] = PointAt(place);
    PickedFaces[PickedCount] = FacesThrough(*this, place).front();
    ++PickedCount;
    return pickedAfter(before);
}

int32_t gxObject::pickedAfter(int32_t before)
{
    if (PickedCount == before)
        return 0;
    DrawPickedPoints();
    if (PlaneComplete())
        BuildSection();
    // A withdrawn third point may take the second with it: the click still added nothing.
    return std::max(PickedCount - before, 0);
}

// Puts the point where the line of sight through the pixel meets the face's plane, kept on the
// face. A line of sight that runs along the plane (a face seen edge-on) meets it nowhere in front
// of the eye, and the click adds nothing.
void gxObject::AddPickedPoint(int32_t x, int32_t y, int32_t face)
{
    if (PickedCount >= PointsWanted())
        return;
    const std::optional<Point3D> clicked = ClickedOnFace(*this, x, y, face);
    if (!clicked)
        return;
    const Point3D p = *clicked;
    PickedPoints[PickedCount] = p;
    PickedFaces[PickedCount] = face;
    PickedRefs[PickedCount] = {PointRef::Kind::Face, face, 0, p};
    ++PickedCount;
}

std::optional<Point3D> SightOnFace(const gxObject& solid, double x, double y, int32_t face)
{
    const FaceRecord& f = solid.Faces[face];
    const std::optional<Plane> plane = PlaneThroughPoints(
        solid.Vertices[f.Index[0]], solid.Vertices[f.Index[1]], solid.Vertices[f.Index[2]]);
    if (!plane)
        return std::nullopt;
    const QPointF onScreen = solid.Unproject(x, y);
    const double xs = onScreen.x(), ys = onScreen.y();
    const double toScreen = solid.ScreenDist - solid.EyeDist;
    const double slope = plane->a * xs + plane->b * ys + plane->c * toScreen;
    const double t = -(plane->c * solid.EyeDist + plane->d) / slope;
    const Point3D p{t * xs, t * ys, solid.EyeDist + t * toScreen};
    if (!(t > 0) || !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
        return std::nullopt;
    return p;
}

namespace {

QPointF nearestOnSegment(QPointF a, QPointF b, QPointF p)
{
    const QPointF d = b - a;
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0) : 0.0;
    return a + t * d;
}

double cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

// The point of the convex polygon's outline nearest to p, or none when p lies inside it.
std::optional<QPointF> outsideOf(const std::vector<QPointF>& polygon, QPointF p)
{
    const size_t n = polygon.size();
    bool left = false, right = false;
    for (size_t j = 0; j < n; ++j) {
        const double side = cross(polygon[(j + 1) % n] - polygon[j], p - polygon[j]);
        left = left || side > 0;
        right = right || side < 0;
    }
    if (!(left && right))
        return std::nullopt;
    QPointF best = polygon[0];
    for (size_t j = 0; j < n; ++j) {
        const QPointF q = nearestOnSegment(polygon[j], polygon[(j + 1) % n], p);
        if (QLineF(p, q).length() < QLineF(p, best).length())
            best = q;
    }
    return best;
}

}

// The face's image in whole pixels, which decides the face under a click, may reach a pixel
// beyond its exact image; on a thin face, or one seen almost edge-on, that pixel's line of sight
// meets the plane far from the face. The face's point nearest on the picture stays under the
// click, where the point of the face nearest in space might lie pixels away.
std::optional<Point3D> ClickedOnFace(const gxObject& solid, double x, double y, int32_t face)
{
    const FaceRecord& f = solid.Faces[face];
    const double nearZ = NearPlaneZ(solid.EyeDist, solid.ScreenDist);
    std::vector<QPointF> image;
    bool inFront = true;
    for (int32_t j = 0; j < f.Count; ++j) {
        const Point3D& v = solid.Vertices[f.Index[j]];
        QPointF pixel(v.x, v.y);
        solid.Project(pixel.rx(), pixel.ry(), v.z);
        image.push_back(pixel);
        inFront = inFront && v.z <= nearZ;
    }
    if (inFront)
        if (const std::optional<QPointF> edge = outsideOf(image, {x, y})) {
            x = edge->x();
            y = edge->y();
        }
    const std::optional<Point3D> sight = SightOnFace(solid, x, y, face);
    if (!sight)
        return std::nullopt;
    return NearestOnFace(solid, face, *sight);
}
