#pragma once
// A geodesic sphere: the icosahedron with every triangle cut into four, level times over, its new
// corners pushed out to the sphere. Level 1 has 42 vertices, 2 has 162, 3 has 642, 4 has 2562: a
// fine mesh of ordinary triangles on which costs that grow with the vertex count show.
#include "catalogue/catalogue.h"
#include <cmath>
#include <map>
#include <utility>
#include <vector>

struct FineMesh {
    std::vector<Point3D> vertices;
    std::vector<int32_t> faces;  // 3, a, b, c for each triangle, closed by 0
    int32_t faceCount = 0;

    CatalogueEntry entry() const
    {
        CatalogueEntry e;
        e.VertexTable = vertices.data();
        e.VertexCount = int32_t(vertices.size());
        e.FaceList = faces;
        e.FaceCount = faceCount;
        e.EyeDistance = IcosaEntry.EyeDistance;
        e.Scale = IcosaEntry.Scale;
        e.Name = "geodesic sphere";
        return e;
    }
};

inline FineMesh MakeFineMesh(int level)
{
    FineMesh mesh;
    mesh.vertices.assign(IcosaEntry.VertexTable, IcosaEntry.VertexTable + IcosaEntry.VertexCount);
    const Point3D& first = mesh.vertices[0];
    const double radius = std::sqrt(first.x * first.x + first.y * first.y + first.z * first.z);
    std::vector<std::array<int32_t, 3>> triangles;
    for (size_t i = 0; i + 3 < IcosaEntry.FaceList.size(); i += 4)
        triangles.push_back({IcosaEntry.FaceList[i + 1], IcosaEntry.FaceList[i + 2], IcosaEntry.FaceList[i + 3]});
    for (int l = 0; l < level; ++l) {
        std::map<std::pair<int32_t, int32_t>, int32_t> middles;
        const auto middle = [&](int32_t a, int32_t b) {
            const auto [at, added] = middles.try_emplace(std::minmax(a, b), int32_t(mesh.vertices.size()));
            if (added) {
                const Point3D& p = mesh.vertices[a];
                const Point3D& q = mesh.vertices[b];
                Point3D m{(p.x + q.x) / 2, (p.y + q.y) / 2, (p.z + q.z) / 2};
                const double k = radius / std::sqrt(m.x * m.x + m.y * m.y + m.z * m.z);
                mesh.vertices.push_back({m.x * k, m.y * k, m.z * k});
            }
            return at->second;
        };
        std::vector<std::array<int32_t, 3>> finer;
        for (const auto& [a, b, c] : triangles) {
            const int32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
            finer.insert(finer.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
        }
        triangles = std::move(finer);
    }
    for (const auto& [a, b, c] : triangles)
        mesh.faces.insert(mesh.faces.end(), {3, a, b, c});
    mesh.faces.push_back(0);
    mesh.faceCount = int32_t(triangles.size());
    return mesh;
}
