/*
 * Answers the measures a problem asks about named points. MeasureGiven builds one Measurer for the
 * solid, and it resolves each name to a Place: vertices first, then picked points. A Place holds
 * the drawn position and, where the solid has a frame, exact coordinates. Each request takes its
 * decimal value from drawn positions and adds a radical through the frame's Gram form when every
 * point involved is exact. Results are appended to one MeasuredGiven as text lines and as segments
 * to draw. A bad request throws GivenMeasureError, which abandons all the requests.
 */
#include "measure/givenmeasures.h"
#include "construction/planemotion.h"
#include "exact/framegeometry.h"
#include "measure/exactfacts.h"
#include "measure/sectionfacts.h"
#include "names/labels.h"
#include "names/pointnames.h"
#include "section/vector3.h"
#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>
#include <numbers>

namespace {

// Gives tr() a translation context for this file's strings.
struct GivenMeasure {
    Q_DECLARE_TR_FUNCTIONS(GivenMeasure)
};

// Lines closer to parallel than this (the sine of their angle) are parallel: far above the
// rounding of a turned solid, far below any angle between lines through its named points.
constexpr double Parallel = 1e-9;

QString number(double v)
{
    return QString::number(v, 'f', 3);
}

double degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

// Exact is empty when the solid has no frame or a picked point has no exact coordinates.
struct Place {
    QString Name;
    Point3D At;
    std::optional<Coords> Exact;
};

struct Line {
    QString Name;
    Place From, To;
};

// The measures of one solid as it stands, exact where its frame and the points allow.
class Measurer {
public:
    // u_ is a space and the unit name's first letter (" a" for "a = AB"), and it is empty for a
    // solid measured in its own lengths. The frame, exact section and plane are found once here,
    // and each may be empty.
    explicit Measurer(const gxObject& solid) : solid_(solid)
    {
        const auto [unit, unitName] = UnitOf(solid);
        unit_ = unit;
        u_ = unitName.isEmpty() ? QString() : " " + unitName.left(1);
        frame_ = FrameOf(solid, unit);
        section_ = ExactSectionOf(solid, unit);
        plane_ = CuttingPlane(solid);
    }

    void distance(const QString& text, MeasuredGiven& out) const
    {
        const QStringList names = PointNamesIn(text);
        if (names.size() != 1)
            throw GivenMeasureError(GivenMeasure::tr("a distance is measured from one point, such as C1, not \"%1\"").arg(text));
        const Place p = place(names[0]);
        const Plane& plane = needPlane();
        // The plane's value at the point; its size divided by unit_ is the shown distance. For
        // example, a value of -2.5 with unit_ 0.5 reads 5.000.
        const double value = PlaneValue(plane, p.At);
        std::optional<Radical> exact;
        if (section_ && p.Exact)
            exact = exactly([&] { return DistanceToPlane(section_->Frame.G, section_->Plane, *p.Exact); });
        out.Lines << GivenMeasure::tr("Distance from %1 to the plane: %2%3")
                         .arg(p.Name, WithExact(exact, number(std::abs(value) / unit_), u_), u_);
        out.Drawn.push_back({p.At, p.At - value * Point3D{plane.a, plane.b, plane.c}});
    }

    void angle(const QString& text, MeasuredGiven& out) const
    {
        const Line l = line(text);
        const Plane& plane = needPlane();
        const Point3D d = l.To.At - l.From.At;
        // The sine of the line's angle with the plane is |d·n| / |d|. It is clamped to 1 below so
        // that rounding just above 1 cannot make asin fail.
        const double sine = std::abs(Dot(d, {plane.a, plane.b, plane.c})) / Length(d);
        std::optional<Radical> exact;
        if (section_ && l.From.Exact && l.To.Exact)
            exact = exactly([&] { return SineToPlane(section_->Frame.G, section_->Plane, Minus(*l.To.Exact, *l.From.Exact)); });
        out.Lines << GivenMeasure::tr("Angle between %1 and the plane: %2")
                         .arg(l.Name, AngleWithExact(exact, degrees(std::asin(std::min(sine, 1.0))), "arcsin"));
    }

    void pair(const QString& text, MeasuredGiven& out) const
    {
        const QStringList names = PointNamesIn(text);
        if (names.size() != 4)
            throw GivenMeasureError(GivenMeasure::tr("two lines are given by four points, such as AB1,BC1, not \"%1\"").arg(text));
        // Each pair of names is joined and parsed again by line(); "A" and "B1" join to "AB1",
        // which parses back to A and B1.
        const Line l1 = line(names[0] + names[1]), l2 = line(names[2] + names[3]);
        const Point3D d = l1.To.At - l1.From.At, e = l2.To.At - l2.From.At, w = l2.From.At - l1.From.At;
        const Point3D across = Cross(d, e);
        // The lines count as parallel when the sine of their angle is at most 1e-9, because det
        // below then nears zero.
        const bool parallel = Length(across) <= Parallel * Length(d) * Length(e);
        // The feet of the common perpendicular; for parallel lines, from the second line's first
        // point.
        const double dd = Dot(d, d), de = Dot(d, e), ee = Dot(e, e), wd = Dot(w, d), we = Dot(w, e);
        // s and t give the closest points l1.From + s·d and l2.From + t·e; det = |d×e|² is zero
        // for parallel lines. Those take t = 0 and project l2.From onto the first line. With d =
        // (1,0,0), e = (0,1,0) and w = (0,0,2), det = 1 and s = t = 0, so the distance is 2.
        const double det = dd * ee - de * de;
        const double s = parallel ? wd / dd : (wd * ee - de * we) / det;
        const double t = parallel ? 0 : (de * wd - dd * we) / det;
        const Point3D onFirst = l1.From.At + s * d, onSecond = l2.From.At + t * e;
        std::optional<Radical> exactDistance, exactCosine;
        if (frame_ && l1.From.Exact && l1.To.Exact && l2.From.Exact && l2.To.Exact) {
            const Coords along1 = Minus(*l1.To.Exact, *l1.From.Exact), along2 = Minus(*l2.To.Exact, *l2.From.Exact);
            exactCosine = exactly([&] { return CosineBetweenLines(frame_->G, along1, along2); });
            // Parallel lines get an exact cosine but no exact distance.
            if (!parallel)
                exactDistance = exactly([&] {
                    return PerpendicularOf(frame_->G, *l1.From.Exact, along1, *l2.From.Exact, along2).value().Distance;
                });
        }
        out.Lines << GivenMeasure::tr("Distance between %1 and %2: %3%4")
                         .arg(l1.Name, l2.Name, WithExact(exactDistance, number(Length(onSecond - onFirst) / unit_), u_), u_);
        // The absolute value keeps the angle between lines within 0° to 90°, and the clamp keeps
        // acos defined.
        const double cosine = std::abs(de) / std::sqrt(dd * ee);
        out.Lines << GivenMeasure::tr("Angle between %1 and %2: %3")
                         .arg(l1.Name, l2.Name, AngleWithExact(exactCosine, degrees(std::acos(std::min(cosine, 1.0)))));
        out.Drawn.push_back({onFirst, onSecond});
    }

private:
    // Turns a NoExactForm thrown while measuring into none, so only that measure falls back to its
    // decimal.
    template <class F>
    static std::optional<Radical> exactly(F measure)
    {
        try {
            return measure();
        } catch (const NoExactForm&) {
            return std::nullopt;
        }
    }

    const Plane& needPlane() const
    {
        if (!plane_)
            throw GivenMeasureError(GivenMeasure::tr("a measure to the plane needs a section: pick three points first"));
        return *plane_;
    }

    // A vertex name wins over a picked point of the same name. A picked point's exact coordinates
    // come from its reference and may be absent.
    Place place(const QString& name) const
    {
        for (int32_t v = 0; v < solid_.VertexCount; ++v)
            if (VertexName(solid_, v) == name)
                return {name, solid_.Vertices[v], frame_ ? std::optional(frame_->Vertices[v]) : std::nullopt};
        const QStringList picked = PickedNames(solid_);
        for (int32_t k = 0; k < solid_.PickedCount; ++k)
            if (picked[k] == name)
                return {name, solid_.PickedPoints[k],
                        frame_ ? CoordsOf(*frame_, solid_, solid_.PickedRefs[k]) : std::nullopt};
        throw GivenMeasureError(GivenMeasure::tr("no point is named %1").arg(name));
    }

    Line line(const QString& text) const
    {
        const QStringList names = PointNamesIn(text);
        if (names.size() != 2)
            throw GivenMeasureError(GivenMeasure::tr("a line is given by two points, such as AC1, not \"%1\"").arg(text));
        const Place from = place(names[0]), to = place(names[1]);
        // Two points closer than Parallel·unit_ give no direction, and the later divisions by the
        // direction's length would be by zero.
        if (Length(to.At - from.At) <= Parallel * unit_)
            throw GivenMeasureError(GivenMeasure::tr("the points of the line %1 are one point").arg(names.join("")));
        return {names.join(""), from, to};
    }

    // The Measurer only refers to the solid, so it must not outlive it; MeasureGiven keeps it
    // local.
    const gxObject& solid_;
    double unit_ = 1;
    QString u_;
    std::optional<SolidFrame> frame_;
    std::optional<ExactSection> section_;
    std::optional<Plane> plane_;
};

}

QStringList PointNamesIn(const QString& text)
{
    // A name is "#" with digits, or one capital letter with any trailing digits. "A1B" gives A1
    // and B, and commas, spaces and lower case are skipped, so "AB1,BC1" gives four names.
    static const QRegularExpression name(R"(#\d+|[A-Z]\d*)");
    QStringList names;
    for (const QRegularExpressionMatch& m : name.globalMatch(text))
        names << m.captured();
    return names;
}

MeasuredGiven MeasureGiven(const gxObject& solid, const GivenMeasures& asked)
{
    // Requests run as distances, then lines, then pairs. A throw in any of them ends the call, so
    // the caller gets none of the results.
    const Measurer measurer(solid);
    MeasuredGiven out;
    for (const QString& point : asked.Distances)
        measurer.distance(point, out);
    for (const QString& line : asked.Lines)
        measurer.angle(line, out);
    for (const QString& pair : asked.Pairs)
        measurer.pair(pair, out);
    return out;
}
