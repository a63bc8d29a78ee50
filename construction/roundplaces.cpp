/*
 * Maps places on the many-sided drawing of a round solid to places on its true surface, and finds
 * the rim turn or generator share nearest a pixel. Vertices are read in rings of RingSize, with
 * index / ring giving the ring and a Kind 1 apex at index ring. The snapping code offers what
 * OnTrueSurface and RoundSnapPlaces return as click targets.
 */
#include "construction/roundplaces.h"
#include "construction/snapping.h"
#include "section/revolution.h"
#include <QLineF>
#include <algorithm>
#include <cmath>

bool IsGenerator(const gxObject& solid, const EdgeRecord& edge)
{
    // A Kind 1 generator ends at the apex; a Kind 2 one joins vertex i to vertex i + ring, e.g. 3
    // and 19 with ring 16.
    const int32_t ring = RingSize(solid);
    return (solid.Kind == 1 && std::max(edge.Vertex1, edge.Vertex2) == ring) ||
           (solid.Kind == 2 && std::abs(edge.Vertex1 - edge.Vertex2) == ring);
}

namespace {

bool isApex(const gxObject& solid, int32_t vertex)
{
    return solid.Kind == 1 && vertex == RingSize(solid);
}

}

PointRef OnTrueSurface(const gxObject& solid, const PointRef& ref)
{
    if (solid.Kind == 0 || (ref.kind != PointRef::Kind::Vertex && ref.kind != PointRef::Kind::Edge))
        return ref;
    const Revolution r = RevolutionOf(solid);
    const int32_t ring = RingSize(solid);
    if (ref.kind == PointRef::Kind::Vertex) {
        if (isApex(solid, ref.index))
            return ref;
        return {PointRef::Kind::Rim, ref.index / ring, r.turnOf(solid.Vertices[ref.index]), {}};
    }
    const EdgeRecord& e = solid.Edges[ref.index];
    // A place on a rim's side moves to the rim, at that place's turn.
    if (!IsGenerator(solid, e))
        return {PointRef::Kind::Rim, e.Vertex1 / ring, r.turnOf(solid.PointAt(ref)), {}};
    // The drawn generator runs from its foot on the base to the top: its share is the height's.
    const bool fromFoot = e.Vertex1 < e.Vertex2;
    // E.g. an edge drawn from top to foot with t = 0.25 gives a share of 0.75 from the base.
    return {PointRef::Kind::Side, 0, r.turnOf(solid.Vertices[fromFoot ? e.Vertex1 : e.Vertex2]), {},
            fromFoot ? ref.t : 1 - ref.t};
}

namespace {

// The drawn side of the rim that holds the place at the turn, or -1.
int32_t rimEdgeAt(const gxObject& solid, int32_t rim, double turn)
{
    const int32_t ring = RingSize(solid);
    // With ring 16, turn 1/8 gives k = 2, the side from vertex 2 to vertex 3 of that ring; the
    // last side wraps round to vertex 0.
    const int32_t k = std::clamp(int32_t(turn * ring), 0, ring - 1);
    const int32_t a = rim * ring + k, b = rim * ring + (k + 1) % ring;
    for (int32_t i = 0; i < solid.EdgeCount; ++i) {
        const EdgeRecord& e = solid.Edges[i];
        if ((e.Vertex1 == a && e.Vertex2 == b) || (e.Vertex1 == b && e.Vertex2 == a))
            return i;
    }
    return -1;
}

}

std::vector<PointRef> RoundSnapPlaces(const gxObject& solid)
{
    std::vector<PointRef> places;
    if (solid.Kind == 0)
        return places;
    const int32_t rims = solid.Kind == 2 ? 2 : 1;
    for (int32_t rim = 0; rim < rims; ++rim) {
        places.push_back({PointRef::Kind::Centre, rim, 0, {}});
        for (int eighth = 0; eighth < 8; ++eighth) {
            const int32_t edge = rimEdgeAt(solid, rim, eighth / 8.0);
            // Eighths whose rim side is not drawn take no snap.
            if (edge >= 0 && solid.LookOf(solid.Edges[edge]) != gxObject::EdgeLook::None)
                places.push_back({PointRef::Kind::Rim, rim, eighth / 8.0, {}});
        }
    }
    return places;
}

namespace {

double distanceFrom(const gxObject& solid, const Point3D& p, QPointF pixel)
{
    const std::optional<QPointF> at = ImageOf(solid, p);
    // A place with no image counts as infinitely far, so it is never the nearest.
    return at ? QLineF(*at, pixel).length() : INFINITY;
}

}

// The rim's image is an ellipse: the nearest of many places along it, then closer in halvings of
// the step round it.
double RimTurnNear(const gxObject& solid, int32_t rim, QPointF pixel)
{
    const Revolution r = RevolutionOf(solid);
    const auto away = [&](double turn) { return distanceFrom(solid, r.at(turn, rim), pixel); };
    constexpr int Steps = 360;
    double best = 0;
    for (int k = 1; k < Steps; ++k)
        if (away(double(k) / Steps) < away(best))
            best = double(k) / Steps;
    // Halvings refine between neighbouring samples; the turn may leave [0, 1), and the wrap below
    // brings -0.001 back to 0.999.
    for (double step = 0.5 / Steps; step > 1e-12; step /= 2)
        for (const double turn : {best - step, best + step})
            if (away(turn) < away(best))
                best = turn;
    return best - std::floor(best);
}

double GeneratorShareNear(const gxObject& solid, double turn, QPointF pixel)
{
    const Revolution r = RevolutionOf(solid);
    const Point3D foot = r.at(turn, 0), top = r.at(turn, 1);
    const std::optional<QPointF> p = ImageOf(solid, foot), q = ImageOf(solid, top);
    if (!p || !q)
        return 0.5;
    // The image fraction is clamped to the generator, then corrected for perspective into a share
    // in space.
    return SpaceShare(solid, foot, top, std::clamp(FractionAlong(*p, *q, pixel), 0.0, 1.0));
}
