#pragma once
#include "catalogue/catalogue.h"
#include "section/pointref.h"
#include "section/vector3.h"
#include "solid/gxobject.h"
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <vector>

// The solids, places and labels the tests of the trace method and of practise mode share.

inline std::unique_ptr<gxObject> load(const CatalogueEntry& e)
{
    auto solid = std::make_unique<gxObject>(e.VertexTable, e.VertexCount, e.FaceList, e.FaceCount);
    solid->SetScale(e.Scale, e.Scale, e.Scale);
    solid->Rotate(e.AngleX, e.AngleY, e.AngleZ);
    solid->Redraw();
    return solid;
}

class RandomPoints {
public:
    explicit RandomPoints(unsigned seed) : rng_(seed) {}

    double uniform(double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(rng_); }
    int32_t below(size_t n) { return std::uniform_int_distribution<int32_t>(0, int32_t(n) - 1)(rng_); }

    // A place of the surface: a vertex, an edge's midpoint, anywhere on an edge, or inside a face.
    PointRef place(const gxObject& s, int kind)
    {
        if (kind == 0)
            return {PointRef::Kind::Vertex, below(s.Vertices.size()), 0, {}};
        if (kind < 3)
            return {PointRef::Kind::Edge, below(s.Edges.size()), kind == 1 ? 0.5 : uniform(0.05, 0.95), {}};
        const int32_t f = below(s.Faces.size());
        const FaceRecord& face = s.Faces[f];
        Point3D p;
        double total = 0;
        for (int32_t j = 0; j < face.Count; ++j) {
            const double w = uniform(0.05, 1);
            p = p + w * s.Vertices[face.Index[j]];
            total += w;
        }
        return {PointRef::Kind::Face, f, 0, (1.0 / total) * p};
    }

    // Three places, for a construction with or without parallels: of random kinds, or the two ends of an edge and a third (a plane along an
    // edge), or a vertex and two more (a plane through a vertex).
    TraceInput input(const gxObject& s, int mode)
    {
        TraceInput in;
        for (PointRef& p : in.points)
            p = place(s, below(4));
        if (mode == 1) {
            const int32_t e = below(s.Edges.size());
            in.points[0] = {PointRef::Kind::Edge, e, 0, {}};
            in.points[1] = {PointRef::Kind::Edge, e, 1, {}};
        } else if (mode == 2) {
            in.points[0] = place(s, 0);
        }
        return in;
    }

private:
    std::mt19937 rng_;
};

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

