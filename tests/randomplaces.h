#pragma once
// Random places on a solid's surface, for the property tests and the benchmarks of the
// construction: the same seed gives the same places in both.
#include "section/pointref.h"
#include "section/vector3.h"
#include "trace/trace.h"
#include "solid/gxobject.h"
#include <random>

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

    // Three places: of random kinds, or the two ends of an edge and a third (a plane along an
    // edge), or a vertex and two more (a plane through a vertex), or three inside faces.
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
        } else if (mode == 3) {
            for (PointRef& p : in.points)
                p = place(s, 3);
        }
        return in;
    }

private:
    std::mt19937 rng_;
};
