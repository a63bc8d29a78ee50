#include "section/truesection.h"
#include "section/plane.h"
#include "section/revolution.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The outline starts as this many rays from a point inside the section, and each stretch between
// two is halved while the curve strays from the straight line between its ends by more than the
// solid's curve stray, up to the deepest halving. A picture the user enlarges is looked at
// closely, and its curve keeps as much closer to its chords as it is enlarged (down to the finest
// stray), so that its points come no farther apart than a degree or two of its turn.
constexpr int Rays = 12;
constexpr int DeepestHalving = 12;

enum class Surface { Lateral, Base, Top };

struct Hit {
    Point3D at;
    Surface surface;
};

// The plane's section of the true solid seen from a point inside it: each direction in the plane
// leads to one point of the outline.
class Section {
public:
    Section(const gxObject& solid, const Revolution& r, const Plane& plane) : solid_(solid), r_(r)
    {
        const double l = NormalLength(plane);
        n_ = {plane.a / l, plane.b / l, plane.c / l};
        d_ = plane.d / l;
        // The drawn solid lies inside the true one, and so does the middle of its section.
        Point3D middle;
        for (int32_t k = 0; k < solid.SectionCount; ++k)
            middle = middle + solid.SectionPolygon[k];
        middle = (1.0 / solid.SectionCount) * middle;
        inside_ = middle - (Dot(n_, middle) + d_) * n_;
        const Point3D helper = std::abs(n_.x) < 0.9 ? Point3D{1, 0, 0} : Point3D{0, 1, 0};
        const Point3D e1 = Cross(n_, helper);
        e1_ = (1 / Length(e1)) * e1;
        e2_ = Cross(n_, e1_);
    }

    // The direction, as an angle in the plane, from the inside point to p.
    double angleOf(const Point3D& p) const
    {
        const Point3D q = p - inside_;
        return std::atan2(Dot(q, e2_), Dot(q, e1_));
    }

    // The corners: where the plane's chords of the bases end, and the apex where it holds it.
    std::vector<double> cornerAngles() const
    {
        std::vector<double> angles;
        for (const double z : {0.0, r_.height})
            if (const std::optional<Chord> chord = ChordAt(r_, n_, d_, z))
                angles.insert(angles.end(), {angleOf(chord->from), angleOf(chord->to)});
        const Point3D apex = r_.onAxis(1);
        if (solid_.Kind == 1 && std::abs(Dot(n_, apex) + d_) <= RevolutionFlat * r_.size())
            angles.push_back(angleOf(apex));
        return angles;
    }

    Hit hit(double angle) const
    {
        const Point3D w = std::cos(angle) * e1_ + std::sin(angle) * e2_;
        Hit best{inside_, Surface::Lateral};
        double nearest = INFINITY;
        const auto offer = [&](double lambda, Surface surface) {
            if (lambda > 0 && lambda < nearest) {
                nearest = lambda;
                best.surface = surface;
            }
        };
        const Point3D q = inside_ - r_.base;
        const double z0 = Dot(q, r_.axis), dz = Dot(w, r_.axis);
        if (dz != 0) {
            offer(-z0 / dz, Surface::Base);
            offer((r_.height - z0) / dz, Surface::Top);
        }
        // |Q + lambda W| = rho0 + k lambda, with rho the radius at the height reached.
        const Point3D Q = q - z0 * r_.axis, W = w - dz * r_.axis;
        const double taper = (r_.r1 - r_.r0) / r_.height;
        const double rho0 = r_.radiusAt(z0), k = taper * dz;
        const double a = Dot(W, W) - k * k, b = Dot(Q, W) - rho0 * k, c = Dot(Q, Q) - rho0 * rho0;
        const double disc = b * b - a * c;
        if (disc >= 0 && a != 0)
            for (const double root : {(-b - std::sqrt(disc)) / a, (-b + std::sqrt(disc)) / a})
                if (rho0 + k * root >= 0)
                    offer(root, Surface::Lateral);
        best.at = inside_ + nearest * w;
        // Where a base's chord meets the curve both surfaces are hit at once: the point is the
        // base's, whichever came first by a rounding.
        const double z = Dot(best.at - r_.base, r_.axis);
        if (std::abs(z) <= RevolutionFlat * r_.size())
            best.surface = Surface::Base;
        else if (solid_.Kind == 2 && std::abs(z - r_.height) <= RevolutionFlat * r_.size())
            best.surface = Surface::Top;
        return best;
    }

    // Whether the solid hides the point from the eye: a point of a base as that base is, a point
    // of the lateral surface where the surface faces away.
    bool hidden(const Hit& h) const
    {
        if (h.surface != Surface::Lateral)
            return !solid_.Faces[h.surface == Surface::Base ? BaseFace : TopFace].Visible;
        const Point3D q = h.at - r_.base;
        const Point3D radial = q - Dot(q, r_.axis) * r_.axis;
        const Point3D normal = r_.height * radial + (r_.r0 - r_.r1) * Length(radial) * r_.axis;
        const Point3D eye{0, 0, solid_.EyeDist};
        return Dot(eye - h.at, normal) < 0;
    }

    // The pixel to a 1024th: far finer than the painter resolves, and coarse enough that the same
    // section a rounding away (as a lesson brings it back) paints the same pixels.
    OutlinePoint pointAt(double angle) const
    {
        const Hit h = hit(angle);
        QPointF pixel(h.at.x, h.at.y);
        solid_.Project(pixel.rx(), pixel.ry(), h.at.z);
        const auto fine = [](double v) {
            return std::abs(v) < 1e12 ? double(int64_t(v * 1024 + (v < 0 ? -0.5 : 0.5))) / 1024 : v;
        };
        return {h.at, {fine(pixel.x()), fine(pixel.y())}, hidden(h)};
    }

private:
    const gxObject& solid_;
    const Revolution& r_;
    Point3D n_, inside_, e1_, e2_;
    double d_ = 0;
};

// Whether the arc from a through b to c strays from the chord ac by more than the stray: an arc
// that turns by an angle t over a chord of length l strays from it by about l t / 8, and it turns
// at b by about half of t, wherever along the arc b lies.
bool strays(QPointF a, QPointF b, QPointF c, double stray)
{
    const QPointF u = b - a, v = c - b, chord = c - a;
    const double sine = std::abs(u.x() * v.y() - u.y() * v.x());
    const double lengths = std::sqrt(QPointF::dotProduct(u, u) * QPointF::dotProduct(v, v));
    return std::sqrt(QPointF::dotProduct(chord, chord)) * sine > 4 * stray * lengths;
}

// Adds the points after from, up to and without to, halving the stretch while it bends.
void refine(const Section& s, double a0, const OutlinePoint& from, double a1, const OutlinePoint& to, double stray,
            int depth, std::vector<OutlinePoint>& out)
{
    const double am = 0.5 * (a0 + a1);
    const OutlinePoint middle = s.pointAt(am);
    if (depth < DeepestHalving && strays(from.pixel, middle.pixel, to.pixel, stray)) {
        refine(s, a0, from, am, middle, stray, depth + 1, out);
        out.push_back(middle);
        refine(s, am, middle, a1, to, stray, depth + 1, out);
    }
}

}

std::vector<OutlinePoint> TrueSectionOutline(const gxObject& solid)
{
    std::vector<OutlinePoint> outline;
    if (solid.Kind == 0 || solid.SectionCount < 3)
        return outline;
    const std::optional<Plane> plane =
        PlaneThroughPoints(solid.SectionPlanePoints[0], solid.SectionPlanePoints[1], solid.SectionPlanePoints[2]);
    if (!plane)
        return outline;
    const Revolution r = RevolutionOf(solid);
    const Section section(solid, r, *plane);
    std::vector<double> angles = section.cornerAngles();
    for (int k = 0; k < Rays; ++k)
        angles.push_back(-std::numbers::pi + 2 * std::numbers::pi * k / Rays);
    std::ranges::sort(angles);
    angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
    angles.push_back(angles.front() + 2 * std::numbers::pi);
    const double stray = std::max(solid.CurveStray / std::max(solid.View.Zoom, 1.0), FinestCurveStray);
    OutlinePoint previous = section.pointAt(angles[0]);
    for (size_t k = 1; k < angles.size(); ++k) {
        const OutlinePoint next = section.pointAt(angles[k]);
        outline.push_back(previous);
        refine(section, angles[k - 1], previous, angles[k], next, stray, 0, outline);
        previous = next;
    }
    return outline;
}
