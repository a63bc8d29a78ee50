#include "solid/gxobject.h"
#include <cmath>

namespace {

constexpr double Pi = 3.141592654;

TransformMatrix axisRotation(int axis, double degrees)
{
    const double r = degrees * Pi / 180;
    const double c = std::cos(r), s = std::sin(r);
    TransformMatrix m;
    SetIdentity(m);
    // The two axes that turn, in the order that makes a positive angle counter-clockwise as seen
    // from the positive end of the axis of rotation.
    const int i = axis == 0 ? 1 : axis == 1 ? 2 : 0;
    const int j = axis == 0 ? 2 : axis == 1 ? 0 : 1;
    m.at(i, i) = c;
    m.at(i, j) = -s;
    m.at(j, i) = s;
    m.at(j, j) = c;
    return m;
}

}

void gxObject::Rotate(double ax, double ay, double az)
{
    const double angles[3] = {ax, ay, az};
    for (int axis = 0; axis < 3; ++axis)
        if (angles[axis] != 0)
            MultiplyMatrix(Pending, axisRotation(axis, angles[axis]));
}

void gxObject::SetScale(double sx, double sy, double sz)
{
    Pending.at(0, 0) = sx;
    Pending.at(1, 1) = sy;
    Pending.at(2, 2) = sz;
}

void gxObject::Move(double dx, double dy, double dz)
{
    Pending.at(0, 3) += dx;
    Pending.at(1, 3) += dy;
    Pending.at(2, 3) += dz;
}

void gxObject::Redraw()
{
    for (Point3D& p : Vertices)
        TransformPoint(Pending, p);
    // Points on vertices and edges follow them exactly; only a face point has its own place.
    for (int32_t i = 0; i < PickedCount; ++i) {
        if (PickedRefs[i].kind == PointRef::Kind::Face)
            TransformPoint(Pending, PickedRefs[i].point);
        PickedPoints[i] = PointAt(PickedRefs[i]);
    }
    for (PointRef& ref : PlaneReference)
        if (ref.kind == PointRef::Kind::Face)
            TransformPoint(Pending, ref.point);
    if (Moved)
        for (PointRef& ref : Moved->Picked)
            if (ref.kind == PointRef::Kind::Face)
                TransformPoint(Pending, ref.point);
    for (int32_t i = 0; i < SectionCount; ++i)
        TransformPoint(Pending, SectionPolygon[i]);
    for (Point3D& p : SectionPlanePoints)
        TransformPoint(Pending, p);
    PaintPicture();
    SetIdentity(Pending);
}

void gxObject::Project(double& x, double& y, double z) const
{
    const double xs = (EyeDist - ScreenDist) * x / (EyeDist - z);
    const double ys = (EyeDist - ScreenDist) * y / (EyeDist - z);
    x = (CanvasWidth / 2) + View.ShiftX + View.Zoom * CanvasWidth * xs / FitX;
    y = (CanvasHeight / 2) + View.ShiftY - View.Zoom * CanvasHeight * ys / FitY;
}

QPointF gxObject::Unproject(double x, double y) const
{
    return {(x - (CanvasWidth / 2) - View.ShiftX) * FitX / (View.Zoom * CanvasWidth),
            -(y - (CanvasHeight / 2) - View.ShiftY) * FitY / (View.Zoom * CanvasHeight)};
}

// A pixel p of the picture goes to at + factor (p - at); the centre of the area stays the
// origin of the shift.
void gxObject::ZoomPicture(double factor, double atX, double atY)
{
    const double zoom = View.Zoom * factor;
    if (!(zoom >= PictureView::SmallestZoom && zoom <= PictureView::LargestZoom))
        return;
    View.Zoom = zoom;
    View.ShiftX = factor * View.ShiftX + (1 - factor) * (atX - (CanvasWidth / 2));
    View.ShiftY = factor * View.ShiftY + (1 - factor) * (atY - (CanvasHeight / 2));
}
