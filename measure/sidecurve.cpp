#include "measure/sidecurve.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double Tolerance = 1e-13;
constexpr int DeepestSplit = 40;

// Each generator of the side meets a plane across it at one height, so the angle round the axis
// names the curve's points: at angle θ the generator runs through r0·u(θ) at the base, and
// z(θ) = -(r0·c(θ) + d0) / (na + k·c(θ)) with c(θ) = n·u(θ), na = n·axis, k the radius's slope.
class SideCurve {
public:
    SideCurve(const Revolution& r, const Point3D& n, double d) : r_(r)
    {
        const Point3D helper = std::abs(r.axis.x) < 0.9 ? Point3D{1, 0, 0} : Point3D{0, 1, 0};
        const Point3D e1 = (1 / Length(Cross(r.axis, helper))) * Cross(r.axis, helper);
        const Point3D e2 = Cross(r.axis, e1);
        n1_ = Dot(n, e1);
        n2_ = Dot(n, e2);
        na_ = Dot(n, r.axis);
        d0_ = Dot(n, r.base) + d;
        k_ = (r.r1 - r.r0) / r.height;
    }

    // The angles where the curve reaches the height z, or none where it never does.
    std::vector<double> anglesAtHeight(double z) const
    {
        const double rho = r_.radiusAt(z);
        return rho > 0 ? anglesWhere(-(d0_ + z * na_) / rho) : std::vector<double>{};
    }

    // The angles of the generators parallel to the plane, which never meet it.
    std::vector<double> anglesAlongThePlane() const
    {
        return k_ != 0 ? anglesWhere(-na_ / k_) : std::vector<double>{};
    }

    // Whether the generator at the angle meets the plane between the bases.
    bool onTheSide(double angle) const
    {
        const double below = na_ + k_ * c(angle);
        if (below == 0)
            return false;
        const double z = height(angle);
        return z >= 0 && z <= r_.height;
    }

    // |dP/dθ|: the height's change along the generator (of slope k) and the turn at radius ρ(z)
    // are at right angles.
    double speed(double angle) const
    {
        const double below = na_ + k_ * c(angle);
        const double dc = -std::sin(angle) * n1_ + std::cos(angle) * n2_;
        const double dz = -dc * (r_.r0 * na_ - k_ * d0_) / (below * below);
        const double rho = r_.radiusAt(height(angle));
        return std::sqrt(dz * dz * (1 + k_ * k_) + rho * rho);
    }

private:
    double c(double angle) const { return std::cos(angle) * n1_ + std::sin(angle) * n2_; }
    double height(double angle) const { return -(r_.r0 * c(angle) + d0_) / (na_ + k_ * c(angle)); }

    // The angles where c(θ) = value.
    std::vector<double> anglesWhere(double value) const
    {
        const double amplitude = std::hypot(n1_, n2_);
        if (amplitude == 0 || std::abs(value) >= amplitude)
            return {};
        const double phase = std::atan2(n2_, n1_), spread = std::acos(value / amplitude);
        return {phase - spread, phase + spread};
    }

    const Revolution& r_;
    double n1_ = 0, n2_ = 0, na_ = 0, d0_ = 0, k_ = 0;
};

double simpson(double a, double fa, double fm, double fb, double b)
{
    return (b - a) / 6 * (fa + 4 * fm + fb);
}

// Adaptive Simpson's rule, halving where the two halves disagree with the whole.
template <class F>
double integrate(const F& f, double a, double fa, double fm, double fb, double b, double whole, double tolerance, int depth)
{
    const double m = 0.5 * (a + b);
    const double flm = f(0.5 * (a + m)), frm = f(0.5 * (m + b));
    const double left = simpson(a, fa, flm, fm, m), right = simpson(m, fm, frm, fb, b);
    if (depth >= DeepestSplit || std::abs(left + right - whole) <= 15 * tolerance)
        return left + right + (left + right - whole) / 15;
    return integrate(f, a, fa, flm, fm, m, left, tolerance / 2, depth + 1) +
           integrate(f, m, fm, frm, fb, b, right, tolerance / 2, depth + 1);
}

template <class F>
double integrate(const F& f, double a, double b, double tolerance)
{
    const double fa = f(a), fm = f(0.5 * (a + b)), fb = f(b);
    return integrate(f, a, fa, fm, fb, b, simpson(a, fa, fm, fb, b), tolerance, 0);
}

double wrapped(double angle)
{
    const double turn = 2 * std::numbers::pi;
    return angle - turn * std::floor(angle / turn);
}

}

double SideCurveLength(const Revolution& r, const Point3D& n, double d)
{
    const SideCurve curve(r, n, d);
    // The curve leaves the side only at a base's rim, and runs off to infinity only along a
    // generator parallel to the plane: between these angles it is smooth and wholly on or off.
    std::vector<double> breaks{0, 2 * std::numbers::pi};
    for (const std::vector<double>& angles : {curve.anglesAtHeight(0), curve.anglesAtHeight(r.height), curve.anglesAlongThePlane()})
        for (const double angle : angles)
            breaks.push_back(wrapped(angle));
    std::ranges::sort(breaks);
    const auto speed = [&](double angle) { return curve.speed(angle); };
    const double tolerance = Tolerance * r.size();
    double length = 0;
    for (size_t j = 0; j + 1 < breaks.size(); ++j)
        if (breaks[j + 1] > breaks[j] && curve.onTheSide(0.5 * (breaks[j] + breaks[j + 1])))
            length += integrate(speed, breaks[j], breaks[j + 1], tolerance);
    return length;
}
