#include "construction/trace.h"
#include "construction/pointnames.h"
#include "construction/tracenames.h"
#include "section/plane.h"
#include "section/pointplace.h"
#include "section/sectioncut.h"
#include "section/vector3.h"
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Relative to the solid's radius: points closer than this are one point.
constexpr double SameTolerance = 1e-6;
// A meeting point farther than this many radii from the solid is off any sheet of paper.
constexpr double FarLimit = 30;
// Below this sine two directions count as parallel.
constexpr double ParallelSine = 1e-6;
// The shortest construction is searched for within this many partial constructions, divided by
// the number of faces (a cylinder's are dearer to copy and offer more moves); beyond it the first
// one found by preferring the rules in order stands.
constexpr int SearchBudget = 10000;
// Where the rules in order do not finish, the search may take this many steps beyond one a side.
constexpr int32_t MaxExtraSteps = 40;
// Projections start from the earliest points only.
constexpr size_t ProjectedCandidates = 8;
// Longer constructions (round the many faces of a cone's mantle) keep the rules' own order: the
// search could not shorten them within its budget anyway.
constexpr int32_t MaxSearchedSteps = 24;

Point3D unit(const Point3D& p)
{
    const double l = Length(p);
    return l > 0 ? (1.0 / l) * p : p;
}

// A plane as a unit normal and an offset: n·x + d = 0.
struct UnitPlane {
    Point3D n;
    double d = 0;
    double value(const Point3D& p) const { return Dot(n, p) + d; }
};

// The point nearest to p that lies in both planes.
Point3D ontoBothPlanes(const Point3D& p, const UnitPlane& a, const UnitPlane& b)
{
    const double ab = Dot(a.n, b.n), det = 1 - ab * ab;
    const double ra = -a.value(p), rb = -b.value(p);
    const double alpha = (ra - ab * rb) / det, beta = (rb - ab * ra) / det;
    return p + alpha * a.n + beta * b.n;
}

double segmentDistance(const Point3D& p, const Point3D& a, const Point3D& b)
{
    const Point3D ab = b - a;
    const double t = std::clamp(Dot(p - a, ab) / Dot(ab, ab), 0.0, 1.0);
    return Length(p - (a + t * ab));
}

// What the construction needs to know of the solid besides its tables.
struct SolidFacts {
    double size = 0;
    Point3D centre;
    std::vector<UnitPlane> planes;                   // per face
    std::vector<std::vector<int32_t>> edgesOf;       // per face
    std::vector<std::vector<int32_t>> facesAround;   // per vertex

    explicit SolidFacts(const gxObject& solid)
    {
        for (const Point3D& v : solid.Vertices)
            centre = centre + v;
        centre = (1.0 / double(solid.Vertices.size())) * centre;
        for (const Point3D& v : solid.Vertices)
            size = std::max(size, Length(v - centre));
        facesAround.resize(solid.Vertices.size());
        edgesOf.resize(solid.Faces.size());
        for (size_t f = 0; f < solid.Faces.size(); ++f) {
            const FaceRecord& face = solid.Faces[f];
            // Newell's normal and the mean of the vertices: the best plane of a slightly warped face.
            Point3D n, mean;
            for (int32_t j = 0; j < face.Count; ++j) {
                const Point3D& a = solid.Vertices[face.Index[j]];
                const Point3D& b = solid.Vertices[face.Index[(j + 1) % face.Count]];
                n = n + Point3D{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x),
                                (a.x - b.x) * (a.y + b.y)};
                mean = mean + a;
                facesAround[face.Index[j]].push_back(int32_t(f));
            }
            n = unit(n);
            planes.push_back({n, -Dot(n, (1.0 / face.Count) * mean)});
        }
        for (size_t e = 0; e < solid.Edges.size(); ++e)
            for (const int32_t f : {solid.Edges[e].Face1, solid.Edges[e].Face2})
                if (f >= 0)
                    edgesOf[f].push_back(int32_t(e));
    }
};

// The section as the program's section code builds it, with what the construction needs to know
// of each vertex and side.
struct Target {
    std::vector<Point3D> points;
    std::vector<std::vector<int32_t>> faces; // per vertex: the faces it lies on
    std::vector<int32_t> vertexOf;           // per vertex: the solid's vertex it is, or -1
    std::vector<int32_t> edgeOf;             // per vertex: the edge it lies inside, or -1
    std::vector<int32_t> faceSide;           // per face: the side of the section it holds, or -1
    std::vector<std::vector<int32_t>> sideFaces;
    bool valid = false;

    size_t sideCount() const { return points.size(); }
    size_t next(size_t i) const { return (i + 1) % points.size(); }
};

Target buildTarget(const gxObject& solid, const Plane& plane, const SolidFacts& facts)
{
    Target target;
    gxObject copy = solid;
    const std::vector<SectionCut> cuts = CutSurface(copy, plane);
    if (cuts.empty() || cuts.size() > size_t(copy.FaceCount))
        return target;
    copy.SectionCount = int32_t(cuts.size());
    for (size_t k = 0; k < cuts.size(); ++k) {
        copy.SectionPoints[k] = cuts[k].Point;
        copy.SectionFaces[k] = {cuts[k].Face1, cuts[k].Face2};
    }
    copy.OrderSectionPolygon();
    target.points.assign(copy.SectionPolygon.begin(), copy.SectionPolygon.begin() + copy.SectionCount);
    for (const Point3D& p : target.points) {
        const auto vertex = std::ranges::find(solid.Vertices, p);
        const int32_t v = vertex == solid.Vertices.end() ? -1 : int32_t(vertex - solid.Vertices.begin());
        const auto cut = std::ranges::find_if(cuts, [&](const SectionCut& c) { return c.Point == p; });
        int32_t edge = -1;
        if (v < 0)
            for (size_t e = 0; e < solid.Edges.size() && edge < 0; ++e) {
                const EdgeRecord& r = solid.Edges[e];
                if ((r.Face1 == cut->Face1 && r.Face2 == cut->Face2) ||
                    (r.Face1 == cut->Face2 && r.Face2 == cut->Face1))
                    edge = int32_t(e);
            }
        target.vertexOf.push_back(v);
        target.edgeOf.push_back(edge);
        std::vector<int32_t> faces =
            v >= 0 ? facts.facesAround[v] : std::vector<int32_t>{cut->Face1, cut->Face2};
        std::ranges::sort(faces);
        target.faces.push_back(faces);
    }
    const size_t n = target.points.size();
    target.faceSide.assign(solid.Faces.size(), -1);
    // Three points of the surface not on one line, and no face holding them all (the program
    // refuses those), make a polygon.
    if (n < 3)
        return target;
    target.valid = true;
    for (size_t i = 0; i < target.sideCount(); ++i) {
        std::vector<int32_t> common;
        std::ranges::set_intersection(target.faces[i], target.faces[target.next(i)],
                                      std::back_inserter(common));
        if (common.empty())
            target.valid = false;
        for (const int32_t f : common)
            if (target.faceSide[f] < 0)
                target.faceSide[f] = int32_t(i);
        target.sideFaces.push_back(common);
    }
    return target;
}

// A line of the cutting plane drawn in a face's plane: two points that name it, its direction,
// and the stretch drawn so far.
struct TraceLine {
    int32_t a = -1, b = -1;
    Point3D origin, direction;
    Point3D from, to;
};

// A partial construction.
struct State {
    TraceConstruction built;
    std::vector<std::vector<char>> inPlane;  // per point, per face
    std::vector<std::optional<TraceLine>> traces; // per face
    std::vector<int32_t> tracedOrder;
    std::vector<char> sideDone;
    int32_t undrawn = 0;
    std::vector<int32_t> targetKnown; // per section vertex: its point, or -1
    QStringList used;

    int32_t stepCount() const { return int32_t(built.steps.size()); }
    const TracePoint& point(int32_t i) const { return built.points[i]; }
};

enum class MoveKind { Extend, Parallel, Join, Project };

struct Move {
    MoveKind kind;
    int32_t face = -1;  // the face whose plane gains a point or a trace
    int32_t from = -1;  // Extend, Parallel: the traced face the move starts from
    int32_t edge = -1;  // Extend
    int32_t a = -1, b = -1; // Parallel: a; Join: a, b; Project: the projected points a, b
};

class TraceBuilder {
public:
    TraceBuilder(const gxObject& solid, const TraceInput& input, const Plane& plane)
        : solid_(solid), input_(input), facts_(solid), names_(solid, input.vertexLabels)
    {
        const double l = NormalLength(plane);
        cut_ = {{plane.a / l, plane.b / l, plane.c / l}, plane.d / l};
        target_ = buildTarget(solid, plane, facts_);
        std::vector<Point3D> given;
        for (const PointRef& p : input.points)
            given.push_back(solid.PointAt(p));
        cornerNames_ = CornerNames(solid, target_.points, given, {input.names.begin(), input.names.end()});
        for (const EdgeRecord& e : solid.Edges) {
            const Point3D& p = solid.Vertices[e.Vertex1];
            const Point3D dir = solid.Vertices[e.Vertex2] - p;
            const double slope = Dot(cut_.n, dir);
            if (std::abs(slope) <= ParallelSine * Length(dir))
                edgeCuts_.push_back(std::nullopt);
            else
                edgeCuts_.push_back(p + (-cut_.value(p) / slope) * dir);
        }
    }

    TraceConstruction run()
    {
        if (!target_.valid)
            return {};
        State start = initialState();
        State best = greedy(start);
        const int32_t lower = start.undrawn;
        budget_ = SearchBudget / int(solid_.Faces.size());
        const int32_t upper = best.undrawn > 0 ? lower + MaxExtraSteps : std::min(best.stepCount() - 1, MaxSearchedSteps);
        for (int32_t bound = lower; bound <= upper; ++bound) {
            std::optional<State> found = search(start, bound);
            if (found) {
                best = std::move(*found);
                break;
            }
            if (budget_ < 0)
                break;
        }
        if (best.undrawn > 0)
            return std::move(best.built);
        return finish(std::move(best));
    }

private:
    double tolerance(double relative) const { return relative * facts_.size; }

    // ---- points

    int32_t known(const State& s, const Point3D& p) const
    {
        for (size_t i = 0; i < s.built.points.size(); ++i)
            if (s.built.points[i].kind != TracePoint::Kind::Projection &&
                Length(s.built.points[i].position - p) <= tolerance(SameTolerance))
                return int32_t(i);
        return -1;
    }

    int32_t addPoint(State& s, TracePoint point, const std::vector<int32_t>& faces) const
    {
        const int32_t index = int32_t(s.built.points.size());
        std::vector<char> in(solid_.Faces.size(), 0);
        for (const int32_t f : faces)
            in[f] = 1;
        if (point.kind != TracePoint::Kind::Projection)
            for (size_t t = 0; t < target_.points.size(); ++t)
                if (s.targetKnown[t] < 0 &&
                    Length(target_.points[t] - point.position) <= tolerance(SameTolerance)) {
                    s.targetKnown[t] = index;
                    for (const int32_t f : target_.faces[t])
                        in[f] = 1;
                }
        s.built.points.push_back(std::move(point));
        s.inPlane.push_back(std::move(in));
        return index;
    }

    State initialState() const
    {
        State s;
        s.traces.resize(solid_.Faces.size());
        s.sideDone.assign(target_.sideCount(), 0);
        s.undrawn = int32_t(target_.sideCount());
        s.targetKnown.assign(target_.points.size(), -1);
        for (size_t v = 0; v < solid_.Vertices.size(); ++v)
            s.used << names_.vertex(int32_t(v));
        for (const QString& name : input_.names)
            s.used << name;
        s.used << cornerNames_;
        for (int i = 0; i < 3; ++i) {
            TracePoint p{TracePoint::Kind::Given, solid_.PointAt(input_.points[i]), input_.names[i]};
            addPoint(s, p, FacesThrough(solid_, input_.points[i]));
        }
        return s;
    }

    // The points of the cutting plane known to lie in the plane of face f.
    std::vector<int32_t> pointsIn(const State& s, int32_t f) const
    {
        std::vector<int32_t> found;
        for (size_t i = 0; i < s.built.points.size(); ++i)
            if (s.inPlane[i][f] && s.built.points[i].kind != TracePoint::Kind::Projection)
                found.push_back(int32_t(i));
        return found;
    }

    QString label(const State& s, int32_t i) const { return s.point(i).label; }

    QString lineName(const State& s, const TraceLine& line) const
    {
        return label(s, line.a) + label(s, line.b);
    }

    // ---- strokes

    static void widen(TraceLine& line, const Point3D& p)
    {
        const double t = Dot(p - line.origin, line.direction);
        if (t < Dot(line.from - line.origin, line.direction))
            line.from = p;
        if (t > Dot(line.to - line.origin, line.direction))
            line.to = p;
    }

    // The side that the trace in face f gives, its new ends added; the clause that reports them.
    QString drawSide(State& s, TraceStep& step, int32_t f, TraceLine& line)
    {
        const int32_t side = target_.faceSide[f];
        const size_t ends[2] = {size_t(side), target_.next(size_t(side))};
        // A parallel's trace is named by the point it was drawn through and the end it finds.
        const QString lineSubject = line.b < 0 ? QStringLiteral("it") : QStringLiteral("line ") + lineName(s, line);
        QStringList found;
        int32_t endPoint[2];
        for (int k = 0; k < 2; ++k) {
            const size_t t = ends[k];
            int32_t index = s.targetKnown[t];
            if (index < 0) {
                const int32_t v = target_.vertexOf[t];
                const QString& name = cornerNames_[qsizetype(t)];
                index = addPoint(s, {TracePoint::Kind::SectionVertex, target_.points[t], name},
                                 target_.faces[t]);
                step.newPoints.push_back(index);
                found << (v >= 0 ? QStringLiteral("passes through %1").arg(name)
                                 : QStringLiteral("meets %1 at %2").arg(names_.edge(target_.edgeOf[t]), name));
            }
            endPoint[k] = index;
        }
        const Point3D& u = s.point(endPoint[0]).position;
        const Point3D& v = s.point(endPoint[1]).position;
        line.from = line.to = u;
        widen(line, v);
        step.strokes.push_back({TraceStroke::Kind::Side, u, v, f});
        for (const int32_t p : {line.a, line.b}) {
            if (p < 0 || p == endPoint[0] || p == endPoint[1])
                continue;
            const Point3D& q = s.point(p).position;
            if (segmentDistance(q, u, v) > tolerance(SameTolerance))
                step.strokes.push_back({TraceStroke::Kind::TraceExtension, q,
                                        Length(q - u) < Length(q - v) ? u : v, f});
            widen(line, q);
        }
        if (line.b < 0)
            line.b = endPoint[0] == line.a ? endPoint[1] : endPoint[0];
        s.sideDone[side] = 1;
        --s.undrawn;
        // A side along an edge lies in both faces of the edge: both have their trace now.
        for (const int32_t g : target_.sideFaces[side])
            if (!s.traces[g]) {
                s.traces[g] = line;
                s.tracedOrder.push_back(g);
            }
        // Named from the points the line was drawn through: PQ, then RS for a side that R starts.
        const auto rank = [&](int32_t p) { return p == line.a ? 0 : p == line.b ? 1 : 2; };
        if (rank(endPoint[1]) < rank(endPoint[0]))
            std::swap(endPoint[0], endPoint[1]);
        const QString sideName = label(s, endPoint[0]) + label(s, endPoint[1]);
        const QString clause = QStringLiteral("so %1 is a side of the section").arg(sideName);
        return found.isEmpty() ? clause
                               : QStringLiteral("%1 %2, %3").arg(lineSubject, found.join(" and "), clause);
    }

    bool sideOpen(const State& s, int32_t f) const
    {
        return target_.faceSide[f] >= 0 && !s.sideDone[target_.faceSide[f]];
    }

    // ---- the rules

    void join(State& s, int32_t f, int32_t a, int32_t b)
    {
        TraceStep step;
        step.rule = TraceStep::Rule::Join;
        step.uses = {a, b};
        const Point3D& pa = s.point(a).position;
        TraceLine line{a, b, pa, unit(s.point(b).position - pa), pa, pa};
        widen(line, s.point(b).position);
        const bool onFace = std::ranges::all_of(step.uses, [&](int32_t p) {
            return s.point(p).kind != TracePoint::Kind::Auxiliary;
        });
        const QString where = QStringLiteral("%1 and %2 lie in %3 %4")
                                  .arg(label(s, a), label(s, b), onFace ? "face" : "plane", names_.face(f));
        if (sideOpen(s, f)) {
            const QString side = drawSide(s, step, f, line);
            step.reason = where + (side.startsWith("so") ? ", " : ": ") + side + ".";
        } else {
            step.strokes.push_back({TraceStroke::Kind::TraceExtension, pa, s.point(b).position, f});
            step.reason = where + QStringLiteral(": line %1 is the trace of the cutting plane there.")
                                      .arg(label(s, a) + label(s, b));
        }
        if (!s.traces[f]) {
            s.traces[f] = line;
            s.tracedOrder.push_back(f);
        }
        s.built.steps.push_back(std::move(step));
    }

    void extend(State& s, int32_t f, int32_t e)
    {
        TraceLine& line = *s.traces[f];
        const EdgeRecord& edge = solid_.Edges[e];
        const int32_t g = edge.Face1 == f ? edge.Face2 : edge.Face1;
        const Point3D x = *edgeCuts_[e];
        TraceStep step;
        step.rule = TraceStep::Rule::Extend;
        step.uses = {line.a, line.b};
        const QString name = names_.nextAuxiliaryName(s.used);
        TracePoint point{TracePoint::Kind::Auxiliary, x, name, e};
        const Point3D nearEnd = Length(line.from - x) < Length(line.to - x) ? line.from : line.to;
        const Point3D& v1 = solid_.Vertices[edge.Vertex1];
        const Point3D& v2 = solid_.Vertices[edge.Vertex2];
        step.strokes.push_back({TraceStroke::Kind::TraceExtension, nearEnd, x, f});
        step.strokes.push_back({TraceStroke::Kind::EdgeExtension, Length(v1 - x) < Length(v2 - x) ? v1 : v2, x, g});
        step.reason = QStringLiteral("Line %1 meets line %2 at %3; %3 lies in plane %4 too.")
                          .arg(lineName(s, line), names_.edge(e), name, names_.face(g));
        widen(line, x);
        step.newPoints.push_back(addPoint(s, point, {edge.Face1, edge.Face2}));
        s.built.steps.push_back(std::move(step));
    }

    // The trace in face g through point a, parallel to the trace in face f: because the faces are
    // parallel, or because that trace runs parallel to their common edge.
    void parallel(State& s, int32_t g, int32_t f, int32_t edge, int32_t a)
    {
        const TraceLine& model = *s.traces[f];
        TraceStep step;
        step.rule = TraceStep::Rule::Parallel;
        step.uses = {a, model.a, model.b};
        const Point3D& pa = s.point(a).position;
        TraceLine line{a, -1, pa, model.direction, pa, pa};
        const QString modelName = lineName(s, model);
        const QString side = drawSide(s, step, g, line);
        const QString why =
            edge >= 0 ? QStringLiteral("Line %1 is parallel to %2, so the trace in plane %3 is parallel to it too")
                            .arg(modelName, names_.edge(edge), names_.face(g))
                      : QStringLiteral("Faces %1 and %2 are parallel, so the trace in %2 is parallel to %3")
                            .arg(names_.face(f), names_.face(g), modelName);
        step.reason = QStringLiteral("%1; through %2, %3.").arg(why, label(s, a), side);
        if (!s.traces[g]) {
            s.traces[g] = line;
            s.tracedOrder.push_back(g);
        }
        s.built.steps.push_back(std::move(step));
    }

    // The direction in which points are projected onto face g's plane: along the edge that leaves
    // the face most steeply (a prism's lateral edge onto its base), with the edge that names it.
    std::pair<Point3D, int32_t> projectionDirection(int32_t g) const
    {
        const FaceRecord& face = solid_.Faces[g];
        const auto onFace = [&](int32_t v) { return std::find(face.Index, face.Index + face.Count, v) != face.Index + face.Count; };
        Point3D best = facts_.planes[g].n;
        int32_t bestEdge = -1;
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

    // Where line ab meets face g's plane, moved onto the cutting plane's trace there against
    // rounding; none when ab runs along the plane or meets it off the paper.
    std::optional<Point3D> meetingWithPlane(const State& s, int32_t a, int32_t b, int32_t g) const
    {
        const UnitPlane& plane = facts_.planes[g];
        const Point3D pa = s.point(a).position, dir = s.point(b).position - pa;
        const double slope = Dot(plane.n, dir);
        if (std::abs(slope) <= 0.05 * Length(dir))
            return std::nullopt;
        const Point3D x = ontoBothPlanes(pa + (-plane.value(pa) / slope) * dir, cut_, plane);
        if (Length(x - facts_.centre) > tolerance(FarLimit) || known(s, x) >= 0)
            return std::nullopt;
        return x;
    }

    void project(State& s, int32_t g, int32_t a, int32_t b)
    {
        const auto [direction, edge] = projectionDirection(g);
        const UnitPlane& plane = facts_.planes[g];
        const Point3D x = *meetingWithPlane(s, a, b, g);
        TraceStep step;
        step.rule = TraceStep::Rule::Project;
        step.uses = {a, b};
        int32_t images[2];
        for (int k = 0; k < 2; ++k) {
            const TracePoint& p = s.point(k == 0 ? a : b);
            const Point3D image = p.position + (-plane.value(p.position) / Dot(plane.n, direction)) * direction;
            TracePoint q{TracePoint::Kind::Projection, image, p.label + "'", -1, g};
            step.strokes.push_back({TraceStroke::Kind::Projection, p.position, image, -1});
            images[k] = addPoint(s, q, {});
            step.newPoints.push_back(images[k]);
        }
        const Point3D& ia = s.point(images[0]).position;
        const Point3D& ib = s.point(images[1]).position;
        step.strokes.push_back({TraceStroke::Kind::Projection, Length(ia - x) > Length(ib - x) ? ia : ib, x, g});
        const Point3D& pa = s.point(a).position;
        const Point3D& pb = s.point(b).position;
        step.strokes.push_back({TraceStroke::Kind::TraceExtension, Length(pa - x) > Length(pb - x) ? pa : pb, x, -1});
        const QString name = names_.nextAuxiliaryName(s.used);
        step.newPoints.push_back(addPoint(s, {TracePoint::Kind::Auxiliary, x, name, -1, g}, {g}));
        const QString along = edge >= 0 ? QStringLiteral("along %1").arg(names_.edge(edge))
                                        : QStringLiteral("perpendicularly");
        step.reason = QStringLiteral("Projected onto plane %1 %2, %3 and %4 go to %5 and %6; lines %3%4 and %5%6 meet at %7, which lies in plane %1.")
                          .arg(names_.face(g), along, label(s, a), label(s, b), label(s, images[0]),
                               label(s, images[1]), name);
        s.built.steps.push_back(std::move(step));
    }

    void apply(State& s, const Move& m)
    {
        switch (m.kind) {
        case MoveKind::Extend: extend(s, m.from, m.edge); break;
        case MoveKind::Parallel: parallel(s, m.face, m.from, m.edge, m.a); break;
        case MoveKind::Join: join(s, m.face, m.a, m.b); break;
        case MoveKind::Project: project(s, m.face, m.a, m.b); break;
        }
    }

    // The two points of face f's plane to join: the ends of its side where both are known, else
    // as many of them as are known, else the two farthest apart.
    std::optional<std::pair<int32_t, int32_t>> joinPair(const State& s, int32_t f) const
    {
        const std::vector<int32_t> in = pointsIn(s, f);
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

    // Joins every face that still lacks its side and holds two points, until none is left: a
    // join draws a side at the cost of one step, as any way of drawing it does.
    void closure(State& s)
    {
        for (bool joined = true; joined && s.undrawn > 0;) {
            joined = false;
            for (size_t f = 0; f < solid_.Faces.size() && !joined; ++f)
                if (!s.traces[f] && sideOpen(s, int32_t(f)))
                    if (const auto pair = joinPair(s, int32_t(f))) {
                        join(s, int32_t(f), pair->first, pair->second);
                        joined = true;
                    }
        }
    }

    // The moves open in a state, best first: an extension that gives a face's plane its second
    // point, a parallel trace, a trace in a face the section does not cross, any other extension;
    // parallels that were not wanted, and then a projection, only where nothing else is open.
    std::vector<Move> moves(const State& s) const
    {
        std::vector<Move> useful, parallels, joins, others;
        std::vector<int32_t> held(solid_.Faces.size(), 0);
        for (size_t i = 0; i < s.built.points.size(); ++i)
            if (s.built.points[i].kind != TracePoint::Kind::Projection)
                for (size_t f = 0; f < held.size(); ++f)
                    held[f] += s.inPlane[i][f];
        for (const int32_t f : s.tracedOrder) {
            const size_t firstOfTrace = useful.size();
            for (const int32_t e : facts_.edgesOf[f]) {
                const EdgeRecord& edge = solid_.Edges[e];
                const int32_t g = edge.Face1 == f ? edge.Face2 : edge.Face1;
                if (g < 0 || s.traces[g])
                    continue;
                if (!edgeCuts_[e]) {
                    if (sideOpen(s, g) && held[g] > 0)
                        parallels.push_back({MoveKind::Parallel, g, f, e, pointsIn(s, g).front()});
                    continue;
                }
                const Point3D& x = *edgeCuts_[e];
                if (Length(x - facts_.centre) > tolerance(FarLimit) || known(s, x) >= 0)
                    continue;
                (held[g] == 0 ? others : useful).push_back({MoveKind::Extend, g, f, e});
            }
            // Of the points one trace gives, the nearest to the solid first: it fits the paper.
            std::stable_sort(useful.begin() + firstOfTrace, useful.end(), [&](const Move& m, const Move& n) {
                return Length(*edgeCuts_[m.edge] - facts_.centre) < Length(*edgeCuts_[n.edge] - facts_.centre);
            });
        }
        for (size_t g = 0; g < solid_.Faces.size(); ++g) {
            if (s.traces[g] || held[g] == 0)
                continue;
            if (sideOpen(s, int32_t(g)))
                for (const int32_t f : s.tracedOrder)
                    if (Length(Cross(facts_.planes[f].n, facts_.planes[g].n)) < ParallelSine) {
                        parallels.push_back({MoveKind::Parallel, int32_t(g), f, -1, pointsIn(s, int32_t(g)).front()});
                        break;
                    }
            if (!sideOpen(s, int32_t(g)) && held[g] >= 2)
                if (const auto pair = joinPair(s, int32_t(g)))
                    joins.push_back({MoveKind::Join, int32_t(g), -1, -1, pair->first, pair->second});
        }
        std::vector<Move> all = useful;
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

    // A projection onto the plane of a face that holds one point: of two points off that plane,
    // the pair whose line meets it most steeply, a face the section crosses first.
    std::optional<Move> projection(const State& s) const
    {
        for (const bool crossed : {true, false}) {
            std::optional<Move> best;
            double steepest = 0;
            for (size_t g = 0; g < solid_.Faces.size(); ++g) {
                if (s.traces[g] || sideOpen(s, int32_t(g)) != crossed || pointsIn(s, int32_t(g)).empty())
                    continue;
                // The earliest points only: the given ones and the first found are the ones a
                // pupil would project, and pairs of all would cost more than they gain.
                std::vector<int32_t> off;
                for (size_t i = 0; i < s.built.points.size() && off.size() < ProjectedCandidates; ++i)
                    if (!s.inPlane[i][g] && s.built.points[i].kind != TracePoint::Kind::Projection)
                        off.push_back(int32_t(i));
                for (size_t i = 0; i < off.size(); ++i)
                    for (size_t j = i + 1; j < off.size(); ++j) {
                        if (!meetingWithPlane(s, off[i], off[j], int32_t(g)))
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

    // ---- search

    State greedy(State s)
    {
        for (;;) {
            closure(s);
            if (s.undrawn == 0)
                return s;
            const std::vector<Move> open = moves(s);
            if (open.empty())
                return s;
            apply(s, open.front());
        }
    }

    // The first construction within `bound` steps, trying the moves best first; each side still
    // missing costs at least one more step.
    std::optional<State> search(State s, int32_t bound)
    {
        closure(s);
        if (s.undrawn == 0)
            return s.stepCount() <= bound ? std::optional<State>(std::move(s)) : std::nullopt;
        if (s.stepCount() + s.undrawn > bound || --budget_ < 0)
            return std::nullopt;
        for (const Move& m : moves(s)) {
            State next = s;
            apply(next, m);
            if (std::optional<State> found = search(std::move(next), bound))
                return found;
            if (budget_ < 0)
                break;
        }
        return std::nullopt;
    }

    // ---- the end

    // The section read round from its earliest point towards the earlier of its neighbours:
    // PQSRT, as the board has it.
    QString polygonName(const State& s) const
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

    TraceConstruction finish(State s)
    {
        TraceConstruction& c = s.built;
        c.polygon = s.targetKnown;
        TraceStep& last = c.steps.back();
        last.reason += QStringLiteral(" The section is the %1 %2.").arg(PolygonName(c.polygon.size()), polygonName(s));
        c.complete = true;
        return std::move(c);
    }

    const gxObject& solid_;
    const TraceInput& input_;
    SolidFacts facts_;
    TraceNames names_;
    UnitPlane cut_;
    Target target_;
    // The section's corners named as everywhere else, in the order of target_.points.
    QStringList cornerNames_;
    std::vector<std::optional<Point3D>> edgeCuts_;
    int budget_ = 0;
};

}

TraceConstruction ConstructSection(const gxObject& solid, const TraceInput& input)
{
    const std::optional<Plane> plane = PlaneThroughPoints(
        solid.PointAt(input.points[0]), solid.PointAt(input.points[1]), solid.PointAt(input.points[2]));
    if (!plane)
        return {};
    return TraceBuilder(solid, input, *plane).run();
}

QString StepsText(const TraceConstruction& construction)
{
    QString text;
    for (size_t i = 0; i < construction.steps.size(); ++i)
        text += QStringLiteral("%1. %2\n").arg(i + 1).arg(construction.steps[i].reason);
    return text;
}
