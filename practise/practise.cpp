#include "practise/practisestate.h"
#include <QCoreApplication>
#include <algorithm>

using trace::State;

Practise::Practise(const gxObject& solid, const TraceInput& input) : solid_(solid), input_(input)
{
    // The copy keeps the solid as it stands now; painting hooks belong to the shown solid only.
    solid_.Overlay = nullptr;
    solid_.NamedPoints = nullptr;
    const std::optional<Plane> plane = PlaneThroughPoints(
        solid_.PointAt(input_.points[0]), solid_.PointAt(input_.points[1]), solid_.PointAt(input_.points[2]));
    if (!plane)
        return;
    // A round solid's section is built by its generators and circles, which the pupil's ruler
    // actions (joins and meetings in the planes of faces) do not reach: the facets of the drawn
    // model are no faces of the true solid.
    if (solid_.Kind != 0) {
        refusal_ = QCoreApplication::translate("Practise", "Practise does not take round solids yet: the "
                                                           "Construction steps panel shows how this section is "
                                                           "built by generators and circles.");
        return;
    }
    builder_ = std::make_unique<trace::TraceBuilder>(solid_, input_, *plane);
    if (!builder_->target_.valid)
        return;
    Snapshot start{builder_->initialState(), std::vector<char>(solid_.Edges.size(), 0)};
    const std::optional<State> generated = builder_->completeFrom(start.state);
    if (!generated)
        return;
    // The generator's own construction, as the pupil would make it: its length is the shortest.
    Snapshot replay = start;
    for (size_t k = 0; k < generated->built.steps.size(); ++k)
        for (const Action& a : actionsFor(replay.state, moveOf(replay.state, *generated, k))) {
            perform(replay, a);
            shortest_.push_back(a);
        }
    done_.push_back(std::move(start));
    valid_ = true;
}

Practise::~Practise() = default;

Practise::Outcome Practise::apply(const Action& action)
{
    if (!valid_)
        return Refused(QCoreApplication::translate("Practise", "There is no section to construct."), false);
    if (finished())
        return Refused(QCoreApplication::translate("Practise", "The section is finished."), false);
    Snapshot next = done_.back();
    Outcome outcome = perform(next, action);
    if (outcome.accepted)
        done_.push_back(std::move(next));
    events_.push_back({action, outcome});
    return outcome;
}

bool Practise::undo()
{
    if (done_.size() < 2)
        return false;
    done_.pop_back();
    // The mistakes stay counted; the action taken back leaves the record.
    for (auto e = events_.rbegin(); e != events_.rend(); ++e)
        if (e->outcome.accepted) {
            events_.erase(std::next(e).base());
            break;
        }
    return true;
}

bool Practise::finished() const
{
    return valid_ && done_.back().state.undrawn == 0;
}

const TraceConstruction& Practise::work() const
{
    static const TraceConstruction none;
    return valid_ ? done_.back().state.built : none;
}

TraceConstruction Practise::attempt() const
{
    TraceConstruction c = work();
    c.steps.clear();
    size_t kept = 0;
    for (const Event& e : events_) {
        if (e.outcome.accepted) {
            c.steps.push_back(work().steps[kept++]);
            if (e.action.hinted)
                c.steps.back().reason = QCoreApplication::translate("Practise", "(hint) %1").arg(c.steps.back().reason);
        } else if (e.outcome.mistake) {
            TraceStep refusal;
            refusal.reason = QCoreApplication::translate("Practise", "Refused: %1").arg(e.outcome.text);
            c.steps.push_back(std::move(refusal));
        }
    }
    c.complete = finished();
    return c;
}

std::vector<Practise::Action> Practise::record() const
{
    std::vector<Action> actions;
    for (const Event& e : events_)
        actions.push_back(e.action);
    return actions;
}

int Practise::steps() const
{
    return int(done_.size()) - 1;
}

int Practise::hints() const
{
    return int(std::ranges::count_if(events_, [](const Event& e) { return e.outcome.accepted && e.action.hinted; }));
}

int Practise::mistakes() const
{
    return int(std::ranges::count_if(events_, [](const Event& e) { return e.outcome.mistake; }));
}

QString Practise::closingMessage() const
{
    if (!finished())
        return {};
    const State& s = done_.back().state;
    // Singular and plural apart: without a translation loaded, "%n step(s)" would print as it stands.
    const auto stepsText = [](int n) {
        return n == 1 ? QCoreApplication::translate("Practise", "%n step", nullptr, n)
                      : QCoreApplication::translate("Practise", "%n steps", nullptr, n);
    };
    const QString hintsText = hints() == 1 ? QCoreApplication::translate("Practise", "%n hint", nullptr, hints())
                                           : QCoreApplication::translate("Practise", "%n hints", nullptr, hints());
    const QString mistakesText = mistakes() == 1
                                     ? QCoreApplication::translate("Practise", "%n mistake", nullptr, mistakes())
                                     : QCoreApplication::translate("Practise", "%n mistakes", nullptr, mistakes());
    return QCoreApplication::translate("Practise", "The section is the %1 %2: %3, %4, %5. The shortest construction takes %6.")
        .arg(PolygonName(s.targetKnown.size()), builder_->polygonName(s), stepsText(steps()), hintsText,
             mistakesText, stepsText(int(shortest_.size())));
}

std::vector<int32_t> Practise::knownPoints() const
{
    std::vector<int32_t> known;
    if (!valid_)
        return known;
    const std::vector<TracePoint>& points = done_.back().state.built.points;
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i].kind != TracePoint::Kind::Projection)
            known.push_back(int32_t(i));
    return known;
}

std::vector<Practise::LineRef> Practise::traces() const
{
    std::vector<LineRef> lines;
    if (!valid_)
        return lines;
    const State& s = done_.back().state;
    // A side along an edge is the trace in both faces of the edge: one line.
    std::vector<std::pair<int32_t, int32_t>> seen;
    for (const int32_t f : s.tracedOrder) {
        const std::pair<int32_t, int32_t> named{s.traces[f]->a, s.traces[f]->b};
        if (std::ranges::find(seen, named) == seen.end()) {
            seen.push_back(named);
            lines.push_back({LineRef::Kind::Trace, f});
        }
    }
    return lines;
}

bool Practise::extended(int32_t edge) const
{
    return valid_ && done_.back().extended[edge];
}

std::pair<Point3D, Point3D> Practise::lineThrough(const LineRef& line) const
{
    return lineOf(done_.back().state, line).value_or(std::pair<Point3D, Point3D>{});
}

Practise::Outcome Practise::takeHint()
{
    std::optional<Hint> next = hint();
    if (!next)
        return Refused(QCoreApplication::translate("Practise", "No hint: the rules cannot go on from here. Take a step back."), false);
    next->action.hinted = true;
    return apply(next->action);
}

std::optional<Practise::Hint> Practise::hint() const
{
    if (!valid_ || finished())
        return std::nullopt;
    return hintFrom(done_.back().state);
}

// ---- hints ----

// The move of the rules that drew step k of a construction that goes on from s.
trace::Move Practise::moveOf(const State& s, const State& done, size_t k) const
{
    const TraceStep& step = done.built.steps[k];
    trace::Move m{trace::MoveKind::Join};
    switch (step.rule) {
    case TraceStep::Rule::Join:
        return {trace::MoveKind::Join, step.strokes.front().face, -1, -1, step.uses[0], step.uses[1]};
    case TraceStep::Rule::Extend: {
        m = {trace::MoveKind::Extend, -1, step.strokes.front().face};
        const Point3D& x = done.point(step.newPoints.front()).position;
        for (const int32_t e : builder_->facts_.edgesOf[m.from])
            if (builder_->edgeCuts_[e] && Length(*builder_->edgeCuts_[e] - x) <= builder_->tolerance(trace::SameTolerance))
                m.edge = e;
        return m;
    }
    case TraceStep::Rule::Parallel: {
        m = {trace::MoveKind::Parallel, -1, -1, -1, step.uses[0]};
        for (const TraceStroke& stroke : step.strokes)
            if (stroke.kind == TraceStroke::Kind::Side)
                m.face = stroke.face;
        // The trace it is parallel to, in the face next to the new one where that line is traced in two.
        for (const int32_t f : s.tracedOrder)
            if (s.traces[f]->a == step.uses[1] && s.traces[f]->b == step.uses[2] &&
                (m.from < 0 || acrossParallelEdge(f, m.face)))
                m.from = f;
        return m;
    }
    case TraceStep::Rule::Project:
        return {trace::MoveKind::Project, done.point(step.newPoints.front()).face, -1, -1, step.uses[0], step.uses[1]};
    case TraceStep::Rule::Drawn:
        break;
    }
    return m;
}

// A move of the rules as the pupil makes it: a join is a line and, where the section crosses the
// face, its side; a parallel trace likewise; an extension is a meeting with the edge's line.
std::vector<Practise::Action> Practise::actionsFor(const State& s, const trace::Move& m) const
{
    const auto point = [](int32_t i) { return Known{Known::Kind::Point, i}; };
    const LineRef trace{LineRef::Kind::Trace, m.face};
    switch (m.kind) {
    case trace::MoveKind::Join:
        if (builder_->sideOpen(s, m.face))
            return {{.tool = Tool::Line, .a = point(m.a), .b = point(m.b)}, {.tool = Tool::Side, .first = trace}};
        return {{.tool = Tool::Line, .a = point(m.a), .b = point(m.b)}};
    case trace::MoveKind::Extend:
        return {{.tool = Tool::Meet, .first = {LineRef::Kind::Trace, m.from}, .second = {LineRef::Kind::Edge, m.edge}}};
    case trace::MoveKind::Parallel:
        return {{.tool = Tool::Parallel, .a = point(m.a), .first = {LineRef::Kind::Trace, m.from}},
                {.tool = Tool::Side, .first = trace}};
    case trace::MoveKind::Project:
        return {{.tool = Tool::Project, .a = point(m.a), .b = point(m.b), .face = m.face}};
    // Practise is set through three points, whose plane gives no trace a direction of its own.
    case trace::MoveKind::Along:
        break;
    }
    return {};
}

std::optional<Practise::Hint> Practise::hintFrom(const State& s) const
{
    // A trace drawn through a face the section crosses gives its side at once.
    for (const int32_t f : s.tracedOrder)
        if (builder_->sideOpen(s, f))
            return Hint{QCoreApplication::translate("Practise", "Mark the side that line %1 gives in face %2.")
                            .arg(lineName(s, {LineRef::Kind::Trace, f}), builder_->names_.face(f)),
                        {.tool = Tool::Side, .first = {LineRef::Kind::Trace, f}}};
    State from = s;
    // A parallel drawn through a face the section does not cross is named by one point only: the
    // rules cannot speak of it, so they go on as if it were not drawn.
    for (size_t f = 0; f < from.traces.size(); ++f)
        if (from.traces[f] && from.traces[f]->b < 0) {
            from.traces[f].reset();
            std::erase(from.tracedOrder, int32_t(f));
        }
    const std::optional<State> completed = builder_->completeFrom(from);
    if (!completed || completed->stepCount() <= s.stepCount())
        return std::nullopt;
    const trace::Move m = moveOf(s, *completed, size_t(s.stepCount()));
    const Action next = actionsFor(s, m).front();
    const auto label = [&](int32_t i) { return s.point(i).label; };
    QString text;
    switch (m.kind) {
    case trace::MoveKind::Join:
        text = QCoreApplication::translate("Practise", "Draw line %1%2: %1 and %2 lie in plane %3.")
                   .arg(label(m.a), label(m.b), builder_->names_.face(m.face));
        break;
    case trace::MoveKind::Extend:
        text = QCoreApplication::translate("Practise", "Extend %1 until it meets line %2.")
                   .arg(lineName(s, next.first), builder_->names_.edge(m.edge));
        break;
    case trace::MoveKind::Parallel:
        text = QCoreApplication::translate("Practise", "Draw the line through %1 parallel to %2, in plane %3.")
                   .arg(label(m.a), lineName(s, next.first), builder_->names_.face(m.face));
        break;
    case trace::MoveKind::Project:
        text = QCoreApplication::translate("Practise", "Project %1 and %2 onto plane %3.")
                   .arg(label(m.a), label(m.b), builder_->names_.face(m.face));
        break;
    case trace::MoveKind::Along:
        break;
    }
    return Hint{text, next};
}
