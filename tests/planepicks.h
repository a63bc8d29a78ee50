#pragma once
#include "catalogue/catalogue.h"
#include "section/vector3.h"
#include "solid/gxobject.h"
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

// Picks three points where the plane n·x + d = 0 (in the catalogue's own coordinates) meets
// vertices or crosses edges of the solid, spread round the section, so that the section is cut
// by that very plane.
inline void pickPlane(gxObject& s, const CatalogueEntry& e, const Point3D& n, double d)
{
    std::vector<PointRef> crossings;
    for (int32_t v = 0; v < s.VertexCount; ++v)
        if (std::abs(Dot(n, e.VertexTable[v]) + d) <= 1e-12)
            crossings.push_back({PointRef::Kind::Vertex, v, 0, {}});
    for (int32_t i = 0; i < s.EdgeCount; ++i) {
        const Point3D a = e.VertexTable[s.Edges[i].Vertex1], b = e.VertexTable[s.Edges[i].Vertex2];
        const double va = Dot(n, a) + d, vb = Dot(n, b) + d;
        if (va * vb < 0)
            crossings.push_back({PointRef::Kind::Edge, i, va / (va - vb), {}});
    }
    ASSERT_GE(crossings.size(), 3u);
    for (size_t k = 0; k < 3; ++k)
        s.PickRef(crossings[k * crossings.size() / 3]);
}
