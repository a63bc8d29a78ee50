#include "platform/region.h"
#include "section/plane.h"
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

// The first visible face whose image holds the pixel, or -1.
int32_t faceUnder(const gxObject& solid, int32_t x, int32_t y)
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

}

int32_t gxObject::PickPoint(int32_t x, int32_t y)
{
    if (PickedCount >= 3)
        return 0;
    const int32_t before = PickedCount;
    const int32_t face = faceUnder(*this, x, y);
    if (face >= 0)
        AddPickedPoint(x, y, face);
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
    const FaceRecord& f = Faces[face];
    const std::optional<Plane> plane =
        PlaneThroughPoints(Vertices[f.Index[0]], Vertices[f.Index[1]], Vertices[f.Index[2]]);
    if (!plane)
        return;
    const double xs = (double(x) - CanvasWidth / 2) / (double(CanvasWidth) / FitX);
    const double ys = -(double(y) - CanvasHeight / 2) / (double(CanvasHeight) / FitY);
    const double toScreen = ScreenDist - EyeDist;
    const double slope = plane->a * xs + plane->b * ys + plane->c * toScreen;
    const double t = -(plane->c * EyeDist + plane->d) / slope;
    const Point3D p{t * xs, t * ys, EyeDist + t * toScreen};
    if (!(t > 0) || !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
        return;
    PickedPoints[PickedCount] = p;
    PickedFaces[PickedCount] = face;
    ++PickedCount;
}
