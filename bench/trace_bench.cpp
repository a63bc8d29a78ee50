// The construction by traces on every catalogue solid, with parallels and without: 200 triples of
// places per solid (vertices, midpoints, points of edges and of faces), each construction timed
// on its own. A teacher waits for the slowest, so the figures
// are the 99th percentile and the worst case per solid, as counters p99_ms and worst_ms; the
// benchmark's own time is the whole set.
#include "bench/scene.h"
#include "construction/labels.h"
#include "construction/trace.h"
#include <algorithm>
#include <ctime>
#include <random>

namespace {

constexpr int Triples = 200;

double threadMs()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A place of the surface: a vertex, an edge's midpoint, anywhere on an edge, or inside a face.
PointRef randomPlace(const gxObject& s, std::mt19937& rng)
{
    const auto below = [&](size_t n) { return std::uniform_int_distribution<int32_t>(0, int32_t(n) - 1)(rng); };
    const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(rng); };
    switch (below(4)) {
    case 0: return {PointRef::Kind::Vertex, below(s.Vertices.size()), 0, {}};
    case 1: return {PointRef::Kind::Edge, below(s.Edges.size()), 0.5, {}};
    case 2: return {PointRef::Kind::Edge, below(s.Edges.size()), uniform(0.05, 0.95), {}};
    default: break;
    }
    const int32_t f = below(s.Faces.size());
    const FaceRecord& face = s.Faces[f];
    Point3D p;
    double total = 0;
    for (int32_t j = 0; j < face.Count; ++j) {
        const double w = uniform(0.05, 1);
        const Point3D& v = s.Vertices[face.Index[j]];
        p = {p.x + w * v.x, p.y + w * v.y, p.z + w * v.z};
        total += w;
    }
    return {PointRef::Kind::Face, f, 0, {p.x / total, p.y / total, p.z / total}};
}

// Whether the program makes a section through the three places (not all on one face or line).
bool cuts(const gxObject& solid, const TraceInput& in)
{
    gxObject probe = solid;
    probe.SetCanvas(nullptr, solid.CanvasWidth, solid.CanvasHeight);
    probe.ResetSection();
    for (const PointRef& p : in.points)
        probe.PickRef(p);
    return probe.SectionCount >= 3;
}

void registerTrace(const NamedEntry& entry, bool parallels)
{
    auto run = [=](benchmark::State& state) {
        BenchScene scene(entry.make(), 800, 600);
        gxObject& s = *scene.solid;
        s.VertexLabels = LabelsOf(entry.make());
        std::mt19937 rng(20261217);
        std::vector<TraceInput> cases;
        while (int(cases.size()) < Triples) {
            TraceInput in;
            in.vertexLabels = s.VertexLabels;
            in.parallels = parallels;
            for (PointRef& p : in.points)
                p = randomPlace(s, rng);
            if (cuts(s, in))
                cases.push_back(in);
        }
        std::vector<double> ms;
        for (auto _ : state) {
            ms.clear();
            for (const auto& c : cases) {
                const double start = threadMs();
                benchmark::DoNotOptimize(ConstructSection(s, c));
                ms.push_back(threadMs() - start);
            }
        }
        std::ranges::sort(ms);
        state.counters["p99_ms"] = ms[size_t(0.99 * (ms.size() - 1))];
        state.counters["worst_ms"] = ms.back();
        state.counters["median_ms"] = ms[ms.size() / 2];
        scene.canvas.release();
    };
    const std::string name = "Trace/" + entry.name + (parallels ? "/parallels" : "/noparallels");
    benchmark::RegisterBenchmark(name.c_str(), run)->Unit(benchmark::kMillisecond)->Iterations(1);
}

}

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, [] {
        for (const NamedEntry& e : allEntries())
            for (bool parallels : {true, false})
                registerTrace(e, parallels);
    });
}
