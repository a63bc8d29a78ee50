#include "app/form1.h"
#include "app/paintbox.h"
#include "solid/clipping.h"
#include "solid/solidlist.h"
#include <algorithm>
#include <cmath>

namespace {

using Matrix3 = std::array<std::array<double, 3>, 3>;

constexpr double Pi = 3.141592654;
// The textbook's oblique view: turned to show the right side, then tipped toward the viewer to
// show the top, so that three faces of a box are seen and its vertical edges stay vertical.
constexpr double StandardTiltX = 20, StandardTurnY = -30;
// Fit fills this share of the area's shorter side.
constexpr double FitShare = 0.8;

Matrix3 product(const Matrix3& a, const Matrix3& b)
{
    Matrix3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                r[i][j] += a[i][k] * b[k][j];
    return r;
}

double determinant(const Matrix3& m)
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

Matrix3 inverse(const Matrix3& m)
{
    const double d = determinant(m);
    Matrix3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int a = (j + 1) % 3, b = (j + 2) % 3, c = (i + 1) % 3, e = (i + 2) % 3;
            r[i][j] = (m[a][c] * m[b][e] - m[a][e] * m[b][c]) / d;
        }
    return r;
}

Matrix3 rotation(int axis, double degrees)
{
    const double c = std::cos(degrees * Pi / 180), s = std::sin(degrees * Pi / 180);
    const int i = (axis + 1) % 3, j = (axis + 2) % 3;
    Matrix3 m{};
    m[axis][axis] = 1;
    m[i][i] = m[j][j] = c;
    m[i][j] = -s;
    m[j][i] = s;
    return m;
}

Point3D centroid(const std::vector<Point3D>& points)
{
    Point3D c;
    for (const Point3D& p : points)
        c = {c.x + p.x, c.y + p.y, c.z + p.z};
    const double n = double(points.size());
    return {c.x / n, c.y / n, c.z / n};
}

// Sum over the points of (a - ca)(b - cb)^T.
Matrix3 covariance(const std::vector<Point3D>& a, const std::vector<Point3D>& b)
{
    const Point3D ca = centroid(a), cb = centroid(b);
    Matrix3 m{};
    for (size_t n = 0; n < a.size(); ++n) {
        const double u[3] = {a[n].x - ca.x, a[n].y - ca.y, a[n].z - ca.z};
        const double v[3] = {b[n].x - cb.x, b[n].y - cb.y, b[n].z - cb.z};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                m[i][j] += u[i] * v[j];
    }
    return m;
}

// Sets the solid's pending transform to p -> m (p - centre) + to, and redraws it.
void transformAbout(gxObject& solid, const Matrix3& m, const Point3D& centre, const Point3D& to)
{
    const double c[3] = {centre.x, centre.y, centre.z}, t[3] = {to.x, to.y, to.z};
    SetIdentity(solid.Pending);
    for (int i = 0; i < 3; ++i) {
        double shift = t[i];
        for (int j = 0; j < 3; ++j) {
            solid.Pending.at(i, j) = m[i][j];
            shift -= m[i][j] * c[j];
        }
        solid.Pending.at(i, 3) = shift;
    }
    solid.Redraw();
}

}

void TForm1::rememberLoadedPose()
{
    loadedPose_ = CurrentSolid->Vertices;
    for (Point3D& p : loadedPose_)
        TransformPoint(CurrentSolid->Pending, p);
}

// The current vertices are a turn, a uniform scale and a shift of the loaded ones (up to rounding);
// the turn and scale are recovered by least squares, and the solid is given the wanted turn
// relative to its loaded orientation instead, keeping its size and the place of its middle.
void TForm1::turnFromLoadedPose(double tiltX, double turnY)
{
    if (!CurrentSolid || loadedPose_.size() != CurrentSolid->Vertices.size())
        return;
    const std::vector<Point3D>& now = CurrentSolid->Vertices;
    const Matrix3 scaledTurn = product(covariance(now, loadedPose_), inverse(covariance(loadedPose_, loadedPose_)));
    const double scale = std::cbrt(determinant(scaledTurn));
    Matrix3 target = product(rotation(0, tiltX), rotation(1, turnY));
    for (auto& row : target)
        for (double& v : row)
            v *= scale;
    const Point3D middle = centroid(now);
    transformAbout(*CurrentSolid, product(target, inverse(scaledTurn)), middle, middle);
}

void TForm1::Standardview1Click() { turnFromLoadedPose(StandardTiltX, StandardTurnY); }
void TForm1::Frontview1Click() { turnFromLoadedPose(0, 0); }

// Fit enlarges and shifts the picture, never the solid: the solid's box on the screen goes to the
// area's centre with the wanted larger side, and the perspective stays as it was. Vertices behind
// the eye have no picture and are left out.
void TForm1::Fit1Click()
{
    if (!CurrentSolid)
        return;
    gxObject& solid = *CurrentSolid;
    const double nearZ = NearPlaneZ(solid.EyeDist, solid.ScreenDist);
    double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (const Point3D& p : solid.Vertices) {
        if (!(p.z < nearZ))
            continue;
        double x = p.x, y = p.y;
        solid.Project(x, y, p.z);
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    const double larger = std::max(right - left, bottom - top);
    const double wanted = FitShare * std::min(solid.CanvasWidth, solid.CanvasHeight);
    const double zoom = solid.View.Zoom * wanted / larger;
    if (!(zoom >= PictureView::SmallestZoom && zoom <= PictureView::LargestZoom))
        return;
    const double middleX = (left + right) / 2, middleY = (top + bottom) / 2;
    solid.ZoomPicture(wanted / larger, middleX, middleY);
    solid.View.ShiftX += solid.CanvasWidth / 2 - middleX;
    solid.View.ShiftY += solid.CanvasHeight / 2 - middleY;
    solid.PaintPicture();
}
