#include "platform/region.h"
#include "section/picking.h"
#include "section/plane.h"
#include "section/pointplace.h"
#include "solid/clipping.h"
#include "solid/gxobject.h"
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
    if (PickedCount >= 3)
        return 0;
    const int32_t before = PickedCount;
    const int32_t face = FaceUnder(*this, x, y);
    if (face >= 0)
        AddPickedPoint(x, y, face);
    return pickedAfter(before);
}

int32_t gxObject::PickRef(const PointRef& ref)
{
    if (PickedCount >= 3)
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
    if (PickedCount == 3)
        BuildSection();
    // A withdrawn third point may take the second with it: the click still added nothing.
    return std::max(PickedCount - before, 0);
}

// Puts the point where the line of sight through the pixel meets the face's plane. A line of sight
// that runs along the plane (a face seen edge-on) meets it nowhere in front of the eye, and the
// click adds nothing.
void gxObject::AddPickedPoint(int32_t x, int32_t y, int32_t face)
{
    if (PickedCount >= 3)
        return;
    const std::optional<Point3D> p = SightOnFace(*this, x, y, face);
    if (!p)
        return;
    PickedPoints[PickedCount] = *p;
    PickedFaces[PickedCount] = face;
    PickedRefs[PickedCount] = {PointRef::Kind::Face, face, 0, *p};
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
