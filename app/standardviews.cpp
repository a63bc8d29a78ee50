#include "app/form1.h"
#include "app/paintbox.h"
#include "solid/clipping.h"
#include "solid/solidlist.h"
#include <algorithm>
#include <cmath>
#include <functional>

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

// The image of the centred vertices scaled by f and shifted across the view by (dx, dy); empty
// when a vertex would reach the eye.
QRectF imageBox(const gxObject& solid, const std::vector<Point3D>& centred, double f, double dx, double dy)
{
    const double nearZ = NearPlaneZ(solid.EyeDist, solid.ScreenDist);
    QRectF box;
    for (const Point3D& p : centred) {
        if (f * p.z >= nearZ)
            return {};
        double x = f * p.x + dx, y = f * p.y + dy;
        solid.Project(x, y, f * p.z);
        box |= QRectF(x, y, 1e-9, 1e-9);
    }
    return box;
}

// The value in [low, high] at which an increasing function reaches the target, by halving.
double solveIncreasing(const std::function<double(double)>& fn, double low, double high, double target)
{
    for (int step = 0; step < 60; ++step) {
        const double middle = (low + high) / 2;
        (fn(middle) > target ? high : low) = middle;
    }
    return low;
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

// The middle of the solid's bounding box goes to the axis of view at depth 0, and the solid is
// scaled there and shifted across the view until its image has the wanted larger side and its
// middle at the area's centre. In perspective the three interact a little (a solid near the eye
// grows faster than its scale, and its image leaves the centre as it is shifted), so they are
// solved one after the other, by halving, a few times over.
void TForm1::Fit1Click()
{
    if (!CurrentSolid)
        return;
    gxObject& solid = *CurrentSolid;
    Point3D low = solid.Vertices.front(), high = low;
    for (const Point3D& p : solid.Vertices) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    const Point3D middle{(low.x + high.x) / 2, (low.y + high.y) / 2, (low.z + high.z) / 2};
    std::vector<Point3D> centred;
    double nearest = 0;
    for (const Point3D& p : solid.Vertices) {
        centred.push_back({p.x - middle.x, p.y - middle.y, p.z - middle.z});
        nearest = std::max(nearest, centred.back().z);
    }
    const double wanted = FitShare * std::min(solid.CanvasWidth, solid.CanvasHeight);
    if (nearest <= 0 || wanted <= 0)
        return;
    const double largest = NearPlaneZ(solid.EyeDist, solid.ScreenDist) / nearest;
    const double reach = 1e3 * std::max(solid.FitX, solid.FitY);
    double f = 0, dx = 0, dy = 0;
    const auto box = [&] { return imageBox(solid, centred, f, dx, dy); };
    for (int round = 0; round < 4; ++round) {
        f = solveIncreasing([&](double v) {
            f = v;
            const QRectF b = box();
            return b.isNull() ? INFINITY : std::max(b.width(), b.height());
        }, 0, largest, wanted);
        dx = solveIncreasing([&](double v) { dx = v; return box().center().x(); }, -reach, reach,
                             solid.CanvasWidth / 2.0);
        dy = solveIncreasing([&](double v) { dy = v; return -box().center().y(); }, -reach, reach,
                             -solid.CanvasHeight / 2.0);
    }
    const Matrix3 scale = {{{f, 0, 0}, {0, f, 0}, {0, 0, f}}};
    transformAbout(solid, scale, middle, {dx, dy, 0});
}
