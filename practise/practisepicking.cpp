/*
 * Finds what a click in practise mode lands on by projecting the practice's solid and construction
 * into the picture as it now stands and measuring pixel distances. Each pick projects again from
 * the start positions through the picture's current transform, so results follow the solid as it
 * moves. Points and segments go through imageOf, which clips against the near plane and the
 * drawing area. drawnLines gathers traces, then edges, as clipped screen segments, and lineAt and
 * crossingAt search that list. Every search keeps the nearest candidate under Reach, with small
 * handicaps that settle near-ties in a fixed preference.
 */
#include "practise/practisepicking.h"
#include "construction/snapping.h"
#include "trace/tracepicture.h"
#include "section/onface.h"
#include "section/vector3.h"
#include "solid/clipping.h"
#include <algorithm>
#include <cmath>

namespace {

// A drawn line reaches this many radii of the solid either way, as the practice draws it.
constexpr double LineReach = 30;

// Distance from p to the nearest point of s. The projection parameter t is clamped to 0..1, so
// past an end the end itself counts, and a segment of zero length measures to p1.
double distanceToSegment(QPointF p, const QLineF& s)
{
    const QPointF d = s.p2() - s.p1();
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - s.p1(), d) / length2, 0.0, 1.0) : 0;
    return QLineF(p, s.p1() + t * d).length();
}

}

PractisePicking::PractisePicking(const Practise& practise, const TracePicture& picture, const gxObject& shown)
    : practise_(practise), picture_(picture), shown_(shown)
{
}

std::optional<QPointF> PractisePicking::imageOf(const Point3D& atStart) const
{
    return ImageOf(shown_, picture_.pointNow(shown_, atStart));
}

std::optional<QLineF> PractisePicking::imageOf(const Point3D& from, const Point3D& to) const
{
    Point3D a = picture_.pointNow(shown_, from), b = picture_.pointNow(shown_, to);
    // The segment is clipped in space before projecting, so no part behind the near plane is ever
    // projected. If nothing is left before or after the 2D clip to the canvas, the line does not
    // show.
    if (!ClipSegmentToNear(a, b, NearPlaneZ(shown_.EyeDist, shown_.ScreenDist)))
        return std::nullopt;
    QPointF p(a.x, a.y), q(b.x, b.y);
    shown_.Project(p.rx(), p.ry(), a.z);
    shown_.Project(q.rx(), q.ry(), b.z);
    if (!ClipSegment2D(p, q, DrawingBounds(shown_.CanvasWidth, shown_.CanvasHeight)))
        return std::nullopt;
    return QLineF(p, q);
}

// A point of the construction is taken before a vertex at the same place: it carries the name.
std::optional<Practise::Known> PractisePicking::knownAt(QPointF at) const
{
    std::optional<Practise::Known> best;
    double nearest = Reach;
    const auto consider = [&](const Point3D& p, Practise::Known k) {
        const std::optional<QPointF> image = imageOf(p);
        if (image && QLineF(*image, at).length() < nearest) {
            nearest = QLineF(*image, at).length();
            best = k;
        }
    };
    const TraceConstruction& work = practise_.work();
    for (const int32_t i : practise_.knownPoints())
        consider(work.points[i].position, {Practise::Known::Kind::Point, i});
    const std::vector<Point3D>& vertices = practise_.solid().Vertices;
    // A vertex must beat the best point by more than half a pixel. With a point at 3 px, a vertex
    // needs under 2.5 px; with no point found, it needs under 6.5 px.
    nearest -= 0.5;
    for (size_t v = 0; v < vertices.size(); ++v)
        consider(vertices[v], {Practise::Known::Kind::Vertex, int32_t(v)});
    return best;
}

std::optional<int32_t> PractisePicking::edgeAt(QPointF at) const
{
    std::optional<int32_t> best;
    double nearest = Reach;
    const gxObject& s = practise_.solid();
    for (size_t e = 0; e < s.Edges.size(); ++e)
        if (const auto image = imageOf(s.Vertices[s.Edges[e].Vertex1], s.Vertices[s.Edges[e].Vertex2]))
            if (const double d = distanceToSegment(at, *image); d < nearest) {
                nearest = d;
                best = int32_t(e);
            }
    return best;
}

std::vector<PractisePicking::DrawnLine> PractisePicking::drawnLines() const
{
    std::vector<DrawnLine> lines;
    const gxObject& s = practise_.solid();
    const double reach = LineReach * SolidRadius(s);
    const auto add = [&](Practise::LineRef line, const Point3D& a, const Point3D& b, bool whole) {
        // A unit direction, so a whole line runs reach model units each way from a, for example 60
        // either side for a solid radius of 2.
        const Point3D d = (1.0 / Length(b - a)) * (b - a);
        if (const auto image = whole ? imageOf(a - reach * d, a + reach * d) : imageOf(a, b))
            lines.push_back({line, *image});
    };
    // Traces go in before edges, and lineAt relies on this order to prefer a trace over an edge it
    // runs along.
    for (const Practise::LineRef& t : practise_.traces()) {
        const auto [a, b] = practise_.lineThrough(t);
        add(t, a, b, true);
    }
    for (size_t e = 0; e < s.Edges.size(); ++e)
        add({Practise::LineRef::Kind::Edge, int32_t(e)}, s.Vertices[s.Edges[e].Vertex1], s.Vertices[s.Edges[e].Vertex2],
            practise_.extended(int32_t(e)));
    return lines;
}

// The traces first: a click on one that runs along an edge means the trace.
std::optional<Practise::LineRef> PractisePicking::lineAt(QPointF at) const
{
    std::optional<Practise::LineRef> best;
    double nearest = Reach;
    for (const DrawnLine& l : drawnLines())
        if (const double d = distanceToSegment(at, l.image); d < nearest - 0.5) {
            nearest = d;
            best = l.line;
        }
    return best;
}

// Of the lines passing near the click, the two whose images cross nearest to it; a crossing
// with a trace before one of two edges (edges cross at the vertices, which are known).
std::optional<std::pair<Practise::LineRef, Practise::LineRef>> PractisePicking::crossingAt(QPointF at) const
{
    std::vector<DrawnLine> near;
    for (const DrawnLine& l : drawnLines())
        if (distanceToSegment(at, l.image) < Reach)
            near.push_back(l);
    std::optional<std::pair<Practise::LineRef, Practise::LineRef>> best;
    double bestScore = INFINITY;
    for (size_t i = 0; i < near.size(); ++i)
        for (size_t j = i + 1; j < near.size(); ++j) {
            QPointF x;
            if (near[i].image.intersects(near[j].image, &x) == QLineF::NoIntersection)
                continue;
            const double d = QLineF(x, at).length();
            if (d >= Reach)
                continue;
            const bool edgesOnly = near[i].line.kind == Practise::LineRef::Kind::Edge &&
                                   near[j].line.kind == Practise::LineRef::Kind::Edge;
            // A pair of edges pays a full Reach, so any crossing involving a trace wins: a trace
            // and an edge crossing 6 px away score 6, while two edges crossing 1 px away score 8.
            const double score = d + (edgesOnly ? Reach : 0);
            if (score < bestScore) {
                bestScore = score;
                best = std::pair{near[i].line, near[j].line};
            }
        }
    return best;
}
