#include "section/sectioncut.h"
#include "section/onface.h"
#include "section/vector3.h"
#include <algorithm>

namespace {

// A vertex this close to the plane, relative to the solid's radius, may be taken into it: the
// rounding of the places the plane runs through, far below anything a picture or a measure shows.
// No corner of the section moves farther than this from where the exact plane puts it.
constexpr double InPlaneTolerance = 1e-6;

// The side of the plane each vertex lies on, 0 for in it. A vertex near the plane is taken into
// it only while every edge from it to a vertex off the plane crosses the plane within the
// tolerance of it: an edge running almost along the plane crosses it far away, and moving that
// crossing onto the vertex would put a corner of the section in the wrong place. Taking a vertex
// out of the plane can make such a crossing for its neighbours, so this repeats until it settles.
std::vector<int> sidesOf(const gxObject& solid, const std::vector<double>& distance, double tolerance)
{
    const std::vector<Point3D>& vertices = solid.Vertices;
    std::vector<int> side(vertices.size());
    for (size_t v = 0; v < vertices.size(); ++v)
        side[v] = std::abs(distance[v]) <= tolerance ? 0 : distance[v] > 0 ? 1 : -1;
    const auto crossesFar = [&](int32_t v, int32_t w) {
        if (side[v] != 0 || side[w] == 0 || distance[v] * distance[w] > 0)
            return false;
        const double t = distance[v] / (distance[v] - distance[w]);
        return t * Length(vertices[w] - vertices[v]) > tolerance;
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (const EdgeRecord& e : solid.Edges)
            for (const auto& [v, w] : {std::pair{e.Vertex1, e.Vertex2}, std::pair{e.Vertex2, e.Vertex1}})
                if (crossesFar(v, w)) {
                    side[v] = distance[v] > 0 ? 1 : -1;
                    changed = true;
                }
    }
    return side;
}

}

std::vector<SectionCut> CutSurface(const gxObject& solid, const Plane& plane)
{
    return CutSurface(solid, plane, InPlaneTolerance);
}

std::vector<SectionCut> CutSurface(const gxObject& solid, const Plane& plane, double tolerance)
{
    const std::vector<Point3D>& vertices = solid.Vertices;
    std::vector<double> distance(vertices.size());
    for (size_t v = 0; v < vertices.size(); ++v)
        distance[v] = PlaneValue(plane, vertices[v]) / NormalLength(plane);
    const std::vector<int> side =
        sidesOf(solid, distance, tolerance * SolidRadius(solid));

    std::vector<SectionCut> cuts;
    std::vector<bool> taken(vertices.size(), false);
    for (const EdgeRecord& e : solid.Edges) {
        const int32_t p = e.Vertex1, q = e.Vertex2;
        if (side[p] * side[q] < 0) {
            const double t = distance[p] / (distance[p] - distance[q]);
            cuts.push_back({vertices[p] + t * (vertices[q] - vertices[p]), e.Face1, e.Face2});
            continue;
        }
        for (const int32_t v : {p, q})
            if (side[v] == 0 && !taken[v]) {
                taken[v] = true;
                cuts.push_back({vertices[v], e.Face1, e.Face2});
            }
    }
    return cuts;
}
