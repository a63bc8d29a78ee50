#include "catalogue/glyph.h"
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace {

constexpr double ScreenDistance = 4.0;
constexpr int Margin = 3;
// Enough of a turn to show a top face and two sides of a box.
constexpr double TiltX = 35, TurnY = -30;

// The extent of the solid's image in the projection plane, in model units, y up.
QRectF imageBounds(const gxObject& solid)
{
    const double k = solid.EyeDist - solid.ScreenDist;
    double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (const Point3D& p : solid.Vertices) {
        const double depth = solid.EyeDist - p.z;
        left = std::min(left, k * p.x / depth);
        right = std::max(right, k * p.x / depth);
        bottom = std::min(bottom, k * p.y / depth);
        top = std::max(top, k * p.y / depth);
    }
    return QRectF(QPointF(left, bottom), QPointF(right, top));
}

// Moves the solid so that the middle of its image lies near the centre of the picture.
void centreImage(gxObject& solid)
{
    const QPointF middle = imageBounds(solid).center();
    // A shift in depth 0 moves the image by k / EyeDist of itself; near enough for a thumbnail.
    const double toModel = solid.EyeDist / (solid.EyeDist - solid.ScreenDist);
    solid.Move(-middle.x() * toModel, -middle.y() * toModel, 0);
    solid.Redraw();
}

// The largest distance of the image from the centre of the projection plane, along x or y.
double imageReach(const gxObject& solid)
{
    const QRectF b = imageBounds(solid);
    return std::max({std::abs(b.left()), std::abs(b.right()), std::abs(b.top()), std::abs(b.bottom())});
}

}

QImage SolidGlyph(const CatalogueEntry& entry, qreal ratio)
{
    gxObject solid(entry.VertexTable, entry.VertexCount, entry.FaceList, entry.FaceCount);
    solid.SetKind(entry.Kind);
    solid.SetCamera(ScreenDistance, entry.EyeDistance);
    solid.SetVisiblePen(psSolid, clBlack, 1);
    solid.SetHiddenPen(psDash, clGray, 1);

    // Placed without a canvas, so nothing is painted until the fit is known.
    solid.SetScale(entry.Scale, entry.Scale, entry.Scale);
    solid.Rotate(TiltX, TurnY, 0);
    solid.Redraw();
    centreImage(solid);

    QImage image(QSize(SolidGlyphSize, SolidGlyphSize) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    TCanvas canvas(&image);
    const double fit = 2 * imageReach(solid) * SolidGlyphSize / (SolidGlyphSize - 2 * Margin);
    solid.SetCanvas(&canvas, SolidGlyphSize, SolidGlyphSize);
    solid.SetFit(fit, fit);
    solid.Redraw();
    canvas.release();
    return image;
}
