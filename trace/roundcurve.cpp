#include "trace/roundsteps.h"
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <numbers>

// A round solid's section that is a curve: the trace on the base, the plane of symmetry across
// it, the ends of the curve's axis there, points on circles parallel to the base, and the smooth
// curve through them.

namespace {

struct Steps {
    Q_DECLARE_TR_FUNCTIONS(Steps)
};

// The circles parallel to the base that find points of a curve between the ends of its axis:
// with the ends and the chords' ends, six to eight points, enough to draw it by hand.
constexpr int CurveCircles = 3;

}

namespace trace {

std::optional<std::pair<int32_t, int32_t>> RoundSteps::traceOfMeetings()
{
    // Points of the trace: the given points on the base, and where the line through two given
    // points meets the line through their feet on the base, nearest the axis first.
    struct Candidate {
        int32_t a = -1, b = -1; // the given points whose lines meet there; a alone where it is on the base
        Point3D position;
    };
    std::vector<Candidate> candidates;
    for (int32_t i = 0; i < 3; ++i)
        if (onBase(at(i)))
            candidates.push_back({i, -1, at(i)});
    for (int32_t i = 0; i < 3; ++i)
        for (int32_t j = i + 1; j < 3; ++j) {
            const std::optional<Point3D> meets = cut_.onBasePlane(at(i), at(j));
            if (!onBase(at(i)) && !onBase(at(j)) && meets)
                candidates.push_back({i, j, *meets});
        }
    if (candidates.empty())
        return std::nullopt;
    const auto fromAxis = [&](const Point3D& p) { return Length(p - cut_.r.base); };
    std::ranges::sort(candidates, {}, [&](const Candidate& c) { return fromAxis(c.position); });
    const Candidate first = candidates.front();
    if (candidates.size() == 1)
        return traceAlong(first.a);
    // The second far enough from the first for a sure line, else the farthest.
    const double apart = 0.1 * cut_.r.r0;
    auto second = std::ranges::find_if(candidates, [&](const Candidate& c) {
        return Length(c.position - first.position) > apart;
    });
    if (second == candidates.end())
        second = std::ranges::max_element(candidates, {}, [&](const Candidate& c) {
            return Length(c.position - first.position);
        });
    int32_t found[2];
    int k = 0;
    for (const Candidate& p : {first, *second}) {
        if (p.b < 0) {
            found[k++] = p.a;
            continue;
        }
        step_.uses.insert(step_.uses.end(), {p.a, p.b});
        const auto foot = [&](int32_t i) {
            return point(Kind::Projection, at(i) - cut_.height(at(i)) * cut_.r.axis, name(i) + '\'');
        };
        const int32_t fa = foot(p.a), fb = foot(p.b);
        const int32_t x = point(Kind::Auxiliary, p.position, k == 0 ? "X" : "Y");
        line(TraceStroke::Kind::Projection, at(p.a), at(fa));
        line(TraceStroke::Kind::Projection, at(p.b), at(fb));
        line(TraceStroke::Kind::TraceExtension, at(p.a), at(x));
        line(TraceStroke::Kind::TraceExtension, at(fa), at(x));
        endStep(TraceStep::Rule::Project,
                Steps::tr("Along the axis, %1 and %2 go to %3 and %4 in the base's plane; lines %1%2 and %3%4 meet "
                          "at %5, a point of the trace.")
                        .arg(name(p.a), name(p.b), name(fa), name(fb), name(x)) +
                    beyond(x, Steps::tr("where line %1%2 reaches the base's plane").arg(name(p.a), name(p.b))));
        found[k++] = x;
    }
    return std::pair{found[0], found[1]};
}

// A given point on the base, the others as high as each other: the line through them is parallel
// to the base, and so the trace through the point on the base is parallel to it.
std::optional<std::pair<int32_t, int32_t>> RoundSteps::traceAlong(int32_t onBase)
{
    const int32_t p = (onBase + 1) % 3, q = (onBase + 2) % 3;
    step_.uses.insert(step_.uses.end(), {onBase, p, q});
    // A radius along the trace from the point on the base, towards the axis: near the solid.
    const Point3D along = (cut_.r.r0 / Length(at(q) - at(p))) * (at(q) - at(p));
    const Point3D nearer = Length(at(onBase) + along - cut_.r.base) < Length(at(onBase) - along - cut_.r.base) ? along
                                                                                                           : -1.0 * along;
    const int32_t y = point(Kind::Auxiliary, at(onBase) + nearer, "Y");
    line(TraceStroke::Kind::TraceExtension, at(p), at(q));
    line(TraceStroke::Kind::TraceExtension, at(onBase), at(y));
    endStep(TraceStep::Rule::Parallel,
            Steps::tr("Line %1%2 is parallel to the base, so the trace through %3 is parallel to it; %4 is a second "
                      "point of that trace.")
                .arg(name(p), name(q), name(onBase), name(y)));
    return std::pair{onBase, y};
}

// The line of the section's axis in the plane of symmetry, through t and g, meets that plane's
// cut of the solid (a triangle or trapezoid over the diameter) where it enters and leaves it.
std::vector<RoundSteps::AxisEnd> RoundSteps::axisEnds(const Point3D& t, const Point3D& g) const
{
    const Revolution& r = cut_.r;
    const auto across = [&](const Point3D& p) { return Dot(p - r.base, cut_.u); };
    const double s0 = across(t), ds = across(g) - s0, dz = cut_.height(g);
    const double taper = (r.r1 - r.r0) / r.height;
    const auto at = [&](double lambda) { return cut_.centre(lambda * dz) + (s0 + lambda * ds) * cut_.u; };
    std::vector<AxisEnd> ends;
    const auto add = [&](AxisEnd::On on, double angle, double lambda) {
        const double z = lambda * dz;
        if (z < -cut_.tolerance || z > r.height + cut_.tolerance)
            return;
        const Point3D p = at(lambda);
        if (std::ranges::none_of(ends, [&](const AxisEnd& e) { return Length(e.position - p) <= cut_.tolerance; }))
            ends.push_back({on, angle, p});
    };
    if (std::abs(s0) <= r.r0 + cut_.tolerance)
        add(AxisEnd::On::Base, 0, 0);
    if (std::abs(dz) > cut_.tolerance && r.r1 > cut_.tolerance && std::abs(s0 + r.height / dz * ds) <= r.r1 + cut_.tolerance)
        add(AxisEnd::On::Top, 0, r.height / dz);
    // A generator across the axis at side +1 (angle 0) or -1 (angle pi): s = side (r0 + taper z).
    for (const double side : {1.0, -1.0}) {
        const double slope = ds - side * taper * dz;
        if (std::abs(slope) > 1e-12)
            add(AxisEnd::On::Generator, side > 0 ? 0 : std::numbers::pi, (side * r.r0 - s0) / slope);
    }
    return ends;
}

QString RoundSteps::endClause(const AxisEnd& end, int32_t p, int32_t e, int32_t f)
{
    switch (end.on) {
    case AxisEnd::On::Base: return Steps::tr("meets the base at %1").arg(name(p));
    case AxisEnd::On::Top: return Steps::tr("meets the top at %1").arg(name(p));
    case AxisEnd::On::Generator: break;
    }
    const int32_t foot = end.angle == 0 ? e : f;
    return Steps::tr("meets generator %1 at %2").arg(generator(foot), name(p));
}

void RoundSteps::curveStep(std::vector<int32_t> found, const std::vector<std::pair<int32_t, int32_t>>& chords)
{
    // Named in order round the curve, from the end of the axis on E's side.
    const auto angle = [&](int32_t i) {
        const Point3D q = at(i) - cut_.r.base;
        const double a = std::atan2(Dot(q, cut_.v), Dot(q, cut_.u));
        return a < -1e-9 ? a + 2 * std::numbers::pi : a;
    };
    std::ranges::sort(found, {}, angle);
    step_.uses = found;
    QStringList names;
    for (const int32_t i : found)
        names << name(i);
    curve(TraceStroke::Kind::Curve, cut_.outline());
    c_.polygon = found;
    const QString kind = CurvedSectionName(kind_);
    const QString through = names.join(", ");
    QString reason;
    if (chords.empty())
        reason = Steps::tr("Join %1 with a smooth curve: the section is the %2.").arg(through, kind);
    else if (chords.size() == 1)
        reason = Steps::tr("Join %1 with a smooth curve and close it with chord %2: the section is the %3.")
                     .arg(through, name(chords[0].first) + name(chords[0].second), kind);
    else
        reason = Steps::tr("Join %1 with smooth curves and close them with chords %2 and %3: the section is the %4.")
                     .arg(through, name(chords[0].first) + name(chords[0].second),
                          name(chords[1].first) + name(chords[1].second), kind);
    endStep(TraceStep::Rule::Join, reason);
}

bool RoundSteps::byCurve()
{
    const auto trace = traceOfMeetings();
    if (!trace)
        return false;
    const auto [x, y] = *trace;
    std::vector<std::pair<int32_t, int32_t>> chords;
    std::vector<int32_t> found;
    const std::vector<int32_t> mn = traceStep(x, y, Steps::tr("%1 and %2 lie in the base's plane").arg(name(x), name(y)));
    if (mn.size() == 2) {
        chords.push_back({mn[0], mn[1]});
        found = mn;
    }

    // The plane of symmetry: through the axis, across the trace.
    const int32_t o = baseCentre();
    const int32_t e = point(Kind::Auxiliary, cut_.rim(0, 0), "E"), f = point(Kind::Auxiliary, cut_.rim(0, std::numbers::pi), "F");
    const double s0 = -cut_.value(cut_.r.base) / Dot(cut_.n, cut_.u);
    const int32_t t = point(Kind::Auxiliary, cut_.r.base + s0 * cut_.u, "T");
    step_.uses.insert(step_.uses.end(), {x, y});
    const int32_t upper = top();
    line(TraceStroke::Kind::TraceExtension, at(o), at(upper));
    line(TraceStroke::Kind::TraceExtension, s0 > 0 ? at(f) : at(e), at(t));
    endStep(TraceStep::Rule::Join,
            Steps::tr("The diameter %1%2 of the base, perpendicular to the trace, meets it at %3: the plane through "
                      "the axis %4%5 and %1%2 is the section's plane of symmetry.")
                    .arg(name(e), name(f), name(t), name(o), name(upper)) +
                beyond(t, Steps::tr("since the cutting plane reaches the base's plane only far from the axis")));

    // The axis of the section: its line in the plane of symmetry, through T and a given point
    // moved there along the trace.
    int32_t from = 0;
    const auto moved = [&](int32_t i) { return at(i) - Dot(at(i) - cut_.r.base, cut_.v) * cut_.v; };
    for (int32_t i = 1; i < 3; ++i)
        if (Length(moved(i) - at(t)) > Length(moved(from) - at(t)))
            from = i;
    step_.uses.push_back(from);
    const int32_t g = point(Kind::Auxiliary, moved(from), "G");
    std::vector<AxisEnd> ends = axisEnds(at(t), at(g));
    if (ends.size() != 2)
        return false;
    std::ranges::sort(ends, {}, [&](const AxisEnd& end) { return Dot(end.position - at(t), at(g) - at(t)); });
    QStringList clauses;
    std::vector<int32_t> axis;
    for (const AxisEnd& end : ends) {
        // Only an end on a generator is a point of the curve; one on a base is its chord's middle.
        const bool onCurve = end.on == AxisEnd::On::Generator;
        axis.push_back(point(onCurve ? Kind::SectionVertex : Kind::Auxiliary, end.position, axis.empty() ? "A" : "B"));
        clauses << endClause(end, axis.back(), e, f);
        if (onCurve)
            found.push_back(axis.back());
    }
    line(TraceStroke::Kind::TraceExtension, at(t), at(g));
    for (const Point3D& p : {at(axis.front()), at(axis.back())})
        line(TraceStroke::Kind::TraceExtension, at(g), p);
    for (const double a : {0.0, std::numbers::pi})
        line(TraceStroke::Kind::TraceExtension, cut_.rim(0, a), cut_.rim(cut_.r.height, a));
    const QString axisLine = name(axis.front()) + name(axis.back());
    endStep(TraceStep::Rule::Join,
            g == from ? Steps::tr("%1 lies in the plane of symmetry; line %2%1 %3, so %4 is the axis of the section.")
                            .arg(name(g), name(t), clauses.join(Steps::tr(" and ")), axisLine)
                      : Steps::tr("The line through %1 parallel to the trace meets the plane of symmetry at %2; line "
                                  "%3%2 %4, so %5 is the axis of the section.")
                            .arg(name(from), name(g), name(t), clauses.join(Steps::tr(" and ")), axisLine));

    // Circles parallel to the base between the ends of the axis, each giving two points.
    const Point3D a = at(axis.front()), b = at(axis.back());
    for (int k = 1; k <= CurveCircles; ++k) {
        const Point3D on = a + (double(k) / (CurveCircles + 1)) * (b - a);
        const double z = cut_.height(on);
        const std::vector<double> meets = cut_.circleMeets(z);
        if (meets.size() != 2)
            continue;
        step_.uses.push_back(axis.front());
        const int32_t l = point(Kind::Auxiliary, on, "L1");
        const int32_t k1 = point(Kind::SectionVertex, cut_.rim(z, meets[0]), "K1");
        const int32_t k2 = point(Kind::SectionVertex, cut_.rim(z, meets[1]), "K1");
        curve(TraceStroke::Kind::TraceExtension, cut_.circle(z));
        line(TraceStroke::Kind::TraceExtension, at(k1), at(k2));
        endStep(TraceStep::Rule::Join,
                Steps::tr("The plane through %1 parallel to the base cuts the surface in a circle; the line through %1 "
                          "parallel to the trace meets it at %2 and %3.")
                    .arg(name(l), name(k1), name(k2)));
        found.insert(found.end(), {k1, k2});
    }

    // Where the axis ends on the top, the top's chord through that end.
    const auto onTop = std::ranges::find_if(ends, [](const AxisEnd& end) { return end.on == AxisEnd::On::Top; });
    if (onTop != ends.end()) {
        const std::vector<double> meets = cut_.circleMeets(cut_.r.height);
        if (meets.size() != 2)
            return false;
        const int32_t end = point(Kind::Auxiliary, onTop->position, "B");
        const int32_t m1 = point(Kind::SectionVertex, cut_.rim(cut_.r.height, meets.at(0)), "M1");
        const int32_t n1 = point(Kind::SectionVertex, cut_.rim(cut_.r.height, meets.at(1)), "N1");
        line(TraceStroke::Kind::TraceExtension, at(m1), at(n1));
        endStep(TraceStep::Rule::Join,
                Steps::tr("The line through %1 parallel to the trace meets the top circle at %2 and %3.")
                    .arg(name(end), name(m1), name(n1)));
        chords.push_back({m1, n1});
        found.insert(found.end(), {m1, n1});
    }
    curveStep(found, chords);
    return true;
}

}
