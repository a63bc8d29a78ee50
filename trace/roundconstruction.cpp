#include "trace/roundconstruction.h"
#include "trace/roundsteps.h"
#include "names/pointnames.h"
#include "section/pointplace.h"
#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

struct Steps {
    Q_DECLARE_TR_FUNCTIONS(Steps)
};

// A point farther than this many radii from the axis is far enough from the solid that its step
// says why the construction goes out there.
constexpr double Reach = 1.5;

}

namespace trace {

RoundSteps::RoundSteps(const gxObject& solid, const TraceInput& input, const Plane& plane)
    : cut_(solid, plane), kind_(CutKindOf(solid, plane))
{
    // A round solid names only its apex, S, and the construction names it so too: only the
    // given points' names are taken.
    const QStringList given = GivenNames(solid, input.points);
    std::vector<Point3D> givenAt;
    for (int i = 0; i < 3; ++i) {
        givenAt.push_back(solid.PointAt(input.points[size_t(i)]));
        c_.points.push_back({Kind::Given, givenAt.back(), given[i]});
        taken_.insert(given[i]);
    }
    // The figure is read off the section of the solid with these points picked; a solid asked
    // before they are picked (a worksheet trying places) is asked through a copy that picks them.
    const bool pickedAlready = solid.PickedCount == 3 && solid.SectionCount >= 3 &&
                               std::ranges::equal(input.points, std::span(solid.PickedRefs, 3), SamePlace);
    std::optional<gxObject> picked;
    if (!pickedAlready) {
        picked.emplace(solid);
        picked->ResetSection();
        for (const PointRef& place : input.points)
            picked->PickRef(place);
    }
    const gxObject& cut = picked ? *picked : solid;
    if (const std::optional<CurvedSection> figure = CurvedSectionOf(cut, plane)) {
        corners_ = figure->corners;
        cornerNames_ = CornerNames(cut, corners_, givenAt, given);
        for (const QString& name : cornerNames_)
            taken_.insert(name);
    }
}

QString RoundSteps::freeName(const QString& wanted)
{
    QString name = wanted;
    QString stem = wanted;
    while (!stem.isEmpty() && stem.back().isDigit())
        stem.chop(1);
    for (int k = 2; taken_.contains(name); ++k)
        name = stem + QString::number(k);
    taken_.insert(name);
    return name;
}

int32_t RoundSteps::point(Kind kind, const Point3D& p, const QString& wanted)
{
    for (size_t i = 0; i < c_.points.size(); ++i)
        if (Length(c_.points[i].position - p) <= cut_.tolerance) {
            const int32_t k = int32_t(i);
            // A point of the solid becomes one of the section where a later step finds it there.
            if (kind == Kind::SectionVertex && c_.points[i].kind == Kind::Auxiliary)
                c_.points[i].kind = kind;
            if (std::ranges::find(step_.newPoints, k) == step_.newPoints.end() &&
                std::ranges::find(step_.uses, k) == step_.uses.end())
                step_.uses.push_back(k);
            return k;
        }
    // The figure's corners are worked out apart from the steps, so they agree only to rounding;
    // they stand far apart, and a looser match tells them apart as well.
    const auto corner =
        std::ranges::find_if(corners_, [&](const Point3D& q) { return Length(q - p) <= 1e-6 * cut_.r.size(); });
    c_.points.push_back(
        {kind, p, corner != corners_.end() ? cornerNames_[corner - corners_.begin()] : freeName(wanted)});
    step_.newPoints.push_back(int32_t(c_.points.size() - 1));
    return step_.newPoints.back();
}

void RoundSteps::line(TraceStroke::Kind kind, const Point3D& a, const Point3D& b)
{
    step_.strokes.push_back({kind, a, b, -1});
}

void RoundSteps::curve(TraceStroke::Kind kind, std::vector<Point3D> points)
{
    step_.curves.push_back({kind, std::move(points)});
}

void RoundSteps::endStep(TraceStep::Rule rule, QString reason)
{
    step_.rule = rule;
    step_.reason = std::move(reason);
    c_.steps.push_back(std::move(step_));
    step_ = {};
}

QString RoundSteps::beyond(int32_t i, const QString& why) const
{
    const Point3D q = at(i) - cut_.r.base;
    const double across = Length(q - Dot(q, cut_.r.axis) * cut_.r.axis);
    if (across <= Reach * std::max(cut_.r.r0, cut_.r.r1))
        return {};
    return ' ' + Steps::tr("%1 lies outside the solid, %2.").arg(name(i), why);
}

int32_t RoundSteps::apex()
{
    return point(Kind::Auxiliary, cut_.apex(), "S");
}

int32_t RoundSteps::top()
{
    return cut_.tapered && cut_.r.r1 <= cut_.tolerance ? apex()
                                                       : point(Kind::Auxiliary, cut_.centre(cut_.r.height), "O1");
}

// A cone's generator runs from its foot to the apex, SM; a cylinder's to the point above the
// foot, MM1, which is named after the foot whether or not it is drawn.
QString RoundSteps::generator(int32_t foot)
{
    if (cut_.tapered && cut_.r.r1 <= cut_.tolerance)
        return name(apex()) + name(foot);
    return name(foot) + name(foot) + '1';
}

bool RoundSteps::byCircle()
{
    const int32_t o = baseCentre(), t = top();
    const int32_t centre = point(Kind::Auxiliary, cut_.centre(cut_.height(at(0))), "C");
    line(TraceStroke::Kind::TraceExtension, at(o), at(t));
    endStep(TraceStep::Rule::Join,
            Steps::tr("The cutting plane is parallel to the base, so the section is a circle with its centre on "
                      "the axis: the axis %1%2 meets the plane at %3.")
                .arg(name(o), name(t), name(centre)));

    // The generator under the given point farthest from the axis: through that point itself
    // where it lies on the lateral surface.
    const auto across = [&](const Point3D& p) { return p - cut_.centre(cut_.height(p)); };
    const Point3D* far = &at(0);
    for (int i = 1; i < 3; ++i)
        if (Length(across(at(i))) > Length(across(*far)))
            far = &at(i);
    const Point3D w = across(*far);
    const double angle = Length(w) > cut_.tolerance ? std::atan2(Dot(w, cut_.v), Dot(w, cut_.u)) : 0.0;
    const std::optional<Point3D> meets = cut_.onGenerator(angle);
    if (!meets)
        return false;
    const int32_t m = point(Kind::Auxiliary, cut_.rim(0, angle), "M");
    const int32_t k = point(Kind::SectionVertex, *meets, "K");
    line(TraceStroke::Kind::TraceExtension, at(m), cut_.rim(cut_.r.height, angle));
    endStep(TraceStep::Rule::Join, Steps::tr("The generator %1 meets the plane at %2.").arg(generator(m), name(k)));

    step_.uses = {centre, k};
    line(TraceStroke::Kind::TraceExtension, at(centre), at(k));
    curve(TraceStroke::Kind::Curve, cut_.outline());
    c_.polygon = {k};
    endStep(TraceStep::Rule::Join,
            Steps::tr("The section is the circle with centre %1 and radius %1%2.").arg(name(centre), name(k)));
    return true;
}

std::vector<int32_t> RoundSteps::traceStep(int32_t a, int32_t b, const QString& lead)
{
    step_.uses.insert(step_.uses.end(), {a, b});
    std::vector<int32_t> meets;
    for (const double angle : cut_.circleMeets(0))
        meets.push_back(point(Kind::SectionVertex, cut_.rim(0, angle), meets.empty() ? "M" : "N"));
    // The trace drawn across everything it holds.
    std::vector<Point3D> on{at(a), at(b)};
    for (const int32_t m : meets)
        on.push_back(at(m));
    const Point3D along = cut_.v;
    const auto [low, high] = std::ranges::minmax(on, {}, [&](const Point3D& p) { return Dot(p, along); });
    line(TraceStroke::Kind::TraceExtension, low, high);
    const QString trace = Steps::tr("line %1%2 is the trace of the cutting plane on the base's plane").arg(name(a), name(b));
    endStep(TraceStep::Rule::Join,
            meets.size() == 2
                ? Steps::tr("%1: %2, and it meets the base circle at %3 and %4.").arg(lead, trace, name(meets[0]), name(meets[1]))
                : Steps::tr("%1: %2.").arg(lead, trace));
    return meets;
}

std::optional<std::pair<int32_t, int32_t>> RoundSteps::traceOfProjections()
{
    // A plane along the axis holds the line through each of its points parallel to the axis; a
    // plane through the apex holds the line from the apex through each of its points.
    const bool alongAxis = std::abs(Dot(cut_.n, cut_.r.axis)) <= 1e-9;
    const Point3D s = alongAxis ? Point3D{} : cut_.apex();
    struct Candidate {
        int32_t given;
        Point3D position;
    };
    // The given points on the base first: they need no projection.
    std::vector<Candidate> candidates;
    for (int32_t i = 0; i < 3; ++i)
        if (onBase(at(i)))
            candidates.push_back({i, at(i)});
    for (int32_t i = 0; i < 3; ++i) {
        const Point3D& p = at(i);
        if (onBase(p))
            continue;
        if (alongAxis)
            candidates.push_back({i, p - cut_.height(p) * cut_.r.axis});
        else if (const std::optional<Point3D> foot = cut_.onBasePlane(s, p); foot && Length(p - s) > cut_.tolerance)
            candidates.push_back({i, *foot});
    }
    if (candidates.size() < 2)
        return std::nullopt;
    // The two farthest apart, the trace through them is drawn most surely; of two pairs as far
    // apart, the one with fewer projections.
    std::pair<size_t, size_t> best{0, 1};
    const auto apart = [&](const std::pair<size_t, size_t>& p) {
        return Length(candidates[p.second].position - candidates[p.first].position);
    };
    for (size_t i = 0; i < candidates.size(); ++i)
        for (size_t j = i + 1; j < candidates.size(); ++j)
            if (apart({i, j}) > apart(best) + cut_.tolerance)
                best = {i, j};
    const Candidate chosen[2] = {candidates[best.first], candidates[best.second]};
    int32_t found[2];
    QStringList from, to;
    // The apex is drawn only where a point is projected from it.
    int32_t centre = -1;
    for (int k = 0; k < 2; ++k) {
        const Candidate& p = chosen[k];
        if (onBase(at(p.given))) {
            found[k] = p.given;
            continue;
        }
        if (!alongAxis && centre < 0)
            centre = apex();
        step_.uses.push_back(p.given);
        found[k] = point(Kind::Projection, p.position, name(p.given) + '\'');
        line(TraceStroke::Kind::Projection, alongAxis ? at(p.given) : at(centre), at(found[k]));
        from << name(p.given);
        to << name(found[k]);
    }
    if (!from.isEmpty()) {
        QString reason =
            alongAxis ? (from.size() == 2 ? Steps::tr("The lines through %1 and %2 parallel to the axis lie in the cutting "
                                                      "plane and meet the base's plane at %3 and %4.")
                                                .arg(from[0], from[1], to[0], to[1])
                                          : Steps::tr("The line through %1 parallel to the axis lies in the cutting plane "
                                                      "and meets the base's plane at %2.")
                                                .arg(from[0], to[0]))
                      : (from.size() == 2 ? Steps::tr("Lines %1%2 and %1%3 lie in the cutting plane and meet the base's "
                                                      "plane at %4 and %5.")
                                                .arg(name(centre), from[0], from[1], to[0], to[1])
                                          : Steps::tr("Line %1%2 lies in the cutting plane and meets the base's plane at %3.")
                                                .arg(name(centre), from[0], to[0]));
        if (centre >= 0 && cut_.r.r1 > cut_.tolerance)
            reason += ' ' + Steps::tr("%1, the apex of the whole cone where the generators meet, lies outside the solid "
                                      "above the top.")
                                .arg(name(centre));
        endStep(TraceStep::Rule::Project, reason);
    }
    return std::pair{found[0], found[1]};
}

bool RoundSteps::byGenerators()
{
    const auto trace = traceOfProjections();
    if (!trace)
        return false;
    const auto [a, b] = *trace;
    const std::vector<int32_t> mn = traceStep(a, b, Steps::tr("%1 and %2 lie in the base's plane").arg(name(a), name(b)));
    if (mn.size() != 2)
        return false;
    const int32_t m = mn[0], n = mn[1];
    if (cut_.tapered && cut_.r.r1 <= cut_.tolerance) {
        const int32_t s = point(Kind::SectionVertex, cut_.apex(), "S");
        step_.uses.insert(step_.uses.end(), {m, n});
        line(TraceStroke::Kind::Side, at(s), at(m));
        line(TraceStroke::Kind::Side, at(s), at(n));
        line(TraceStroke::Kind::Side, at(m), at(n));
        c_.polygon = {s, m, n};
        endStep(TraceStep::Rule::Join,
                Steps::tr("%1%2 and %1%3 are generators of the cone in the cutting plane: the section is the "
                          "triangle %1%2%3.")
                    .arg(name(s), name(m), name(n)));
        return true;
    }
    step_.uses.insert(step_.uses.end(), {m, n});
    const auto above = [&](int32_t p) {
        const Point3D q = at(p) - cut_.r.base;
        const double angle = std::atan2(Dot(q, cut_.v), Dot(q, cut_.u));
        return point(Kind::SectionVertex, cut_.rim(cut_.r.height, angle), name(p) + '1');
    };
    const int32_t m1 = above(m), n1 = above(n);
    for (const auto& [p, q] : {std::pair{m, m1}, {m1, n1}, {n1, n}, {n, m}})
        line(TraceStroke::Kind::Side, at(p), at(q));
    c_.polygon = {m, n, n1, m1};
    const QString figure = name(m) + name(n) + name(n1) + name(m1);
    endStep(TraceStep::Rule::Join,
            cut_.tapered ? Steps::tr("%1%2 and %3%4 are generators of the truncated cone in the cutting plane, which "
                                     "passes through the apex of the whole cone: the section is the trapezoid %5.")
                               .arg(name(m), name(m1), name(n), name(n1), figure)
                         : Steps::tr("%1%2 and %3%4 are generators of the cylinder in the cutting plane, which is "
                                     "parallel to the axis: the section is the rectangle %5.")
                               .arg(name(m), name(m1), name(n), name(n1), figure));
    return true;
}

TraceConstruction RoundSteps::run()
{
    using K = CurvedSection::Kind;
    switch (kind_) {
    case K::Circle: c_.complete = byCircle(); break;
    case K::Triangle:
    case K::Rectangle:
    case K::Trapezoid: c_.complete = byGenerators(); break;
    case K::Ellipse:
    case K::EllipticSegment:
    case K::ParabolicSegment:
    case K::HyperbolicSegment: c_.complete = byCurve(); break;
    }
    return std::move(c_);
}

}

TraceConstruction ConstructRoundSection(const gxObject& solid, const TraceInput& input, const Plane& plane)
{
    return trace::RoundSteps(solid, input, plane).run();
}
