#pragma once
#include "catalogue/catalogue.h"
#include "section/pointref.h"
#include "section/vector3.h"
#include "solid/gxobject.h"
#include "tests/randomplaces.h"
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// The solids, places and labels the tests of the trace method and of practise mode share.

inline std::unique_ptr<gxObject> load(const CatalogueEntry& e)
{
    auto solid = std::make_unique<gxObject>(e.VertexTable, e.VertexCount, e.FaceList, e.FaceCount);
    solid->SetKind(e.Kind);
    solid->SetScale(e.Scale, e.Scale, e.Scale);
    solid->Rotate(e.AngleX, e.AngleY, e.AngleZ);
    solid->Redraw();
    return solid;
}

// A place on the line through two vertices: from + t (to - from).
struct OnLine {
    int32_t from, to;
    double t;
};

inline const std::vector<QString> CubeLabels{"A", "B", "C", "D", "A1", "B1", "C1", "D1"};
inline const std::vector<QString> PrismLabels{"A", "B", "C", "A1", "B1", "C1"};
inline const std::vector<QString> PyramidLabels{"A", "B", "C", "D", "S"};
inline constexpr int32_t A = 0, B = 1, C = 2, D = 3, A1 = 4, B1 = 5, C1 = 6, D1 = 7;

// The place at o on the solid: a vertex, or a point of the edge between the two vertices.
inline PointRef placeOf(const gxObject& s, const OnLine& o)
{
    if (o.from == o.to || o.t == 0)
        return {PointRef::Kind::Vertex, o.from, 0, {}};
    for (size_t e = 0; e < s.Edges.size(); ++e) {
        const EdgeRecord& r = s.Edges[e];
        if (r.Vertex1 == o.from && r.Vertex2 == o.to)
            return {PointRef::Kind::Edge, int32_t(e), o.t, {}};
        if (r.Vertex1 == o.to && r.Vertex2 == o.from)
            return {PointRef::Kind::Edge, int32_t(e), 1 - o.t, {}};
    }
    ADD_FAILURE() << "no edge " << o.from << "-" << o.to;
    return {};
}

