#include "worksheet/roundproblems.h"
#include "measure/curvedsection.h"
#include "section/plane.h"
#include <algorithm>
#include <optional>

namespace {

// The rim at every fifth of the fifty vertices: tenths of a turn, which a pupil can place.
constexpr int32_t GeneratorStep = 5;
// Shares of a generator from the base, as for an edge of a polyhedron, with its ends: the rim, and
// the top's rim or the apex last.
constexpr double Heights[] = {0, 1.0 / 4, 1.0 / 3, 1.0 / 2, 2.0 / 3, 3.0 / 4, 1};
constexpr size_t Between = std::size(Heights) - 2;

int32_t ringSize(const gxObject& solid)
{
    return solid.Kind == 1 ? solid.VertexCount - 1 : solid.VertexCount / 2;
}

// The top end of the generator from ring vertex k: the apex, or the vertex above k.
int32_t topOf(const gxObject& solid, int32_t k)
{
    return solid.Kind == 1 ? solid.VertexCount - 1 : ringSize(solid) + k;
}

// The point a share t of the way up the generator from ring vertex k; at its ends, the vertex there.
PointRef onGenerator(const gxObject& solid, int32_t k, double t)
{
    const int32_t top = topOf(solid, k);
    if (t == 0 || t == 1)
        return {PointRef::Kind::Vertex, t == 0 ? k : top, 0, {}};
    for (size_t e = 0; e < solid.Edges.size(); ++e) {
        const EdgeRecord& edge = solid.Edges[e];
        if (edge.Vertex1 == k && edge.Vertex2 == top)
            return {PointRef::Kind::Edge, int32_t(e), t, {}};
        if (edge.Vertex2 == k && edge.Vertex1 == top)
            return {PointRef::Kind::Edge, int32_t(e), 1 - t, {}};
    }
    return {PointRef::Kind::Vertex, k, 0, {}};
}

}

std::array<PointRef, 3> RoundProblemPoints(const gxObject& solid, bool parallelToBase,
                                           const std::function<size_t(size_t)>& below)
{
    const size_t generators = size_t(ringSize(solid) / GeneratorStep);
    const auto generator = [&] { return int32_t(below(generators)) * GeneratorStep; };
    // Generators apart from the ones taken already.
    const auto another = [&](std::initializer_list<int32_t> taken) {
        int32_t k = generator();
        while (std::ranges::find(taken, k) != taken.end())
            k = (k + GeneratorStep) % ringSize(solid);
        return k;
    };
    if (parallelToBase) {
        // One share on three generators.
        const double t = Heights[1 + below(Between)];
        const int32_t a = generator(), b = another({a}), c = another({a, b});
        return {onGenerator(solid, a, t), onGenerator(solid, b, t), onGenerator(solid, c, t)};
    }
    const int32_t a = generator(), b = another({a});
    // Through the apex: the apex and a point of each of two generators, below it.
    if (solid.Kind == 1)
        return {PointRef{PointRef::Kind::Vertex, solid.VertexCount - 1, 0, {}},
                onGenerator(solid, a, Heights[below(Between + 1)]), onGenerator(solid, b, Heights[below(Between + 1)])};
    // Along a generator: two points of it hold it.
    const size_t low = below(std::size(Heights)), high = (low + 1 + below(std::size(Heights) - 1)) % std::size(Heights);
    return {onGenerator(solid, a, Heights[low]), onGenerator(solid, a, Heights[high]),
            onGenerator(solid, b, Heights[below(std::size(Heights))])};
}

std::optional<int> RoundProblemCorners(const gxObject& solid, const std::array<PointRef, 3>& points)
{
    const std::optional<Plane> plane =
        PlaneThroughPoints(solid.PointAt(points[0]), solid.PointAt(points[1]), solid.PointAt(points[2]));
    if (!plane)
        return std::nullopt;
    using Kind = CurvedSection::Kind;
    switch (CutKindOf(solid, *plane)) {
    case Kind::Triangle: return 3;
    case Kind::Rectangle:
    case Kind::Trapezoid: return 4;
    case Kind::Circle: return 0;
    default: return std::nullopt;
    }
}
