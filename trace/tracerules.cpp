/*
 * Each rule method builds one TraceStep, adds its strokes and new points to the State, updates the
 * traces of the faces it settles, and appends the step to s.built. apply routes a Move to the
 * matching method. join and parallel share drawSide, which takes or creates the two section
 * corners that bound a face's side, draws that side and marks it drawn. Sentences are built only
 * while wording_ is set, through the reason helpers, so the same moves can be applied with or
 * without words.
 */
#include "trace/tracebuilder.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <QCoreApplication>

namespace {

// This gives tr() the "Steps" context for every sentence below.
struct Steps {
    Q_DECLARE_TR_FUNCTIONS(Steps)
};

}

// The four rules of the trace method, each adding one step to a partial construction: join two
// points of a face's plane, extend a trace to the line of an edge, draw a parallel trace in a
// parallel face, project two points onto a face's plane.

namespace trace {

// This expects f to have a side in target_ (faceSide[f] >= 0); the side runs from corner side to
// corner next(side).
TraceBuilder::SideFound TraceBuilder::drawSide(State& s, TraceStep& step, int32_t f, TraceLine& line)
{
    const int32_t side = target_.faceSide[f];
    const size_t ends[2] = {size_t(side), target_.next(size_t(side))};
    QStringList found;
    int32_t endPoint[2];
    for (int k = 0; k < 2; ++k) {
        const size_t t = ends[k];
        // A negative entry means the corner is not yet a point; it is added with the faces listed
        // for it and counted as new in this step.
        int32_t index = s.targetKnown[t];
        if (index < 0) {
            const int32_t v = target_.vertexOf[t];
            const QString& name = cornerNames_[qsizetype(t)];
            index = addPoint(s, {TracePoint::Kind::SectionVertex, target_.points[t], name},
                             target_.faces[t]);
            step.newPoints.push_back(index);
            // A corner that is a solid vertex (vertexOf >= 0) is worded as being passed through;
            // any other corner is worded as meeting an edge.
            if (wording_)
                found << (v >= 0 ? Steps::tr("passes through %1").arg(name)
                                 : Steps::tr("meets %1 at %2").arg(names_.edge(target_.edgeOf[t]), name));
        }
        endPoint[k] = index;
    }
    const Point3D& u = s.point(endPoint[0]).position;
    const Point3D& v = s.point(endPoint[1]).position;
    line.from = line.to = u;
    widen(line, v);
    step.strokes.push_back({TraceStroke::Kind::Side, u, v, f});
    // A point already on the trace that lies off the side segment gets an extension stroke to the
    // nearer end. For example, a side from (0,0,0) to (4,0,0) with q=(6,0,0) gets a stroke from q
    // to (4,0,0).
    for (const int32_t p : {line.a, line.b}) {
        if (p < 0 || p == endPoint[0] || p == endPoint[1])
            continue;
        const Point3D& q = s.point(p).position;
        if (segmentDistance(q, u, v) > tolerance(SameTolerance))
            step.strokes.push_back({TraceStroke::Kind::TraceExtension, q,
                                    Length(q - u) < Length(q - v) ? u : v, f});
        widen(line, q);
    }
    // A line drawn through a single point (b = -1) takes the other end as its second point, so it
    // can be named by two.
    if (line.b < 0)
        line.b = endPoint[0] == line.a ? endPoint[1] : endPoint[0];
    // Each drawn side lowers undrawn by one; the construction is complete when undrawn reaches 0.
    s.fill(State::Table::Side, side, 1);
    --s.undrawn;
    // A side along an edge lies in both faces of the edge: both have their trace now.
    for (const int32_t g : target_.sideFaces[side])
        if (!s.traces[g])
            s.setTrace(g, line);
    if (!wording_)
        return {};
    // Named from the points the line was drawn through: PQ, then RS for a side that R starts.
    const auto rank = [&](int32_t p) { return p == line.a ? 0 : p == line.b ? 1 : 2; };
    if (rank(endPoint[1]) < rank(endPoint[0]))
        std::swap(endPoint[0], endPoint[1]);
    const QString sideName = label(s, endPoint[0]) + label(s, endPoint[1]);
    // With no new corner, value(0) yields an empty string, which the reason helpers test for.
    const QString corners = found.size() == 2 ? Steps::tr("%1 and %2").arg(found[0], found[1]) : found.value(0);
    return {corners, sideName};
}

void TraceBuilder::join(State& s, int32_t f, int32_t a, int32_t b)
{
    TraceStep step;
    step.rule = TraceStep::Rule::Join;
    step.uses = {a, b};
    const Point3D& pa = s.point(a).position;
    // The line runs through a and b, with its direction as the unit vector from a towards b.
    TraceLine line{a, b, pa, unit(s.point(b).position - pa), pa, pa};
    widen(line, s.point(b).position);
    std::optional<SideFound> side;
    // Without an open side in f, the two points are only joined by an extension stroke, and the
    // step draws no side.
    if (sideOpen(s, f))
        side = drawSide(s, step, f, line);
    else
        step.strokes.push_back({TraceStroke::Kind::TraceExtension, pa, s.point(b).position, f});
    if (wording_)
        step.reason = joinReason(s, f, line, side);
    // drawSide may already have set f's trace through the side's faces, so an existing trace is
    // kept.
    if (!s.traces[f])
        s.setTrace(f, line);
    s.built.steps.push_back(std::move(step));
}

QString TraceBuilder::joinReason(const State& s, int32_t f, const TraceLine& line,
                                 const std::optional<SideFound>& side) const
{
    // Neither point being auxiliary lets the sentence say "face"; otherwise it says "plane".
    const bool onFace = std::ranges::all_of(std::array{line.a, line.b}, [&](int32_t p) {
        return s.point(p).kind != TracePoint::Kind::Auxiliary;
    });
    const QString pointA = label(s, line.a), pointB = label(s, line.b), face = names_.face(f);
    if (!side)
        return (onFace ? Steps::tr("%1 and %2 lie in face %3: line %4 is the trace of the cutting plane there.")
                       : Steps::tr("%1 and %2 lie in plane %3: line %4 is the trace of the cutting plane there."))
            .arg(pointA, pointB, face, pointA + pointB);
    if (side->corners.isEmpty())
        return (onFace ? Steps::tr("%1 and %2 lie in face %3, so %4 is a side of the section.")
                       : Steps::tr("%1 and %2 lie in plane %3, so %4 is a side of the section."))
            .arg(pointA, pointB, face, side->side);
    return (onFace ? Steps::tr("%1 and %2 lie in face %3: line %4 %5, so %6 is a side of the section.")
                   : Steps::tr("%1 and %2 lie in plane %3: line %4 %5, so %6 is a side of the section."))
        .arg(pointA, pointB, face, lineName(s, line), side->corners, side->side);
}

void TraceBuilder::extend(State& s, int32_t f, int32_t e)
{
    TraceLine line = *s.traces[f];
    const EdgeRecord& edge = solid_.Edges[e];
    const int32_t g = edge.Face1 == f ? edge.Face2 : edge.Face1;
    const Point3D x = *edgeCuts_[e];
    TraceStep step;
    step.rule = TraceStep::Rule::Extend;
    step.uses = {line.a, line.b};
    TracePoint point = meetingPoint(s, x);
    const QString& name = point.label;
    // The extension stroke starts from whichever drawn end of the trace is nearer to x.
    const Point3D nearEnd = Length(line.from - x) < Length(line.to - x) ? line.from : line.to;
    const Point3D& v1 = solid_.Vertices[edge.Vertex1];
    const Point3D& v2 = solid_.Vertices[edge.Vertex2];
    step.strokes.push_back({TraceStroke::Kind::TraceExtension, nearEnd, x, f});
    // A meeting on the edge itself is a corner of the section: no line of the edge is drawn to it.
    const bool corner = point.kind == TracePoint::Kind::SectionVertex;
    // A point that is not a corner is tied to edge e, and the edge's line is drawn from its nearer
    // vertex out to x in the other face g.
    if (!corner) {
        point.edge = e;
        step.strokes.push_back({TraceStroke::Kind::EdgeExtension, Length(v1 - x) < Length(v2 - x) ? v1 : v2, x, g});
    }
    // A trace through one point has b = -1: its sentence speaks of the parallel through line.a,
    // and the -1 is dropped from uses.
    const bool throughOne = line.b < 0;
    if (wording_ && corner)
        step.reason = (throughOne ? Steps::tr("The parallel to %1 through %2 meets %3 at %4, a vertex of the section; "
                                              "%4 lies in plane %5 too.")
                                        .arg(referenceName(), label(s, line.a))
                                  : Steps::tr("Line %1 meets %2 at %3, a vertex of the section; %3 lies in plane %4 too.")
                                        .arg(lineName(s, line)))
                          .arg(names_.edge(e), name, names_.face(g));
    else if (wording_)
        step.reason = (throughOne ? Steps::tr("The parallel to %1 through %2 meets line %3 at %4; %4 lies in plane %5 too.")
                                        .arg(referenceName(), label(s, line.a))
                                  : Steps::tr("Line %1 meets line %2 at %3; %3 lies in plane %4 too.").arg(lineName(s, line)))
                          .arg(names_.edge(e), name, names_.face(g)) +
                      alsoOnLines(x, e, {f, g});
    if (throughOne)
        step.uses.pop_back();
    widen(line, x);
    // The point is registered in both faces of the edge, so either face can later join it.
    const int32_t found = addPoint(s, point, {edge.Face1, edge.Face2});
    // From here on the trace is named by the point it was drawn through and this one.
    if (throughOne)
        line.b = found;
    s.setTrace(f, line);
    step.newPoints.push_back(found);
    s.built.steps.push_back(std::move(step));
}

// Each other edge through x is listed; a plane is added only for a face not already in named and
// not negative. No sentence comes out unless at least one new plane is found.
QString TraceBuilder::alsoOnLines(const Point3D& x, int32_t edge, const std::vector<int32_t>& named) const
{
    QStringList lines, planes;
    std::vector<int32_t> faces = named;
    for (const int32_t other : edgesMetAt(x)) {
        if (other == edge)
            continue;
        lines << names_.edge(other);
        for (const int32_t face : {solid_.Edges[other].Face1, solid_.Edges[other].Face2})
            if (face >= 0 && std::ranges::find(faces, face) == faces.end()) {
                faces.push_back(face);
                planes << names_.face(face);
            }
    }
    if (planes.isEmpty())
        return {};
    // The names are listed, not counted, so one form for one and one for more is every language's.
    const QString sentence =
        lines.size() > 1 ? (planes.size() > 1 ? Steps::tr("It lies on lines %1 as well, and so in planes %2.")
                                              : Steps::tr("It lies on lines %1 as well, and so in plane %2."))
                         : (planes.size() > 1 ? Steps::tr("It lies on line %1 as well, and so in planes %2.")
                                              : Steps::tr("It lies on line %1 as well, and so in plane %2."));
    // The leading space lets the caller append the sentence straight after its own.
    return ' ' + sentence.arg(lines.join(", "), planes.join(", "));
}

void TraceBuilder::parallel(State& s, int32_t g, int32_t f, int32_t edge, int32_t a)
{
    const TraceLine& model = *s.traces[f];
    TraceStep step;
    step.rule = TraceStep::Rule::Parallel;
    step.uses = {a, model.a};
    if (model.b >= 0)
        step.uses.push_back(model.b);
    const Point3D& pa = s.point(a).position;
    // The new line goes through a with the model trace's direction and no second point; drawSide
    // then gives it one.
    TraceLine line{a, -1, pa, model.direction, pa, pa};
    const SideFound side = drawSide(s, step, g, line);
    if (wording_)
        step.reason = parallelReason(s, g, f, edge, a, side);
    if (!s.traces[g])
        s.setTrace(g, line);
    s.built.steps.push_back(std::move(step));
}

QString TraceBuilder::parallelReason(const State& s, int32_t g, int32_t f, int32_t edge, int32_t a,
                                     const SideFound& side) const
{
    const QString modelName = lineName(s, *s.traces[f]);
    // The new trace is named by the point it was drawn through and the end it finds: "it" here.
    if (edge >= 0 && side.corners.isEmpty())
        return Steps::tr("Line %1 is parallel to %2, so the trace in plane %3 is parallel to it too; "
                         "through %4, so %5 is a side of the section.")
            .arg(modelName, names_.edge(edge), names_.face(g), label(s, a), side.side);
    if (edge >= 0)
        return Steps::tr("Line %1 is parallel to %2, so the trace in plane %3 is parallel to it too; "
                         "through %4, it %5, so %6 is a side of the section.")
            .arg(modelName, names_.edge(edge), names_.face(g), label(s, a), side.corners, side.side);
    if (side.corners.isEmpty())
        return Steps::tr("Faces %1 and %2 are parallel, so the trace in %2 is parallel to %3; "
                         "through %4, so %5 is a side of the section.")
            .arg(names_.face(f), names_.face(g), modelName, label(s, a), side.side);
    return Steps::tr("Faces %1 and %2 are parallel, so the trace in %2 is parallel to %3; "
                     "through %4, it %5, so %6 is a side of the section.")
        .arg(names_.face(f), names_.face(g), modelName, label(s, a), side.corners, side.side);
}

std::pair<Point3D, int32_t> TraceBuilder::projectionDirection(int32_t g) const
{
    const FaceRecord& face = solid_.Faces[g];
    const auto onFace = [&](int32_t v) { return std::find(face.Index, face.Index + face.Count, v) != face.Index + face.Count; };
    Point3D best = facts_.planes[g].n;
    int32_t bestEdge = -1;
    // Only edges with exactly one end on face g are candidates, and each must beat |cos| 0.2
    // against g's normal. For example, an edge at 0.15 is ignored, and 0.9 beats 0.5. If no edge
    // qualifies, the normal itself is used, giving a perpendicular projection with edge -1. The
    // 1e-9 margin keeps the earlier edge on near ties.
    double steepest = 0.2;
    for (size_t e = 0; e < solid_.Edges.size(); ++e) {
        const EdgeRecord& r = solid_.Edges[e];
        if (onFace(r.Vertex1) == onFace(r.Vertex2))
            continue;
        const Point3D d = unit(solid_.Vertices[r.Vertex2] - solid_.Vertices[r.Vertex1]);
        if (std::abs(Dot(d, facts_.planes[g].n)) > steepest + 1e-9) {
            steepest = std::abs(Dot(d, facts_.planes[g].n));
            best = d;
            bestEdge = int32_t(e);
        }
    }
    return {best, bestEdge};
}

std::optional<Point3D> TraceBuilder::meetingWithPlane(const State& s, int32_t a, int32_t b, int32_t g,
                                                      double least) const
{
    const UnitPlane& plane = facts_.planes[g];
    const Point3D pa = s.point(a).position, dir = s.point(b).position - pa;
    const double slope = Dot(plane.n, dir);
    // Since the normal has unit length, |slope|/|dir| measures how steeply the line ab crosses the
    // plane. A line that meets it at no more than least is rejected.
    if (std::abs(slope) <= least * Length(dir))
        return std::nullopt;
    const Point3D x = ontoBothPlanes(pa + (-plane.value(pa) / slope) * dir, cut_, plane);
    // The meeting point is also rejected if it lies beyond FarLimit from the solid's centre or is
    // already a known point.
    if (Length(x - facts_.centre) > tolerance(FarLimit) || known(s, x) >= 0)
        return std::nullopt;
    return x;
}

void TraceBuilder::project(State& s, int32_t g, int32_t a, int32_t b)
{
    const auto [direction, edge] = projectionDirection(g);
    const UnitPlane& plane = facts_.planes[g];
    // This relies on line ab meeting plane g at a point that meetingWithPlane accepts with its
    // default least.
    const Point3D x = *meetingWithPlane(s, a, b, g);
    TraceStep step;
    step.rule = TraceStep::Rule::Project;
    step.uses = {a, b};
    int32_t images[2];
    for (int k = 0; k < 2; ++k) {
        const TracePoint& p = s.point(k == 0 ? a : b);
        const Point3D image = p.position + (-plane.value(p.position) / Dot(plane.n, direction)) * direction;
        // Each image is named with a prime and registered in no face list; its stroke has face -1.
        TracePoint q{TracePoint::Kind::Projection, image, p.label + "'", -1, g};
        step.strokes.push_back({TraceStroke::Kind::Projection, p.position, image, -1});
        images[k] = addPoint(s, q, {});
        step.newPoints.push_back(images[k]);
    }
    const Point3D& ia = s.point(images[0]).position;
    const Point3D& ib = s.point(images[1]).position;
    // Lines from the farther image and from the farther original reach x, so the drawing shows
    // both lines meeting in the plane.
    step.strokes.push_back({TraceStroke::Kind::Projection, Length(ia - x) > Length(ib - x) ? ia : ib, x, g});
    const Point3D& pa = s.point(a).position;
    const Point3D& pb = s.point(b).position;
    step.strokes.push_back({TraceStroke::Kind::TraceExtension, Length(pa - x) > Length(pb - x) ? pa : pb, x, -1});
    TracePoint point = meetingPoint(s, x);
    if (point.kind == TracePoint::Kind::Auxiliary)
        point.face = g;
    // newPoints now holds image a, image b and the meeting point in that order, which
    // projectReason reads as found[0], found[1] and found[2].
    step.newPoints.push_back(addPoint(s, point, {g}));
    if (wording_)
        step.reason = projectReason(s, g, edge, step.uses, step.newPoints);
    s.built.steps.push_back(std::move(step));
}

QString TraceBuilder::projectReason(const State& s, int32_t g, int32_t edge, const std::vector<int32_t>& from,
                                    const std::vector<int32_t>& found) const
{
    const QString a1 = label(s, from[0]), b1 = label(s, from[1]), a2 = label(s, found[0]), b2 = label(s, found[1]);
    const QString& name = label(s, found[2]);
    if (edge >= 0)
        return Steps::tr("Projected onto plane %1 along %2, %3 and %4 go to %5 and %6; lines %3%4 and %5%6 "
                         "meet at %7, which lies in plane %1.")
            .arg(names_.face(g), names_.edge(edge), a1, b1, a2, b2, name);
    return Steps::tr("Projected onto plane %1 perpendicularly, %2 and %3 go to %4 and %5; lines %2%3 and "
                     "%4%5 meet at %6, which lies in plane %1.")
        .arg(names_.face(g), a1, b1, a2, b2, name);
}

// Each Move kind maps to one rule; the fields a Move uses depend on its kind.
void TraceBuilder::apply(State& s, const Move& m)
{
    switch (m.kind) {
    case MoveKind::Extend: extend(s, m.from, m.edge); break;
    case MoveKind::Parallel: parallel(s, m.face, m.from, m.edge, m.a); break;
    case MoveKind::Join: join(s, m.face, m.a, m.b); break;
    case MoveKind::Project: project(s, m.face, m.a, m.b); break;
    case MoveKind::Along: along(s, m.face, m.a); break;
    }
}

}
