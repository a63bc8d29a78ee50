/*
 * Holds what a trace-method section construction works on and the steps that extend it. SolidFacts
 * derives the solid's centre, radius, face planes and incidence lists, and buildTarget asks the
 * section code for the polygon the construction must reach, recording the faces, vertex and edge
 * of each corner and the faces holding each side. PointsAlongX indexes points by x for tolerance
 * lookups. TraceBuilder precomputes where the cutting plane meets each edge's line, then grows a
 * State through addPoint and meetingPoint. Every table write goes through State::fill or setTrace
 * and is logged, so undo() can return to any earlier Mark in reverse order.
 */
#include "trace/tracebuilder.h"
#include "names/pointnames.h"
#include "section/pointplace.h"
#include "section/sectioncut.h"
#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace trace {

Point3D unit(const Point3D& p)
{
    const double l = Length(p);
    // A zero vector comes back unchanged rather than being divided by zero length.
    return l > 0 ? (1.0 / l) * p : p;
}

// The point nearest to p that lies in both planes.
Point3D ontoBothPlanes(const Point3D& p, const UnitPlane& a, const UnitPlane& b)
{
    // Solves alpha + ab·beta = ra and ab·alpha + beta = rb; det is the squared sine of the angle
    // between the normals. With perpendicular planes ab = 0, so alpha = ra and beta = rb.
    const double ab = Dot(a.n, b.n), det = 1 - ab * ab;
    const double ra = -a.value(p), rb = -b.value(p);
    const double alpha = (ra - ab * rb) / det, beta = (rb - ab * ra) / det;
    return p + alpha * a.n + beta * b.n;
}

double segmentDistance(const Point3D& p, const Point3D& a, const Point3D& b)
{
    const Point3D ab = b - a;
    // Clamping t to [0, 1] measures to the segment, not its line: a p beyond b gives t > 1,
    // clamped to 1, so the distance is to b itself.
    const double t = std::clamp(Dot(p - a, ab) / Dot(ab, ab), 0.0, 1.0);
    return Length(p - (a + t * ab));
}

PointsAlongX::PointsAlongX(const std::vector<std::optional<Point3D>>& points)
{
    // Entries keep their position in the input as index, so an empty optional leaves a gap in the
    // indices.
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i])
            sorted_.push_back({points[i]->x, int32_t(i), *points[i]});
    sort();
}

PointsAlongX::PointsAlongX(const std::vector<Point3D>& points)
{
    for (size_t i = 0; i < points.size(); ++i)
        sorted_.push_back({points[i].x, int32_t(i), points[i]});
    sort();
}

void PointsAlongX::sort()
{
    std::ranges::sort(sorted_, {}, &Entry::x);
}

std::vector<int32_t> PointsAlongX::near(const Point3D& p, double near) const
{
    std::vector<int32_t> found;
    // lower_bound finds the first entry with x ≥ p.x − near, and the scan stops once x passes p.x
    // + near; only that slab gets the full distance test.
    for (auto e = std::ranges::lower_bound(sorted_, p.x - near, {}, &Entry::x);
         e != sorted_.end() && e->x <= p.x + near; ++e)
        if (Length(e->at - p) <= near)
            found.push_back(e->index);
    // The slab comes out in x order; sorting gives increasing index order as the header promises.
    std::ranges::sort(found);
    return found;
}

SolidFacts::SolidFacts(const gxObject& solid)
{
    // centre is the vertex mean and size the largest vertex distance from it, the radius the
    // tolerances are scaled by.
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
            // Newell's terms sum over every edge of the face, so a warped polygon still yields one
            // averaged normal.
            n = n + Point3D{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x),
                            (a.x - b.x) * (a.y + b.y)};
            mean = mean + a;
            // Faces are visited in increasing f, so each vertex's facesAround list is already
            // ascending.
            facesAround[face.Index[j]].push_back(int32_t(f));
        }
        n = unit(n);
        // d = −n·mean puts the vertex mean on the plane.
        planes.push_back({n, -Dot(n, (1.0 / face.Count) * mean)});
    }
    // A face index below zero marks an edge side with no face and is skipped.
    for (size_t e = 0; e < solid.Edges.size(); ++e)
        for (const int32_t f : {solid.Edges[e].Face1, solid.Edges[e].Face2})
            if (f >= 0)
                edgesOf[f].push_back(int32_t(e));
}

Target buildTarget(const gxObject& solid, const Plane& plane, const SolidFacts& facts)
{
    Target target;
    // CutSurface works on a copy, so the caller's solid keeps no section.
    gxObject copy = solid;
    const std::vector<SectionCut> cuts = CutSurface(copy, plane);
    // No cut, or more cuts than faces, gives an empty target whose valid stays false.
    if (cuts.empty() || cuts.size() > size_t(copy.FaceCount))
        return target;
    copy.SectionCount = int32_t(cuts.size());
    for (size_t k = 0; k < cuts.size(); ++k) {
        copy.SectionPoints[k] = cuts[k].Point;
        copy.SectionFaces[k] = {cuts[k].Face1, cuts[k].Face2};
    }
    // OrderSectionPolygon sets the order of the corners; only the first SectionCount of
    // SectionPolygon are the section.
    copy.OrderSectionPolygon();
    target.points.assign(copy.SectionPolygon.begin(), copy.SectionPolygon.begin() + copy.SectionCount);
    for (const Point3D& p : target.points) {
        // A corner matches a solid vertex only by exact equality of coordinates.
        const auto vertex = std::ranges::find(solid.Vertices, p);
        const int32_t v = vertex == solid.Vertices.end() ? -1 : int32_t(vertex - solid.Vertices.begin());
        const auto cut = std::ranges::find_if(cuts, [&](const SectionCut& c) { return c.Point == p; });
        int32_t edge = -1;
        // A corner that is not a vertex lies inside the edge shared by the two faces of its cut,
        // in either order.
        if (v < 0)
            for (size_t e = 0; e < solid.Edges.size() && edge < 0; ++e) {
                const EdgeRecord& r = solid.Edges[e];
                if ((r.Face1 == cut->Face1 && r.Face2 == cut->Face2) ||
                    (r.Face1 == cut->Face2 && r.Face2 == cut->Face1))
                    edge = int32_t(e);
            }
        target.vertexOf.push_back(v);
        target.edgeOf.push_back(edge);
        // A vertex corner lies on every face around that vertex; a corner inside an edge lies on
        // just the two cut faces. The sort is needed by set_intersection below.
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
    // Side i joins corner i to next(i), wrapping: in a triangle, side 2 joins corners 2 and 0. Its
    // faces are those both corners lie on; none makes the target invalid.
    for (size_t i = 0; i < target.sideCount(); ++i) {
        std::vector<int32_t> common;
        std::ranges::set_intersection(target.faces[i], target.faces[target.next(i)],
                                      std::back_inserter(common));
        if (common.empty())
            target.valid = false;
        // When several sides share a face, the first side claims it in faceSide.
        for (const int32_t f : common)
            if (target.faceSide[f] < 0)
                target.faceSide[f] = int32_t(i);
        target.sideFaces.push_back(common);
    }
    return target;
}

State::Mark State::mark() const
{
    // A Mark records only the lengths of the growing lists plus the two counters, so undo()
    // truncates back to them.
    return {built.points.size(), built.steps.size(), tracedOrder.size(), traceLog_.size(),
            filled_.size(), undrawn, auxiliaries};
}

void State::undo(const Mark& m)
{
    // Points leave newest first; pointsOf was appended in the same order, so each face's last
    // entry is this point.
    while (built.points.size() > m.points) {
        const std::vector<char>& in = inPlane.back();
        for (size_t f = 0; f < in.size(); ++f)
            if (in[f])
                pointsOf[f].pop_back();
        inPlane.pop_back();
        built.points.pop_back();
    }
    // Entries are reset to their unset value rather than to an older one; addPoint fills only
    // entries that are still unset.
    while (filled_.size() > m.filled) {
        const auto [table, i] = filled_.back();
        switch (table) {
        case Table::Target: targetKnown[i] = -1; break;
        case Table::Cut: cutKnown[i] = -1; break;
        case Table::Side: sideDone[i] = 0; break;
        }
        filled_.pop_back();
    }
    built.steps.resize(m.steps);
    while (traceLog_.size() > m.traceLog) {
        // The logged value is the trace before the change, possibly none, so restoring newest
        // first ends with the value at the mark.
        traces[traceLog_.back().first] = std::move(traceLog_.back().second);
        traceLog_.pop_back();
    }
    tracedOrder.resize(m.traced);
    auxiliaries = m.auxiliaries;
    undrawn = m.undrawn;
    // gained is cleared, not restored.
    gained.clear();
}

void State::fill(Table table, int32_t i, int32_t value)
{
    filled_.emplace_back(table, i);
    switch (table) {
    case Table::Target: targetKnown[i] = value; break;
    case Table::Cut: cutKnown[i] = value; break;
    case Table::Side: sideDone[i] = char(value); break;
    }
}

void State::setTrace(int32_t f, const TraceLine& line)
{
    // The old trace is logged before it is overwritten so that undo() can put it back.
    traceLog_.emplace_back(f, traces[f]);
    // A face enters tracedOrder only the first time it gets a trace.
    if (!traces[f])
        tracedOrder.push_back(f);
    traces[f] = line;
}

TraceBuilder::TraceBuilder(const gxObject& solid, const TraceInput& input, const Plane& plane)
    : solid_(solid), input_(input), facts_(solid), names_(solid, input.vertexLabels),
      givenNames_(GivenNames(solid, input.givenPoints()))
{
    // Dividing by the normal's length makes cut_.value(p) a signed distance from the plane.
    const double l = NormalLength(plane);
    cut_ = {{plane.a / l, plane.b / l, plane.c / l}, plane.d / l};
    target_ = buildTarget(solid, plane, facts_);
    std::vector<Point3D> given;
    for (const PointRef& p : input.givenPoints())
        given.push_back(solid.PointAt(p));
    cornerNames_ = CornerNames(solid, target_.points, given, givenNames_);
    for (const EdgeRecord& e : solid.Edges) {
        const Point3D& p = solid.Vertices[e.Vertex1];
        const Point3D dir = solid.Vertices[e.Vertex2] - p;
        const double slope = Dot(cut_.n, dir);
        // slope / |dir| is the sine of the angle between the edge and the plane; at or below
        // ParallelSine the edge counts as parallel and gets no meeting point.
        if (std::abs(slope) <= ParallelSine * Length(dir))
            edgeCuts_.push_back(std::nullopt);
        else
            edgeCuts_.push_back(p + (-cut_.value(p) / slope) * dir);
    }
    cutsAlongX_ = PointsAlongX(edgeCuts_);
    targetsAlongX_ = PointsAlongX(target_.points);
    // Corner, vertex and given names are passed as taken so auxiliary names avoid them.
    QStringList taken = cornerNames_;
    for (size_t v = 0; v < solid.Vertices.size(); ++v)
        taken << names_.vertex(int32_t(v));
    taken << givenNames_;
    // An auxiliary point is where the cutting plane meets an edge's line or a face's plane, each
    // found once at the most.
    auxiliaryNames_ = names_.auxiliaryNames(solid.Edges.size() + solid.Faces.size(), taken);
    findDirections();
}

int32_t TraceBuilder::known(const State& s, const Point3D& p) const
{
    // Projections are skipped, so only points on the cutting plane can match; the first within
    // tolerance wins.
    for (size_t i = 0; i < s.built.points.size(); ++i)
        if (s.built.points[i].kind != TracePoint::Kind::Projection &&
            Length(s.built.points[i].position - p) <= tolerance(SameTolerance))
            return int32_t(i);
    return -1;
}

int32_t TraceBuilder::addPoint(State& s, TracePoint point, const std::vector<int32_t>& faces) const
{
    const int32_t index = int32_t(s.built.points.size());
    // One flag per face, marking the planes this point lies in.
    std::vector<char> in(solid_.Faces.size(), 0);
    // A projection lies in the face's plane only by the direction it was projected along; no
    // trace is drawn through it.
    const bool onCut = point.kind != TracePoint::Kind::Projection;
    if (onCut) {
        for (const int32_t f : faces)
            in[f] = 1;
        // Where an edge's line meets the plane, the point lies in both adjacent faces' planes;
        // cutKnown keeps only the first point found there.
        for (const int32_t e : edgesMetAt(point.position)) {
            in[solid_.Edges[e].Face1] = in[solid_.Edges[e].Face2] = 1;
            if (s.cutKnown[e] < 0)
                s.fill(State::Table::Cut, e, index);
        }
        // A point landing on an unknown section corner fills it and also lies in all that corner's
        // faces.
        for (const int32_t t : targetsAlongX_.near(point.position, tolerance(SameTolerance)))
            if (s.targetKnown[t] < 0) {
                s.fill(State::Table::Target, t, index);
                for (const int32_t f : target_.faces[t])
                    in[f] = 1;
            }
    }
    for (size_t f = 0; f < in.size(); ++f)
        if (in[f]) {
            s.pointsOf[f].push_back(index);
            s.gained.push_back(int32_t(f));
        }
    // Points and their inPlane flags are pushed together so undo() can pop them as pairs.
    s.built.points.push_back(std::move(point));
    s.inPlane.push_back(std::move(in));
    return index;
}

// A point found on the line of one edge may be where the cutting plane meets the lines of others
// too (the lines of two sides of a pentagon meet outside it): it lies in their faces' planes as
// well, and no extension can find it again for them.
std::vector<int32_t> TraceBuilder::edgesMetAt(const Point3D& x) const
{
    return cutsAlongX_.near(x, tolerance(SameTolerance));
}

// A trace can meet an edge's line on the edge itself: that point is a corner of the section, and
// calling it auxiliary would say it lies outside the solid.
TracePoint TraceBuilder::meetingPoint(State& s, const Point3D& x) const
{
    // Only a corner not yet known makes a SectionVertex; otherwise the next auxiliary name is
    // used, and the counter is restored by undo().
    for (const int32_t t : targetsAlongX_.near(x, tolerance(SameTolerance)))
        if (s.targetKnown[t] < 0)
            return {TracePoint::Kind::SectionVertex, target_.points[t], cornerNames_[qsizetype(t)]};
    return {TracePoint::Kind::Auxiliary, x, auxiliaryNames_[s.auxiliaries++]};
}

State TraceBuilder::initialState() const
{
    State s;
    s.traces.resize(solid_.Faces.size());
    s.pointsOf.resize(solid_.Faces.size());
    s.sideDone.assign(target_.sideCount(), 0);
    s.undrawn = int32_t(target_.sideCount());
    s.targetKnown.assign(target_.points.size(), -1);
    s.cutKnown.assign(solid_.Edges.size(), -1);
    for (size_t i = 0; i < input_.givenPoints().size(); ++i) {
        TracePoint p{TracePoint::Kind::Given, solid_.PointAt(input_.points[i]), givenNames_[qsizetype(i)]};
        // Each given point lies in the faces FacesThrough reports for it.
        addPoint(s, p, FacesThrough(solid_, input_.points[i]));
    }
    return s;
}

QString TraceBuilder::lineName(const State& s, const TraceLine& line) const
{
    // A trace drawn parallel through one point has no second point until it meets a line.
    if (line.b < 0)
        return QCoreApplication::translate("Steps", "the parallel to %1 through %2").arg(referenceName(), label(s, line.a));
    // A line named by two points gets their two labels joined.
    return label(s, line.a) + label(s, line.b);
}

void TraceBuilder::widen(TraceLine& line, const Point3D& p)
{
    // t and the stored ends are projected onto direction from origin; a p with t below from's
    // projection or above to's replaces that end.
    const double t = Dot(p - line.origin, line.direction);
    if (t < Dot(line.from - line.origin, line.direction))
        line.from = p;
    if (t > Dot(line.to - line.origin, line.direction))
        line.to = p;
}

bool TraceBuilder::sideOpen(const State& s, int32_t f) const
{
    // Open means the face holds a side of the section that is not yet done; a face with no side is
    // never open.
    return target_.faceSide[f] >= 0 && !s.sideDone[target_.faceSide[f]];
}

}
