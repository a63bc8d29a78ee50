#include "lesson/placement.h"
#include <QtGlobal>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using Vector3 = std::array<double, 3>;
using Matrix3 = std::array<Vector3, 3>;

Point3D centroid(std::span<const Point3D> points)
{
    Point3D c;
    for (const Point3D& p : points) {
        c.x += p.x;
        c.y += p.y;
        c.z += p.z;
    }
    const double n = double(points.size());
    return {c.x / n, c.y / n, c.z / n};
}

Vector3 minus(const Point3D& p, const Point3D& q)
{
    return {p.x - q.x, p.y - q.y, p.z - q.z};
}

// Solves g x = b for the three right-hand sides in the columns of b; Gaussian elimination with
// partial pivoting. False when g is singular to working precision.
bool solve(Matrix3 g, Matrix3& b)
{
    double scale = 0;
    for (const Vector3& row : g)
        for (double v : row)
            scale = std::max(scale, std::abs(v));
    for (int col = 0; col < 3; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 3; ++r)
            if (std::abs(g[r][col]) > std::abs(g[pivot][col]))
                pivot = r;
        if (!(std::abs(g[pivot][col]) > 1e-12 * scale))
            return false;
        std::swap(g[col], g[pivot]);
        std::swap(b[col], b[pivot]);
        for (int r = 0; r < 3; ++r) {
            if (r == col)
                continue;
            const double f = g[r][col] / g[col][col];
            for (int c = 0; c < 3; ++c) {
                g[r][c] -= f * g[col][c];
                b[r][c] -= f * b[col][c];
            }
        }
    }
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            b[r][c] /= g[r][r];
    return true;
}

// One least-squares fit about the centroids, which keeps the normal equations well conditioned.
std::optional<Placement> fitOnce(std::span<const Point3D> from, std::span<const Point3D> to)
{
    const Point3D cf = centroid(from), ct = centroid(to);
    Matrix3 g{}, rhs{};
    for (size_t i = 0; i < from.size(); ++i) {
        const Vector3 f = minus(from[i], cf), t = minus(to[i], ct);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                g[r][c] += f[r] * f[c];
                rhs[r][c] += f[r] * t[c];
            }
    }
    // rhs becomes the transpose of the linear part.
    if (!solve(g, rhs))
        return std::nullopt;
    Placement p;
    const double cfv[3] = {cf.x, cf.y, cf.z}, ctv[3] = {ct.x, ct.y, ct.z};
    for (int r = 0; r < 3; ++r) {
        double t = ctv[r];
        for (int c = 0; c < 3; ++c) {
            p.m[4 * r + c] = rhs[c][r];
            t -= rhs[c][r] * cfv[c];
        }
        p.m[4 * r + 3] = t;
    }
    return p;
}

}

Point3D Placement::apply(const Point3D& p) const
{
    return {m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
            m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]};
}

double Placement::determinant() const
{
    return m[0] * (m[5] * m[10] - m[6] * m[9]) - m[1] * (m[4] * m[10] - m[6] * m[8]) +
           m[2] * (m[4] * m[9] - m[5] * m[8]);
}

const char* PlacementFault(const Placement& place, double usualScale)
{
    // Against the usual scale; the catalogue's lie between 1 and 3, and nothing the window does
    // changes them.
    constexpr double MinScale = 1e-2, MaxScale = 1e2;
    // The rounding of many turns leaves the columns this far from square and equal, relatively.
    constexpr double Squareness = 1e-6;
    Placement relative = place;
    for (double& v : relative.m)
        v /= usualScale;
    const double det = relative.determinant();
    if (!(std::abs(det) > 1e-9))
        return QT_TRANSLATE_NOOP("Lessons", "its placement flattens the solid");
    if (det < 0)
        return QT_TRANSLATE_NOOP("Lessons", "its placement mirrors the solid");
    const double scale = std::cbrt(det);
    if (!(scale >= MinScale && scale <= MaxScale))
        return QT_TRANSLATE_NOOP("Lessons", "its placement scales the solid by less than 1/100 or more than 100");
    const auto column = [&](int c) { return Point3D{relative.m[c], relative.m[4 + c], relative.m[8 + c]}; };
    for (int a = 0; a < 3; ++a)
        for (int b = a; b < 3; ++b) {
            const Point3D u = column(a), v = column(b);
            const double product = (u.x * v.x + u.y * v.y + u.z * v.z) / (scale * scale);
            if (!(std::abs(product - (a == b ? 1 : 0)) <= Squareness))
                return QT_TRANSLATE_NOOP("Lessons", "its placement stretches or shears the solid: it is not a turn and one scale");
        }
    return nullptr;
}

// A second fit of what the first leaves over refines the map to the last bits of the doubles.
std::optional<Placement> FitPlacement(std::span<const Point3D> from, std::span<const Point3D> to)
{
    if (from.size() != to.size() || from.size() < 4)
        return std::nullopt;
    std::optional<Placement> first = fitOnce(from, to);
    if (!first)
        return std::nullopt;
    std::vector<Point3D> rest(to.begin(), to.end());
    for (size_t i = 0; i < rest.size(); ++i) {
        const Point3D q = first->apply(from[i]);
        rest[i] = {rest[i].x - q.x, rest[i].y - q.y, rest[i].z - q.z};
    }
    const std::optional<Placement> correction = fitOnce(from, rest);
    for (int i = 0; i < 12; ++i)
        first->m[i] += correction->m[i];
    return first;
}
