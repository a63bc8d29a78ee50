#include "trace/tracebuilder.h"
#include <algorithm>
#include <cmath>
#include <QCoreApplication>
#include <numeric>

// The search for the shortest construction: iterative deepening over the moves the rules offer,
// best first, with the joins that cost nothing extra made at once (the closure), within the
// limits set below.

namespace trace {

namespace {

struct Steps {
    Q_DECLARE_TR_FUNCTIONS(Steps)
};

// The shortest construction is searched for within this much work, counted as the faces each
// partial construction looks over; beyond it the first one found by preferring the rules in order
// stands. Work, not time: the same triple gets the same construction however busy the machine is.
constexpr int64_t WorkBudget = 10000;
// Where the rules in order do not finish, the search may take this many steps beyond one a side.
constexpr int32_t MaxExtraSteps = 40;
// Projections start from the earliest points only.
constexpr size_t ProjectedCandidates = 8;
// Longer constructions (round the many faces of a cone's mantle) keep the rules' own order: the
// search could not shorten them within its budget anyway.
constexpr int32_t MaxSearchedSteps = 24;

}

TraceConstruction TraceBuilder::run()
{
    if (!target_.valid)
        return {};
    State best = shortestFrom(initialState());
    if (best.undrawn > 0)
        return std::move(best.built);
    return finish(std::move(best));
}

std::optional<State> TraceBuilder::completeFrom(const State& s)
{
    if (!target_.valid)
        return std::nullopt;
    State done = shortestFrom(s);
    if (done.undrawn > 0)
        return std::nullopt;
    return done;
}

State TraceBuilder::shortestFrom(State start)
{
    // A state may come with joins not made yet: every face is looked at once.
    start.gained.resize(solid_.Faces.size());
    std::iota(start.gained.begin(), start.gained.end(), 0);
    closure(start);
    // Moves are tried without their sentences; the construction kept is worded on its replay.
    wording_ = false;
    std::vector<Move> path;
    const State rules = greedy(start, path);
    if (start.undrawn > 0) {
        const int32_t lower = start.stepCount() + start.undrawn;
        const int32_t upper = rules.undrawn > 0 ? lower + MaxExtraSteps
                                                : std::min(rules.stepCount() - 1, MaxSearchedSteps);
        work_ = WorkBudget;
        for (int32_t bound = lower; bound <= upper && work_ > 0; ++bound)
            if (search(start, bound)) {
                path = std::move(path_);
                break;
            }
    }
    path_.clear();
    wording_ = true;
    replay(start, path);
    return start;
}

void TraceBuilder::replay(State& s, const std::vector<Move>& path)
{
    for (const Move& m : path) {
        apply(s, m);
        closure(s);
    }
}

std::optional<std::pair<int32_t, int32_t>> TraceBuilder::joinPair(const State& s, int32_t f) const
{
    const std::vector<int32_t>& in = s.pointsOf[f];
    std::optional<std::pair<int32_t, int32_t>> best;
    double bestScore = 0;
    const auto isEnd = [&](int32_t p) {
        const int32_t side = target_.faceSide[f];
        return side >= 0 && (s.targetKnown[side] == p || s.targetKnown[target_.next(side)] == p);
    };
    for (size_t i = 0; i < in.size(); ++i)
        for (size_t j = i + 1; j < in.size(); ++j) {
            const double apart = Length(s.point(in[i]).position - s.point(in[j]).position);
            if (apart <= tolerance(SameTolerance))
                continue;
            const double score = (isEnd(in[i]) + isEnd(in[j])) * 1e3 * facts_.size + apart;
            if (score > bestScore) {
                bestScore = score;
                best = {in[i], in[j]};
            }
        }
    return best;
}

void TraceBuilder::closure(State& s)
{
    // Only a face that gained a point can have become joinable; of those, the lowest first, as a
    // scan of every face would find them.
    while (s.undrawn > 0 && !s.gained.empty()) {
        const int32_t f = *std::ranges::min_element(s.gained);
        std::erase(s.gained, f);
        if (!s.traces[f] && sideOpen(s, f))
            if (const auto pair = joinPair(s, f))
                join(s, f, pair->first, pair->second);
    }
    s.gained.clear();
}

std::vector<Move> TraceBuilder::moves(const State& s) const
{
    std::vector<Move> useful, parallels, joins, others;
    const auto held = [&](size_t f) { return s.pointsOf[f].size(); };
    for (const int32_t f : s.tracedOrder) {
        const size_t firstOfTrace = useful.size();
        for (const int32_t e : facts_.edgesOf[f]) {
            const EdgeRecord& edge = solid_.Edges[e];
            const int32_t g = edge.Face1 == f ? edge.Face2 : edge.Face1;
            if (g < 0 || s.traces[g])
                continue;
            if (!edgeCuts_[e]) {
                if (sideOpen(s, g) && held(g) > 0)
                    parallels.push_back({MoveKind::Parallel, g, f, e, s.pointsOf[g].front()});
                continue;
            }
            const Point3D& x = *edgeCuts_[e];
            if (Length(x - facts_.centre) > tolerance(FarLimit) || s.cutKnown[e] >= 0)
                continue;
            (held(g) == 0 ? others : useful).push_back({MoveKind::Extend, g, f, e});
        }
        // Of the points one trace gives, the nearest to the solid first: it fits the paper.
        std::stable_sort(useful.begin() + firstOfTrace, useful.end(), [&](const Move& m, const Move& n) {
            return Length(*edgeCuts_[m.edge] - facts_.centre) < Length(*edgeCuts_[n.edge] - facts_.centre);
        });
    }
    for (size_t g = 0; g < solid_.Faces.size(); ++g) {
        if (s.traces[g] || held(g) == 0)
            continue;
        if (sideOpen(s, int32_t(g)))
            for (const int32_t f : s.tracedOrder)
                if (Length(Cross(facts_.planes[f].n, facts_.planes[g].n)) < ParallelSine) {
                    parallels.push_back({MoveKind::Parallel, int32_t(g), f, -1, s.pointsOf[g].front()});
                    break;
                }
        if (!sideOpen(s, int32_t(g)) && held(g) >= 2)
            if (const auto pair = joinPair(s, int32_t(g)))
                joins.push_back({MoveKind::Join, int32_t(g), -1, -1, pair->first, pair->second});
    }
    // The direction the plane's definition gives a trace is the idea of its construction: first.
    std::vector<Move> all;
    for (size_t g = 0; g < solid_.Faces.size(); ++g)
        if (directions_[g] && !s.traces[g] && held(g) > 0)
            all.push_back({MoveKind::Along, int32_t(g), -1, -1, s.pointsOf[g].front()});
    all.insert(all.end(), useful.begin(), useful.end());
    if (input_.parallels)
        all.insert(all.end(), parallels.begin(), parallels.end());
    for (const std::vector<Move>* more : {&joins, &others})
        all.insert(all.end(), more->begin(), more->end());
    if (all.empty())
        all = parallels;
    if (all.empty())
        if (const std::optional<Move> m = projection(s))
            all.push_back(*m);
    return all;
}

std::optional<Move> TraceBuilder::projection(const State& s) const
{
    if (const std::optional<Move> m = projection(s, ShallowSine))
        return m;
    // On a solid far flatter than it is wide (or far taller), every line of the cutting plane
    // meets every face at a glancing angle, and nothing else starts the construction.
    return projection(s, ParallelSine);
}

std::optional<Move> TraceBuilder::projection(const State& s, double least) const
{
    // A face that holds no point yet comes last: a tall thin cylinder's points may lie on
    // three lateral faces, each too nearly along the lines between the others to project onto,
    // and only the base is left.
    for (const auto& [holding, crossed] : {std::pair{true, true}, {true, false}, {false, true}, {false, false}}) {
        std::optional<Move> best;
        double steepest = 0;
        for (size_t g = 0; g < solid_.Faces.size(); ++g) {
            if (s.traces[g] || sideOpen(s, int32_t(g)) != crossed || s.pointsOf[g].empty() == holding)
                continue;
            // The earliest points only: the given ones and the first found are the ones a
            // pupil would project, and pairs of all would cost more than they gain.
            std::vector<int32_t> off;
            for (size_t i = 0; i < s.built.points.size() && off.size() < ProjectedCandidates; ++i)
                if (!s.inPlane[i][g] && s.built.points[i].kind != TracePoint::Kind::Projection)
                    off.push_back(int32_t(i));
            for (size_t i = 0; i < off.size(); ++i)
                for (size_t j = i + 1; j < off.size(); ++j) {
                    if (!meetingWithPlane(s, off[i], off[j], int32_t(g), least))
                        continue;
                    const Point3D dir = unit(s.point(off[j]).position - s.point(off[i]).position);
                    const double slope = std::abs(Dot(dir, facts_.planes[g].n));
                    if (slope > steepest) {
                        steepest = slope;
                        best = Move{MoveKind::Project, int32_t(g), -1, -1, off[i], off[j]};
                    }
                }
        }
        if (best)
            return best;
    }
    return std::nullopt;
}

State TraceBuilder::greedy(State s, std::vector<Move>& path)
{
    for (;;) {
        closure(s);
        if (s.undrawn == 0)
            return s;
        const std::vector<Move> open = moves(s);
        if (open.empty())
            return s;
        apply(s, open.front());
        path.push_back(open.front());
    }
}

bool TraceBuilder::search(State& s, int32_t bound)
{
    closure(s);
    if (s.undrawn == 0)
        return s.stepCount() <= bound;
    if (s.stepCount() + s.undrawn > bound)
        return false;
    // What a node costs is mostly the look over every face for its moves.
    work_ -= int64_t(solid_.Faces.size());
    if (work_ < 0)
        return false;
    for (const Move& m : moves(s)) {
        const State::Mark back = s.mark();
        apply(s, m);
        path_.push_back(m);
        const bool found = search(s, bound);
        s.undo(back);
        if (found)
            return true;
        path_.pop_back();
        if (work_ < 0)
            return false;
    }
    return false;
}

QString TraceBuilder::polygonName(const State& s) const
{
    const std::vector<int32_t>& p = s.targetKnown;
    const size_t n = p.size();
    const size_t first = size_t(std::ranges::min_element(p) - p.begin());
    const size_t step = n > 2 && p[(first + n - 1) % n] < p[(first + 1) % n] ? n - 1 : 1;
    QString name;
    for (size_t j = 0; j < n; ++j)
        name += label(s, p[(first + j * step) % n]);
    return name;
}

TraceConstruction TraceBuilder::finish(State s) const
{
    TraceConstruction& c = s.built;
    c.polygon = s.targetKnown;
    TraceStep& last = c.steps.back();
    last.reason += ' ' + Steps::tr("The section is the %1 %2.").arg(PolygonName(c.polygon.size()), polygonName(s));
    c.complete = true;
    return std::move(c);
}

}
