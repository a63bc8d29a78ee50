#include "section/sectioncut.h"
#include "section/vector3.h"
#include <algorithm>

namespace {

// A vertex this close to the plane, relative to the solid's radius, lies in it. Far above the
// warp of the catalogue's truncated pyramids (2e-4 of a unit) and far below a pixel.
constexpr double InPlaneTolerance = 1e-3;

double radiusAboutCentre(const std::vector<Point3D>& vertices)
{
    Point3D centre;
    for (const Point3D& v : vertices)
        centre = centre + v;
    centre = (1.0 / double(vertices.size())) * centre;
    double radius = 0;
    for (const Point3D& v : vertices)
        radius = std::max(radius, Length(v - centre));
    return radius;
}

}

std::vector<SectionCut> CutSurface(const gxObject& solid, const Plane& plane)
{
    const std::vector<Point3D>& vertices = solid.Vertices;
    const double tolerance =
        InPlaneTolerance * radiusAboutCentre(vertices) * NormalLength(plane);
    std::vector<double> value(vertices.size());
    std::vector<int> side(vertices.size());
    for (size_t v = 0; v < vertices.size(); ++v) {
        value[v] = PlaneValue(plane, vertices[v]);
        side[v] = value[v] > tolerance ? 1 : value[v] < -tolerance ? -1 : 0;
    }

    std::vector<SectionCut> cuts;
    std::vector<bool> taken(vertices.size(), false);
    for (const EdgeRecord& e : solid.Edges) {
        const int32_t p = e.Vertex1, q = e.Vertex2;
        if (side[p] * side[q] < 0) {
            const double t = value[p] / (value[p] - value[q]);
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
