#pragma once
#include "trace/trace.h"
#include "measure/curvedsection.h"
#include "solid/gxobject.h"
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace trace {
class TraceBuilder;
struct State;
struct Move;
}

// A pupil constructs the section by the trace method, one ruler action at a time. Every action is
// checked in space with the rules the construction steps are worked out by, and either drawn and
// worded as those steps are, or refused with its reason. The solid is kept as it stood when the
// practice began: the work is drawn over the solid as it stands now by a TracePicture.
class Practise {
public:
    enum class Tool : uint8_t { Line, ExtendEdge, Meet, Parallel, Side, Project };

    // A point the pupil may start from: one of the construction (the given points first, then
    // those found), or a vertex of the solid.
    struct Known {
        enum class Kind : uint8_t { Point, Vertex };
        Kind kind = Kind::Point;
        int32_t index = -1;
        bool operator==(const Known&) const = default;
    };
    // A drawn line: the trace of the cutting plane in a face's plane, or the line of an edge.
    struct LineRef {
        enum class Kind : uint8_t { Trace, Edge };
        Kind kind = Kind::Trace;
        int32_t index = -1; // the face, or the edge
        bool operator==(const LineRef&) const = default;
    };
    struct Action {
        Tool tool = Tool::Line;
        Known a{}, b{};           // Line: a and b; Parallel: a; Project: the points a and b
        LineRef first{}, second{}; // Meet: both; Parallel and Side: first; ExtendEdge: first, an edge
        int32_t face = -1;      // Project: the face onto whose plane
        bool hinted = false;
        bool operator==(const Action&) const = default;
    };
    struct Outcome {
        bool accepted = false;
        bool mistake = false; // refused as a wrong step, and counted
        QString text;         // the step in words, or why it was refused
    };
    // What the pupil did, in order: the actions kept and the refused ones, for saving and replay.
    struct Event {
        Action action;
        Outcome outcome;
    };
    struct Hint {
        QString text;
        Action action;
    };

    Practise(const gxObject& solid, const TraceInput& input);
    ~Practise();
    Practise(const Practise&) = delete;
    Practise& operator=(const Practise&) = delete;

    // False where the three points make no section the rules can finish.
    bool valid() const { return valid_; }
    // Why a section that the steps do build is not practised; empty for the others.
    const QString& refusal() const { return refusal_; }
    const gxObject& solid() const { return solid_; }

    Outcome apply(const Action& action);
    // Takes back the last action kept; false when there is none.
    bool undo();
    // The next useful step from where the pupil stands; none once finished or where the rules
    // cannot go on.
    std::optional<Hint> hint() const;
    Outcome takeHint();

    bool finished() const;
    // "The section is the pentagon PQKRL: 7 steps, 1 hint, 2 mistakes. The shortest ..."
    QString closingMessage() const;

    // The actions kept, drawn and worded as construction steps.
    const TraceConstruction& work() const;
    // Every action and refusal as they came, one step each: the pupil's attempt for the player.
    TraceConstruction attempt() const;
    const std::vector<Event>& events() const { return events_; }
    // The actions of every event: what a lesson keeps of the attempt.
    std::vector<Action> record() const;
    int steps() const;
    int hints() const;
    int mistakes() const;
    // The shortest construction, as the pupil's actions.
    const std::vector<Action>& shortest() const { return shortest_; }

    // What can be picked now: the points of the construction a pupil may use, the drawn traces
    // (one per line), the edges drawn out to their full lines.
    std::vector<int32_t> knownPoints() const;
    std::vector<LineRef> traces() const;
    bool extended(int32_t edge) const;
    // A drawn line as two points of it in the solid's place at the start.
    std::pair<Point3D, Point3D> lineThrough(const LineRef& line) const;

private:
    struct Snapshot;
    struct Resolved;

    Outcome perform(Snapshot& s, const Action& action) const;
    Outcome line(Snapshot& s, const Known& a, const Known& b) const;
    Outcome extendEdge(Snapshot& s, int32_t edge) const;
    Outcome meet(Snapshot& s, const LineRef& first, const LineRef& second) const;
    Outcome parallel(Snapshot& s, const Known& a, const LineRef& model) const;
    Outcome side(Snapshot& s, const LineRef& line) const;
    Outcome project(Snapshot& s, int32_t face, const Known& a, const Known& b) const;

    Resolved resolve(const trace::State& s, const Known& k) const;
    int32_t pointOf(trace::State& s, const Resolved& r) const;
    std::optional<std::pair<Point3D, Point3D>> lineOf(const trace::State& s, const LineRef& line) const;
    QString lineName(const trace::State& s, const LineRef& line) const;
    std::vector<int32_t> facesHolding(const Point3D& p) const;
    // Whether faces f and g meet along an edge parallel to the cutting plane.
    bool acrossParallelEdge(int32_t f, int32_t g) const;
    void addStep(trace::State& s, TraceStep step) const;
    trace::Move moveOf(const trace::State& s, const trace::State& done, size_t k) const;
    std::vector<Action> actionsFor(const trace::State& s, const trace::Move& m) const;
    std::optional<Hint> hintFrom(const trace::State& s) const;

    gxObject solid_;
    TraceInput input_;
    std::unique_ptr<trace::TraceBuilder> builder_;
    bool valid_ = false;
    QString refusal_;
    std::vector<Snapshot> done_; // the start, then one per action kept
    std::vector<Event> events_;
    std::vector<Action> shortest_;
};
