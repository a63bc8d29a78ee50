/*
 * Checks one ruler action of the pupil against the solid in space and, where it holds, writes it
 * into a snapshot's state as a construction step. perform hands each Tool to its own handler. Each
 * handler reads the pupil's picks through resolve and lineOf, refuses with a reason where the
 * geometry fails, and otherwise adds traces, points and one TraceStep through the builder,
 * returning the step's words. Handlers change only the snapshot they are given, so apply can run
 * them on a copy and keep that copy only when the action is accepted.
 */
#include "practise/practisestate.h"
#include "section/plane.h"
#include <QCoreApplication>
#include <algorithm>
#include <cmath>

// Checking one ruler action of the pupil in space, and drawing it as a construction step.

using trace::State;

namespace {

// A drawn line reaches this many radii of the solid either way: across any drawing area.
constexpr double LineReach = 30;
// Below this sine a direction counts as lying in a face's plane: the catalogue's faces are
// slightly warped, and a pupil's wrong parallel is off by far more.
constexpr double InPlaneSine = 1e-3;
// A drawn line's points are this far from the line, relative to the solid's radius.
constexpr double OnLine = 1e-6;

}

// ---- reading the pupil's picks ----

Practise::Resolved Practise::resolve(const State& s, const Known& k) const
{
    // An index out of range returns r as it was built, with an empty label; line and parallel
    // refuse such a pick by that label, and project refuses it by r.point.
    Resolved r;
    if (k.kind == Known::Kind::Point) {
        if (k.index < 0 || k.index >= int32_t(s.built.points.size()))
            return r;
        const TracePoint& p = s.point(k.index);
        r.point = k.index;
        r.position = p.position;
        r.label = p.label;
        // Every construction point except a projection lies in the cutting plane, so only those
        // points may start a trace.
        r.inCut = p.kind != TracePoint::Kind::Projection;
        return r;
    }
    if (k.index < 0 || k.index >= int32_t(solid_.Vertices.size()))
        return r;
    r.vertex = k.index;
    r.position = solid_.Vertices[k.index];
    r.label = builder_->names_.vertex(k.index);
    // A vertex that is already a construction point takes that point's index and label, so picking
    // the vertex or the point gives the same point; otherwise r.point stays negative until pointOf
    // adds it.
    r.point = builder_->known(s, r.position);
    if (r.point >= 0)
        r.label = s.point(r.point).label;
    // The vertex is in the cut when the plane's value there is within SameTolerance, scaled by the
    // builder.
    r.inCut = std::abs(builder_->cut_.value(r.position)) <= builder_->tolerance(trace::SameTolerance);
    return r;
}

// A vertex of the solid in the cutting plane joins the construction when it is first used.
int32_t Practise::pointOf(State& s, const Resolved& r) const
{
    if (r.point >= 0)
        return r.point;
    // The new point is placed in every face around the vertex, so a line through it can be a trace
    // in any of them.
    return builder_->addPoint(s, builder_->meetingPoint(s, r.position), builder_->facts_.facesAround[r.vertex]);
}

std::optional<std::pair<Point3D, Point3D>> Practise::lineOf(const State& s, const LineRef& line) const
{
    // An edge's line is given by its two vertices; a trace's line is given by its origin and one
    // unit step along it. A bad index or an undrawn trace gives nullopt, which the callers turn
    // into a refusal.
    if (line.kind == LineRef::Kind::Edge) {
        if (line.index < 0 || line.index >= int32_t(solid_.Edges.size()))
            return std::nullopt;
        const EdgeRecord& e = solid_.Edges[line.index];
        return std::pair{solid_.Vertices[e.Vertex1], solid_.Vertices[e.Vertex2]};
    }
    if (line.index < 0 || line.index >= int32_t(s.traces.size()) || !s.traces[line.index])
        return std::nullopt;
    const trace::TraceLine& t = *s.traces[line.index];
    return std::pair{t.origin, t.origin + t.direction};
}

QString Practise::lineName(const State& s, const LineRef& line) const
{
    if (line.kind == LineRef::Kind::Edge)
        return builder_->names_.edge(line.index);
    const trace::TraceLine& t = *s.traces[line.index];
    // A parallel has no second point (b < 0), so it is named by the one point it was drawn
    // through.
    if (t.b < 0)
        return QCoreApplication::translate("Practise", "the parallel through %1").arg(s.point(t.a).label);
    return builder_->lineName(s, t);
}

bool Practise::acrossParallelEdge(int32_t f, int32_t g) const
{
    // An edge of g with no cut point is taken as one running parallel to the cutting plane; the
    // result is true when such an edge also borders f.
    return std::ranges::any_of(builder_->facts_.edgesOf[g], [&](int32_t e) {
        const EdgeRecord& r = solid_.Edges[e];
        return !builder_->edgeCuts_[e] && (r.Face1 == f || r.Face2 == f);
    });
}

std::vector<int32_t> Practise::facesHolding(const Point3D& p) const
{
    std::vector<int32_t> faces;
    // A point on an edge or at a vertex lies in several face planes, and each of them is returned.
    const double on = builder_->tolerance(OnLine);
    for (size_t f = 0; f < solid_.Faces.size(); ++f)
        if (std::abs(builder_->facts_.planes[f].value(p)) <= on)
            faces.push_back(int32_t(f));
    return faces;
}

void Practise::addStep(State& s, TraceStep step) const
{
    s.built.steps.push_back(std::move(step));
}

// ---- the actions ----

Practise::Outcome Practise::perform(Snapshot& s, const Action& a) const
{
    // Each tool reads only the Action fields its handler needs; ExtendEdge takes its edge from
    // first.index whatever first.kind says.
    switch (a.tool) {
    case Tool::Line: return line(s, a.a, a.b);
    case Tool::ExtendEdge: return extendEdge(s, a.first.index);
    case Tool::Meet: return meet(s, a.first, a.second);
    case Tool::Parallel: return parallel(s, a.a, a.first);
    case Tool::Side: return side(s, a.first);
    case Tool::Project: return project(s, a.face, a.a, a.b);
    }
    // Reached only for a Tool value outside the six listed.
    return Refused(QCoreApplication::translate("Practise", "Unknown action."), false);
}

Practise::Outcome Practise::line(Snapshot& snap, const Known& ka, const Known& kb) const
{
    State& s = snap.state;
    const Resolved a = resolve(s, ka), b = resolve(s, kb);
    // An empty label marks a pick that resolve could not read.
    if (a.label.isEmpty() || b.label.isEmpty())
        return Refused(QCoreApplication::translate("Practise", "Pick two known points."), false);
    // This catches a vertex and a construction point at the same place, as well as the same point
    // picked twice.
    if (Length(a.position - b.position) <= builder_->tolerance(trace::SameTolerance))
        return Refused(QCoreApplication::translate("Practise", "Pick two different points."), false);
    if (!a.inCut || !b.inCut)
        return Refused(QCoreApplication::translate("Practise", "This line is not in the cutting plane."));
    // A vertex in the plane joins the construction here, even when the join is refused below;
    // apply then drops the copied snapshot, so the point goes with it.
    const int32_t pa = pointOf(s, a), pb = pointOf(s, b);
    // Along an edge the two points lie in the planes of both its faces: the line is drawn as the
    // trace in one of them, the one whose side is still open first, as the rules draw it.
    std::vector<int32_t> faces;
    bool common = false;
    // common records whether any face plane holds both points; faces keeps only those planes that
    // still lack a trace. For example, two points on an edge between faces 0 and 3, with face 0
    // already traced, give faces = {3}.
    for (size_t g = 0; g < solid_.Faces.size(); ++g)
        if (s.inPlane[pa][g] && s.inPlane[pb][g]) {
            common = true;
            if (!s.traces[g])
                faces.push_back(int32_t(g));
        }
    if (!common)
        return Refused(QCoreApplication::translate("Practise", "%1 and %2 do not lie in one face's plane, so the line %1%2 is not a trace.")
                           .arg(a.label, b.label));
    if (faces.empty())
        return Refused(QCoreApplication::translate("Practise", "Line %1%2 is drawn already.").arg(a.label, b.label), false);
    const auto open = std::ranges::find_if(faces, [&](int32_t g) { return builder_->sideOpen(s, g); });
    // Prefer a face whose side is still open, so a later Side action has something to mark;
    // otherwise take the first untraced face.
    const int32_t f = open != faces.end() ? *open : faces.front();
    const Point3D& from = s.point(pa).position;
    trace::TraceLine drawn{pa, pb, from, trace::unit(s.point(pb).position - from), from, from};
    // widen takes in pb's position, so the drawn line spans both picked points.
    builder_->widen(drawn, s.point(pb).position);
    // An auxiliary point at either end makes the reason say "plane" rather than "face".
    const bool onFace = s.point(pa).kind != TracePoint::Kind::Auxiliary && s.point(pb).kind != TracePoint::Kind::Auxiliary;
    TraceStep step;
    step.rule = TraceStep::Rule::Join;
    step.uses = {pa, pb};
    // The stroke runs LineReach radii either way from pa, so it crosses any drawing area.
    const double reach = builder_->tolerance(LineReach);
    step.strokes.push_back({TraceStroke::Kind::TraceExtension, from - reach * drawn.direction,
                            from + reach * drawn.direction, f});
    // The player's words for a join that draws no side.
    step.reason = QStringLiteral("%1 and %2 lie in %3 %4: line %5 is the trace of the cutting plane there.")
                      .arg(a.label, b.label, onFace ? "face" : "plane", builder_->names_.face(f), a.label + b.label);
    s.setTrace(f, drawn);
    const QString text = step.reason;
    addStep(s, std::move(step));
    return {true, false, text};
}

Practise::Outcome Practise::extendEdge(Snapshot& snap, int32_t e) const
{
    // The edge must be in range and not yet extended. The flags live in the snapshot, so undo
    // takes an extension back with its step.
    if (e < 0 || e >= int32_t(solid_.Edges.size()))
        return Refused(QCoreApplication::translate("Practise", "Pick an edge."), false);
    if (snap.extended[e])
        return Refused(QCoreApplication::translate("Practise", "Edge %1 is extended already.").arg(builder_->names_.edge(e)), false);
    const EdgeRecord& edge = solid_.Edges[e];
    const Point3D& p = solid_.Vertices[edge.Vertex1];
    const Point3D d = trace::unit(solid_.Vertices[edge.Vertex2] - p);
    const double reach = builder_->tolerance(LineReach);
    TraceStep step;
    step.rule = TraceStep::Rule::Extend;
    // The edge's line lies in no single face's trace, so its stroke carries face -1.
    step.strokes.push_back({TraceStroke::Kind::EdgeExtension, p - reach * d, p + reach * d, -1});
    step.reason = QCoreApplication::translate("Practise", "Edge %1 is extended to its full line.").arg(builder_->names_.edge(e));
    // No point is added here; the extended edge becomes a line that meet can use.
    snap.extended[e] = 1;
    const QString text = step.reason;
    addStep(snap.state, std::move(step));
    return {true, false, text};
}

Practise::Outcome Practise::meet(Snapshot& snap, const LineRef& first, const LineRef& second) const
{
    State& s = snap.state;
    const auto l1 = lineOf(s, first), l2 = lineOf(s, second);
    if (!l1 || !l2)
        return Refused(QCoreApplication::translate("Practise", "Pick two drawn lines."), false);
    const QString n1 = lineName(s, first), n2 = lineName(s, second);
    // A trace meets the line of an edge of its own face where that edge meets the cutting plane:
    // the rules' own extension, in their words.
    const bool traceAndEdge = first.kind == LineRef::Kind::Trace && second.kind == LineRef::Kind::Edge;
    // The pick order does not matter: a trace and an edge are swapped into place. Two traces or
    // two edges fail the kind test and fall through to the general meeting.
    const LineRef& trace = traceAndEdge ? first : second;
    const LineRef& edge = traceAndEdge ? second : first;
    // lineOf has already refused an undrawn trace. The shortcut needs a trace that is not a
    // parallel, an edge that meets the cutting plane, and that edge lying on the trace's own face.
    if (trace.kind == LineRef::Kind::Trace && edge.kind == LineRef::Kind::Edge && s.traces[trace.index]->b >= 0 &&
        builder_->edgeCuts_[edge.index] &&
        std::ranges::find(builder_->facts_.edgesOf[trace.index], edge.index) != builder_->facts_.edgesOf[trace.index].end()) {
        const Point3D& x = *builder_->edgeCuts_[edge.index];
        // The rules' extension is refused when the cut point lies beyond FarLimit from the solid's
        // centre, just as the general case is below.
        if (Length(x - builder_->facts_.centre) > builder_->tolerance(trace::FarLimit))
            return Refused(QCoreApplication::translate("Practise", "Lines %1 and %2 meet too far away to draw.").arg(n1, n2), false);
        if (const int32_t known = builder_->known(s, x); known >= 0)
            return Refused(QCoreApplication::translate("Practise", "Lines %1 and %2 meet at %3, which is known already.")
                               .arg(n1, n2, s.point(known).label), false);
        // extend writes the step itself, so its words are read back from the last step.
        builder_->extend(s, trace.index, edge.index);
        return {true, false, s.built.steps.back().reason};
    }
    const Point3D d1 = trace::unit(l1->second - l1->first), d2 = trace::unit(l2->second - l2->first);
    const Point3D normal = Cross(d1, d2), w = l2->first - l1->first;
    // For unit directions the length of the cross product is the sine of the angle between them.
    if (Length(normal) < trace::ParallelSine)
        return Refused(QCoreApplication::translate("Practise", "Lines %1 and %2 are parallel: they do not meet.").arg(n1, n2));
    // Checked in space: lines that only seem to cross in the picture have no point in common.
    if (std::abs(Dot(w, normal)) / Length(normal) > builder_->tolerance(OnLine))
        return Refused(QCoreApplication::translate("Practise", "Lines %1 and %2 do not meet: they lie in different planes.").arg(n1, n2));
    // This solves l1.first + t·d1 = l2.first + u·d2 for t. For example, with d1=(1,0,0),
    // d2=(0,1,0), l1.first=(0,0,0) and l2.first=(2,-5,0): normal=(0,0,1), Cross(w,d2)=(0,0,2), so
    // t=2 and x=(2,0,0).
    const Point3D x = l1->first + (Dot(Cross(w, d2), normal) / Dot(normal, normal)) * d1;
    if (Length(x - builder_->facts_.centre) > builder_->tolerance(trace::FarLimit))
        return Refused(QCoreApplication::translate("Practise", "Lines %1 and %2 meet too far away to draw.").arg(n1, n2), false);
    // Two lines that do meet can still meet off the cutting plane, for instance two edges meeting
    // at a vertex that is not cut; such a point is of no use to the section.
    if (std::abs(builder_->cut_.value(x)) > builder_->tolerance(OnLine))
        return Refused(QCoreApplication::translate("Practise", "Lines %1 and %2 meet outside the cutting plane.").arg(n1, n2));
    if (const int32_t known = builder_->known(s, x); known >= 0)
        return Refused(QCoreApplication::translate("Practise", "Lines %1 and %2 meet at %3, which is known already.")
                           .arg(n1, n2, s.point(known).label), false);
    TracePoint point = builder_->meetingPoint(s, x);
    TraceStep step;
    step.rule = TraceStep::Rule::Extend;
    // A trace adds its named points to uses and draws a stroke from its first point to x. An edge
    // draws from its nearer vertex to x, and an auxiliary meeting point records that edge.
    for (const LineRef& l : {first, second}) {
        if (l.kind == LineRef::Kind::Trace) {
            const trace::TraceLine& t = *s.traces[l.index];
            step.uses.push_back(t.a);
            if (t.b >= 0)
                step.uses.push_back(t.b);
            step.strokes.push_back({TraceStroke::Kind::TraceExtension, s.point(t.a).position, x, l.index});
        } else {
            const EdgeRecord& r = solid_.Edges[l.index];
            const Point3D& v1 = solid_.Vertices[r.Vertex1];
            const Point3D& v2 = solid_.Vertices[r.Vertex2];
            step.strokes.push_back({TraceStroke::Kind::EdgeExtension, Length(v1 - x) < Length(v2 - x) ? v1 : v2, x, -1});
            if (point.kind == TracePoint::Kind::Auxiliary)
                point.edge = l.index;
        }
    }
    const QString name = point.label;
    step.reason = QCoreApplication::translate("Practise", "Lines %1 and %2 meet at %3, a point of the cutting plane.")
                      .arg(n1, n2, name);
    // The new point is placed in every face whose plane holds x, so later joins can use it in each
    // of them.
    step.newPoints.push_back(builder_->addPoint(s, point, facesHolding(x)));
    const QString text = step.reason;
    addStep(s, std::move(step));
    return {true, false, text};
}

Practise::Outcome Practise::parallel(Snapshot& snap, const Known& ka, const LineRef& model) const
{
    State& s = snap.state;
    const Resolved a = resolve(s, ka);
    const auto l = lineOf(s, model);
    if (a.label.isEmpty() || !l)
        return Refused(QCoreApplication::translate("Practise", "Pick a known point and a drawn line."), false);
    const QString modelName = lineName(s, model);
    const Point3D d = trace::unit(l->second - l->first);
    const trace::UnitPlane& cut = builder_->cut_;
    // The new line passes through a point of the cut, so it lies in the cut only if its direction
    // does: |n·d| must stay within ParallelSine.
    if (!a.inCut || std::abs(Dot(cut.n, d)) > trace::ParallelSine)
        return Refused(QCoreApplication::translate("Practise", "This line is not in the cutting plane."));
    const int32_t pa = pointOf(s, a);
    // A trace runs in a face's plane where its direction does, or across an edge that runs
    // parallel to the cutting plane (so to every trace in its faces): the rule as the construction
    // steps apply it, which also holds where the plane all but contains that edge.
    std::vector<int32_t> faces;
    // A face qualifies when the point lies in its plane and the direction lies in that plane, or
    // when the model trace's face meets this face along an edge parallel to the cut.
    for (size_t g = 0; g < solid_.Faces.size(); ++g)
        if (s.inPlane[pa][g] && (std::abs(Dot(builder_->facts_.planes[g].n, d)) < InPlaneSine ||
                                 (model.kind == LineRef::Kind::Trace && acrossParallelEdge(model.index, int32_t(g)))))
            faces.push_back(int32_t(g));
    if (faces.empty())
        return Refused(QCoreApplication::translate("Practise", "The line through %1 parallel to %2 lies in no face's plane, so it is not a trace.")
                           .arg(a.label, modelName));
    // Of the planes the line lies in, the one the rules would draw it in: across the edge or
    // parallel to the face of the line it copies, where the section still lacks its side.
    const auto rank = [&](int32_t g) {
        const bool ruled = model.kind == LineRef::Kind::Trace &&
                           (acrossParallelEdge(model.index, g) ||
                            Length(Cross(builder_->facts_.planes[model.index].n, builder_->facts_.planes[g].n)) < InPlaneSine);
        // A lower rank is better. An untraced face adds 0 against 4, an open side adds 0 against
        // 2, and a face the rule reaches adds 0 against 1. So an untraced, open, ruled face ranks
        // 0 and any traced face ranks at least 4.
        return int(s.traces[g].has_value()) * 4 + int(!builder_->sideOpen(s, g)) * 2 + int(!ruled);
    };
    // min_element takes the first face with the lowest rank.
    const int32_t g = *std::ranges::min_element(faces, {}, rank);
    // Every untraced face ranks below every traced one, so a traced best means every candidate
    // plane is traced already.
    if (s.traces[g])
        return Refused(QCoreApplication::translate("Practise", "The trace in plane %1 is drawn already.")
                           .arg(builder_->names_.face(g)), false);
    const Point3D& from = s.point(pa).position;
    // b = -1 marks a parallel: lineName, side and hintFrom name it by its one point.
    const trace::TraceLine drawn{pa, -1, from, d, from, from};
    TraceStep step;
    step.rule = TraceStep::Rule::Parallel;
    step.uses = {pa};
    const double reach = builder_->tolerance(LineReach);
    step.strokes.push_back({TraceStroke::Kind::TraceExtension, from - reach * d, from + reach * d, g});
    // Parallel faces get their own wording; any other case is explained through the model line
    // being parallel to both planes.
    const bool parallelFaces = model.kind == LineRef::Kind::Trace &&
                               Length(Cross(builder_->facts_.planes[model.index].n, builder_->facts_.planes[g].n)) < InPlaneSine;
    const QString face = builder_->names_.face(g);
    step.reason = parallelFaces
                      ? QCoreApplication::translate("Practise", "Faces %1 and %2 are parallel, so the trace in %2 is parallel to %3; it is drawn through %4.")
                            .arg(builder_->names_.face(model.index), face, modelName, a.label)
                      : QCoreApplication::translate("Practise", "Line %1 is parallel to the cutting plane and to plane %2, so the trace there is parallel to it; it is drawn through %3.")
                            .arg(modelName, face, a.label);
    s.setTrace(g, drawn);
    const QString text = step.reason;
    addStep(s, std::move(step));
    return {true, false, text};
}

Practise::Outcome Practise::side(Snapshot& snap, const LineRef& l) const
{
    State& s = snap.state;
    // Only a trace can lie inside a face; an edge pick is refused here.
    if (l.kind != LineRef::Kind::Trace || l.index < 0 || l.index >= int32_t(s.traces.size()))
        return Refused(QCoreApplication::translate("Practise", "That segment is not inside a face."));
    // A side along an edge is the trace in both faces of the edge, drawn in one of them.
    int32_t drawnIn = l.index;
    for (size_t f = 0; f < s.traces.size() && !s.traces[drawnIn]; ++f)
        if (s.traces[f] && builder_->target_.faceSide[f] >= 0 &&
            builder_->target_.faceSide[f] == builder_->target_.faceSide[l.index])
            drawnIn = int32_t(f);
    if (!s.traces[drawnIn])
        return Refused(QCoreApplication::translate("Practise", "That segment is not inside a face."));
    // The line is the trace in every face it was drawn for: one whose side is still open counts.
    const trace::TraceLine& line = *s.traces[drawnIn];
    int32_t face = -1;
    bool crossed = false;
    // Every face carrying the same line (same a and b) counts, provided the section crosses it
    // (faceSide >= 0). The first such face whose side is still open is the one marked.
    for (size_t f = 0; f < solid_.Faces.size(); ++f) {
        const bool same = int32_t(f) == drawnIn || (s.traces[f] && s.traces[f]->a == line.a && s.traces[f]->b == line.b);
        if (!same || builder_->target_.faceSide[f] < 0)
            continue;
        crossed = true;
        if (face < 0 && builder_->sideOpen(s, int32_t(f)))
            face = int32_t(f);
    }
    if (!crossed)
        return Refused(QCoreApplication::translate("Practise", "That segment is not inside a face."));
    if (face < 0)
        return Refused(QCoreApplication::translate("Practise", "That side is marked already."), false);
    TraceStep step;
    step.rule = TraceStep::Rule::Join;
    // face passed the same-line test above, so its trace is set.
    trace::TraceLine& drawn = *s.traces[face];
    step.uses = {drawn.a};
    if (drawn.b >= 0)
        step.uses.push_back(drawn.b);
    // A parallel's trace is named by the point it was drawn through and the end it finds: "it".
    const QString lineName = drawn.b < 0 ? QString() : builder_->lineName(s, drawn);
    // drawSide adds the side's strokes to step and returns the side's name and, where there are
    // any, the corners the line finds. The reason names the line unless it is a parallel, which is
    // called "it".
    const trace::TraceBuilder::SideFound side = builder_->drawSide(s, step, face, drawn);
    if (side.corners.isEmpty())
        step.reason = QCoreApplication::translate("Practise", "%1 is a side of the section.").arg(side.side);
    else if (lineName.isEmpty())
        step.reason = QCoreApplication::translate("Practise", "It %1, so %2 is a side of the section.")
                          .arg(side.corners, side.side);
    else
        step.reason = QCoreApplication::translate("Practise", "Line %1 %2, so %3 is a side of the section.")
                          .arg(lineName, side.corners, side.side);
    const QString text = step.reason;
    addStep(s, std::move(step));
    return {true, false, text};
}

Practise::Outcome Practise::project(Snapshot& snap, int32_t face, const Known& ka, const Known& kb) const
{
    State& s = snap.state;
    const Resolved a = resolve(s, ka), b = resolve(s, kb);
    // Both picks must already be construction points in the cut, so a vertex not yet used cannot
    // be projected. The builder must also find where their line meets the face's plane.
    if (face < 0 || face >= int32_t(solid_.Faces.size()) || a.point < 0 || b.point < 0 || !a.inCut || !b.inCut ||
        !builder_->meetingWithPlane(s, a.point, b.point, face))
        return Refused(QCoreApplication::translate("Practise", "These points cannot be projected onto that plane."), false);
    // The builder writes the projection step, so its words are read back from the last step.
    builder_->project(s, face, a.point, b.point);
    return {true, false, s.built.steps.back().reason};
}
