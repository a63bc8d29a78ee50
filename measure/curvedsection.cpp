#include "measure/curvedsection.h"
#include "measure/sidecurve.h"
#include "section/vector3.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include <QCoreApplication>

namespace {

struct Facts {
    Q_DECLARE_TR_FUNCTIONS(Facts)
};

// The section's curve is found along this many rays from a point inside it: the area and axes
// come out within some millionths of the true ones, far below the three decimals shown, and in a
// millisecond or two, since the facts are worked out after every command. The rays would cut the
// corners where the curve meets a chord, so the perimeter is measured along the curve itself.
constexpr int Rays = 1024;
constexpr int Halvings = 60;
constexpr double Flat = RevolutionFlat;

Point3D unit(const Point3D& p)
{
    return (1 / Length(p)) * p;
}

// The boundary of the section, one point per ray from a point inside it.
std::vector<Point3D> boundaryOf(const Revolution& r, const Point3D& n, const Point3D& inside)
{
    const Point3D helper = std::abs(n.x) < 0.9 ? Point3D{1, 0, 0} : Point3D{0, 1, 0};
    const Point3D e1 = unit(Cross(n, helper)), e2 = Cross(n, e1);
    std::vector<Point3D> boundary;
    boundary.reserve(Rays);
    for (int k = 0; k < Rays; ++k) {
        const double angle = 2 * std::numbers::pi * k / Rays;
        const Point3D w = std::cos(angle) * e1 + std::sin(angle) * e2;
        double in = 0, out = 2 * r.size();
        for (int i = 0; i < Halvings; ++i) {
            const double mid = 0.5 * (in + out);
            (r.contains(inside + mid * w) ? in : out) = mid;
        }
        boundary.push_back(inside + in * w);
    }
    return boundary;
}

double areaOf(const std::vector<Point3D>& p)
{
    Point3D twice;
    for (size_t k = 0; k < p.size(); ++k)
        twice = twice + Cross(p[k] - p[0], p[(k + 1) % p.size()] - p[0]);
    return 0.5 * Length(twice);
}

double perimeterOf(const std::vector<Point3D>& p)
{
    double sum = 0;
    for (size_t k = 0; k < p.size(); ++k)
        sum += Length(p[(k + 1) % p.size()] - p[k]);
    return sum;
}

double widest(const std::vector<Point3D>& p)
{
    double most = 0;
    for (size_t i = 0; i < p.size(); ++i)
        for (size_t j = i + 1; j < p.size(); ++j)
            most = std::max(most, Length(p[j] - p[i]));
    return most;
}

double farthestFrom(const Chord& c, const std::vector<Point3D>& p)
{
    const Point3D d = c.to - c.from;
    double most = 0;
    for (const Point3D& q : p)
        most = std::max(most, Length(Cross(q - c.from, d)) / Length(d));
    return most;
}

// The parabola's vertex, where the plane meets the generator opposite the one it runs along:
// both lie in the plane through the axis and the plane's normal.
std::optional<Point3D> parabolaVertex(const Revolution& r, const Point3D& n, double d)
{
    const Point3D across = n - Dot(n, r.axis) * r.axis;
    if (Length(across) <= Flat || std::abs(r.r0 - r.r1) <= Flat * r.size())
        return std::nullopt;
    const Point3D apex = r.base + (r.height * r.r0 / (r.r0 - r.r1)) * r.axis;
    const Point3D u = unit(across);
    for (const double side : {1.0, -1.0}) {
        const Point3D rim = r.base + (side * r.r0) * u;
        const double atApex = Dot(n, apex) + d, atRim = Dot(n, rim) + d;
        if (std::abs(atApex - atRim) > Flat * r.size())
            return apex + (atApex / (atApex - atRim)) * (rim - apex);
    }
    return std::nullopt;
}

CurvedSection::Kind kindOf(const gxObject& solid, const Revolution& r, const Point3D& n, double d, bool cutOff)
{
    using Kind = CurvedSection::Kind;
    const double s = std::abs(Dot(n, r.axis));
    if (s >= 1 - Flat)
        return Kind::Circle;
    const double taper = r.r0 - r.r1;
    if (std::abs(taper) <= Flat * r.size())
        return s <= Flat ? Kind::Rectangle : cutOff ? Kind::EllipticSegment : Kind::Ellipse;
    // The apex of the whole cone, beyond the top of a truncated one.
    const Point3D apex = r.base + (r.height * r.r0 / taper) * r.axis;
    const double sinHalfAngle = std::abs(taper) / std::hypot(taper, r.height);
    if (std::abs(Dot(n, apex) + d) <= Flat * r.size() && s < sinHalfAngle - Flat)
        return solid.Kind == 1 ? Kind::Triangle : Kind::Trapezoid;
    if (s > sinHalfAngle + Flat)
        return cutOff ? Kind::EllipticSegment : Kind::Ellipse;
    return s >= sinHalfAngle - Flat ? Kind::ParabolicSegment : Kind::HyperbolicSegment;
}

}

QString CurvedSectionName(CurvedSection::Kind kind)
{
    switch (kind) {
    case CurvedSection::Kind::Circle: return Facts::tr("circle");
    case CurvedSection::Kind::Ellipse: return Facts::tr("ellipse");
    case CurvedSection::Kind::EllipticSegment: return Facts::tr("elliptic segment");
    case CurvedSection::Kind::ParabolicSegment: return Facts::tr("parabolic segment");
    case CurvedSection::Kind::HyperbolicSegment: return Facts::tr("hyperbolic segment");
    case CurvedSection::Kind::Triangle: return Facts::tr("triangle through the apex");
    case CurvedSection::Kind::Rectangle: return Facts::tr("rectangle along the axis");
    case CurvedSection::Kind::Trapezoid: return Facts::tr("trapezoid along the axis");
    }
    return {};
}

namespace {

// The true solid, the plane by its unit normal and offset, and the chords it cuts from the bases.
struct Cut {
    Revolution r;
    Point3D n;
    double d = 0;
    std::vector<Chord> chords;
};

Cut cutOf(const gxObject& solid, const Plane& plane)
{
    const double l = NormalLength(plane);
    Cut cut{RevolutionOf(solid), {plane.a / l, plane.b / l, plane.c / l}, plane.d / l, {}};
    for (const double z : {0.0, cut.r.height})
        if (const std::optional<Chord> chord = ChordAt(cut.r, cut.n, cut.d, z))
            cut.chords.push_back(*chord);
    return cut;
}

}

std::optional<CurvedSection::Kind> CurvedKindOf(const gxObject& solid, const Plane& plane)
{
    if (solid.Kind == 0 || solid.SectionCount < 3)
        return std::nullopt;
    return CutKindOf(solid, plane);
}

bool IsConic(CurvedSection::Kind kind)
{
    using Kind = CurvedSection::Kind;
    return kind == Kind::Ellipse || kind == Kind::EllipticSegment || kind == Kind::ParabolicSegment ||
           kind == Kind::HyperbolicSegment;
}

CurvedSection::Kind CutKindOf(const gxObject& solid, const Plane& plane)
{
    const Cut cut = cutOf(solid, plane);
    return kindOf(solid, cut.r, cut.n, cut.d, !cut.chords.empty());
}

std::optional<CurvedSection> CurvedSectionOf(const gxObject& solid, const Plane& plane)
{
    if (solid.Kind == 0 || solid.SectionCount < 3)
        return std::nullopt;
    const auto [r, n, d, chords] = cutOf(solid, plane);
    // The many-sided solid lies inside the true one, and so does the middle of its section.
    Point3D middle;
    for (int32_t k = 0; k < solid.SectionCount; ++k)
        middle = middle + solid.SectionPolygon[k];
    middle = (1.0 / solid.SectionCount) * middle;
    CurvedSection c;
    c.kind = kindOf(solid, r, n, d, !chords.empty());
    for (const Chord& chord : chords)
        c.chords.push_back(Length(chord.to - chord.from));
    using Kind = CurvedSection::Kind;
    if (c.kind == Kind::Triangle || c.kind == Kind::Rectangle || c.kind == Kind::Trapezoid) {
        c.corners = {chords[0].from, chords[0].to};
        if (chords.size() > 1)
            c.corners.insert(c.corners.end(), {chords[1].to, chords[1].from});
        else
            c.corners.push_back(r.base + r.height * r.axis);
        c.area = areaOf(c.corners);
        c.perimeter = perimeterOf(c.corners);
        return c;
    }
    const std::vector<Point3D> boundary = boundaryOf(r, n, middle);
    c.area = areaOf(boundary);
    c.perimeter = SideCurveLength(r, n, d);
    for (const double chord : c.chords)
        c.perimeter += chord;
    if (c.kind == Kind::Circle || c.kind == Kind::Ellipse) {
        c.semiMajor = 0.5 * widest(boundary);
        c.semiMinor = c.kind == Kind::Circle ? c.semiMajor : c.area / (std::numbers::pi * c.semiMajor);
    }
    if (chords.size() == 1)
        c.height = farthestFrom(chords[0], boundary);
    if (c.kind == Kind::ParabolicSegment && chords.size() == 1)
        if (const std::optional<Point3D> vertex = parabolaVertex(r, n, d)) {
            // Archimedes' quadrature: two thirds of the chord times the height, exact.
            const Point3D along = chords[0].to - chords[0].from;
            c.height = Length(Cross(*vertex - chords[0].from, along)) / Length(along);
            c.area = 2.0 / 3 * c.chords[0] * c.height;
        }
    return c;
}
