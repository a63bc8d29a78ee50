#pragma once
#include "trace/tracenames.h"
#include "trace/tracestate.h"
#include <utility>

class Practise;

namespace trace {

// Works out a construction by the trace method: the state it acts on (tracestate.cpp), the rules
// that draw a step (tracerules.cpp), and the search for the shortest order of them
// (tracesearch.cpp).
class TraceBuilder {
public:
    TraceBuilder(const gxObject& solid, const TraceInput& input, const Plane& plane);
    // The shortest construction from the three given points; as far as the rules get where they
    // cannot finish (complete is false then).
    TraceConstruction run();

    // A partial construction is a State: the three given points to start from, a move applied
    // to go on, the moves open in it.
    State initialState() const;
    void apply(State& s, const Move& m);
    // The moves open in a state, best first: an extension that gives a face's plane its second
    // point, a parallel trace, a trace in a face the section does not cross, any other extension;
    // parallels that were not wanted, and then a projection, only where nothing else is open.
    std::vector<Move> moves(const State& s) const;
    // The shortest construction that goes on from s, its steps kept as they are; none where the
    // rules cannot finish it.
    std::optional<State> completeFrom(const State& s);
    // The finished construction of a complete state, the section named in its last step.
    TraceConstruction finish(State s) const;
    // The section of a plane the rules cannot reach, in one step that says it is drawn where the
    // plane cuts the solid and not constructed.
    TraceConstruction drawn();

private:
    // Practise mode checks a pupil's steps with these same rules and words them alike.
    friend class ::Practise;

    double tolerance(double relative) const { return relative * facts_.size; }
    QString label(const State& s, int32_t i) const { return s.point(i).label; }

    // points and strokes
    int32_t known(const State& s, const Point3D& p) const;
    int32_t addPoint(State& s, TracePoint point, const std::vector<int32_t>& faces) const;
    // The edges whose lines the cutting plane meets at x.
    std::vector<int32_t> edgesMetAt(const Point3D& x) const;
    // The point of the cutting plane where two lines meet at x: the section's next vertex where it
    // is one not found yet, else a new auxiliary point.
    TracePoint meetingPoint(State& s, const Point3D& x) const;
    QString lineName(const State& s, const TraceLine& line) const;
    static void widen(TraceLine& line, const Point3D& p);
    bool sideOpen(const State& s, int32_t f) const;

    // the rules
    // The side that the trace in face f gives, its new ends added. For the step's sentence: the new
    // corners in words ("passes through K", "meets BC at L", or both), empty when the line's ends
    // were known; and the side's name. Both empty while the search tries moves without words.
    struct SideFound {
        QString corners;
        QString side;
    };
    SideFound drawSide(State& s, TraceStep& step, int32_t f, TraceLine& line);
    void join(State& s, int32_t f, int32_t a, int32_t b);
    // Why a join holds: the side it draws, or none where it draws a trace only.
    QString joinReason(const State& s, int32_t f, const TraceLine& line, const std::optional<SideFound>& side) const;
    void extend(State& s, int32_t f, int32_t e);
    // What a point found on the line of an edge also lies on: the lines of other edges through x,
    // and the planes of their faces not named yet; empty where there are none.
    QString alsoOnLines(const Point3D& x, int32_t edge, const std::vector<int32_t>& named) const;
    // The trace in face g through point a, parallel to the trace in face f: because the faces are
    // parallel, or because that trace runs parallel to their common edge.
    void parallel(State& s, int32_t g, int32_t f, int32_t edge, int32_t a);
    QString parallelReason(const State& s, int32_t g, int32_t f, int32_t edge, int32_t a, const SideFound& side) const;
    // The trace in face g through point a, parallel to the line or plane the cutting plane is
    // parallel to (along_[g]).
    void along(State& s, int32_t g, int32_t a);
    QString alongReason(const State& s, int32_t g, int32_t a, const std::optional<SideFound>& side) const;
    // The faces' traces that the plane's definition gives a direction: for a plane parallel to a
    // line, in the faces parallel to it or holding it; for a plane parallel to a plane, in the
    // faces that meet that plane in a line through two of their vertices.
    void findDirections();
    // The line or plane of the definition by its vertices' names (AC, ABC), or as "the given line".
    QString referenceName() const;
    // The direction in which points are projected onto face g's plane: along the edge that leaves
    // the face most steeply (a prism's lateral edge onto its base), with the edge that names it.
    std::pair<Point3D, int32_t> projectionDirection(int32_t g) const;
    // Where line ab meets face g's plane, moved onto the cutting plane's trace there against
    // rounding; none when ab meets the plane less steeply than the sine `least` or off the paper.
    std::optional<Point3D> meetingWithPlane(const State& s, int32_t a, int32_t b, int32_t g,
                                            double least = ParallelSine) const;
    void project(State& s, int32_t g, int32_t a, int32_t b);
    // Why a projection holds, from the two points projected and the three found (two images and
    // where their line meets the plane).
    QString projectReason(const State& s, int32_t g, int32_t edge, const std::vector<int32_t>& from,
                          const std::vector<int32_t>& found) const;

    // the search
    // The two points of face f's plane to join: the ends of its side where both are known, else
    // as many of them as are known, else the two farthest apart.
    std::optional<std::pair<int32_t, int32_t>> joinPair(const State& s, int32_t f) const;
    // Joins every face that still lacks its side and holds two points, until none is left: a
    // join draws a side at the cost of one step, as any way of drawing it does.
    void closure(State& s);
    // A projection onto the plane of a face that holds one point, else of one that holds none:
    // of two points off that plane, the pair whose line meets it most steeply, a face the
    // section crosses first; a line that meets it at a glancing angle only where no other is left.
    std::optional<Move> projection(const State& s) const;
    // The same of the lines that meet the face's plane more steeply than the sine `least`.
    std::optional<Move> projection(const State& s, double least) const;
    // The rules in order from s; the moves taken are added to path.
    State greedy(State s, std::vector<Move>& path);
    // The search from the rules' own construction down: the first construction within `bound`
    // steps found while the work lasts, else the rules' own.
    State shortestFrom(State start);
    // Whether there is a construction within `bound` steps, trying the moves best first; each
    // side still missing costs at least one more step. The moves of the one found are left in
    // path_. Every move tried is taken back: s is left as closed.
    bool search(State& s, int32_t bound);
    // The moves applied to s in turn, each followed by the joins it opens.
    void replay(State& s, const std::vector<Move>& path);
    // The section read round from its earliest point towards the earlier of its neighbours:
    // PQSRT, as the board has it.
    QString polygonName(const State& s) const;

    const gxObject& solid_;
    const TraceInput& input_;
    SolidFacts facts_;
    TraceNames names_;
    // The given points' names, as every other text names them (GivenNames).
    QStringList givenNames_;
    UnitPlane cut_;
    Target target_;
    // The section's corners named as everywhere else, in the order of target_.points.
    QStringList cornerNames_;
    QStringList auxiliaryNames_;
    std::vector<std::optional<Point3D>> edgeCuts_;
    PointsAlongX cutsAlongX_;
    PointsAlongX targetsAlongX_;
    int64_t work_ = 0;
    std::vector<Move> path_;
    // Off while the search tries moves: the steps it takes back need no sentences, and the
    // construction it keeps is replayed with them.
    bool wording_ = true;
    // Per face: the direction its trace takes by the plane's definition, what it is parallel to,
    // and whether the face holds that line itself; none where the definition says nothing.
    struct Direction {
        Point3D along;
        QString parallelTo;
        bool holds = false;
    };
    std::vector<std::optional<Direction>> directions_;
};

}
