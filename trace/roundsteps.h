#pragma once
#include "trace/roundcut.h"
#include "trace/trace.h"
#include <QSet>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace trace {

// Works out the construction of a round solid's section: the points and words every kind
// shares and the sections built by generators and circles (roundconstruction.cpp), and the
// curves (roundcurve.cpp).
class RoundSteps {
public:
    RoundSteps(const gxObject& solid, const TraceInput& input, const Plane& plane);
    TraceConstruction run();

private:
    using Kind = TracePoint::Kind;
    // Where the line of the section's axis leaves the solid's cut along its plane of symmetry.
    struct AxisEnd {
        enum class On : uint8_t { Base, Top, Generator } on = On::Base;
        double angle = 0; // Generator: 0 on E's side, pi on F's
        Point3D position;
    };

    // The point at p: an earlier one standing there, which the step then uses, or a new one the
    // step makes, named `wanted` or, where that is taken, after it.
    int32_t point(Kind kind, const Point3D& p, const QString& wanted);
    QString freeName(const QString& wanted);
    const QString& name(int32_t i) const { return c_.points[size_t(i)].label; }
    const Point3D& at(int32_t i) const { return c_.points[size_t(i)].position; }
    void line(TraceStroke::Kind kind, const Point3D& a, const Point3D& b);
    void curve(TraceStroke::Kind kind, std::vector<Point3D> points);
    void endStep(TraceStep::Rule rule, QString reason);
    // The sentence that says why point i lies outside the solid, or nothing where it does not.
    QString beyond(int32_t i, const QString& why) const;
    bool onBase(const Point3D& p) const { return std::abs(cut_.height(p)) <= cut_.tolerance; }

    int32_t apex();
    int32_t top();
    int32_t baseCentre() { return point(Kind::Auxiliary, cut_.r.base, "O"); }
    QString generator(int32_t foot);

    // The construction of each kind of section; false where the plane only grazes the solid
    // and the steps cannot finish it.
    bool byCircle();
    bool byGenerators();
    bool byCurve();
    // Two points of the base's plane found from the given points, the second apart from the
    // first; the steps that find them are added.
    std::optional<std::pair<int32_t, int32_t>> traceOfProjections();
    std::optional<std::pair<int32_t, int32_t>> traceOfMeetings();
    std::optional<std::pair<int32_t, int32_t>> traceAlong(int32_t onBase);
    // The trace through a and b drawn, and where it meets the base circle (none where it passes by).
    std::vector<int32_t> traceStep(int32_t a, int32_t b, const QString& lead);
    std::vector<AxisEnd> axisEnds(const Point3D& t, const Point3D& g) const;
    QString endClause(const AxisEnd& end, int32_t point, int32_t e, int32_t f);
    void curveStep(std::vector<int32_t> found, const std::vector<std::pair<int32_t, int32_t>>& chords);

    RoundCut cut_;
    CurvedSection::Kind kind_;
    // A triangle's, rectangle's or trapezoid's corners and their names as the facts and the
    // picture give them; a step that finds a corner names it so.
    std::vector<Point3D> corners_;
    QStringList cornerNames_;
    QSet<QString> taken_;
    TraceConstruction c_;
    TraceStep step_;
};

}
