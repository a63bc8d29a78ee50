// The construction by traces on every catalogue solid and on solids of extreme sizes, with
// parallels and without: 200 triples of places per solid (vertices, midpoints, points of edges and
// of faces), each construction timed on its own, and the one slow triple found by hand. A teacher
// waits for the slowest, so the figures are the 99th percentile and the worst case per solid, as
// counters p99_ms and worst_ms; the benchmark's own time is the whole set.
#include "bench/scene.h"
#include "catalogue/sizedsolids.h"
#include "names/labels.h"
#include "trace/trace.h"
#include "tests/randomplaces.h"
#include <algorithm>
#include <ctime>

namespace {

constexpr int Triples = 200;

double threadMs()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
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

// Each construction timed on its own, in every iteration.
void timeEach(benchmark::State& state, const gxObject& s, const std::vector<TraceInput>& cases)
{
    std::vector<double> ms;
    for (auto _ : state) {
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
}

void registerTrace(const NamedEntry& entry, bool parallels)
{
    auto run = [=](benchmark::State& state) {
        BenchScene scene(entry.make(), 800, 600);
        gxObject& s = *scene.solid;
        s.VertexLabels = LabelsOf(entry.make());
        RandomPoints random(20261217);
        std::vector<TraceInput> cases;
        while (int(cases.size()) < Triples) {
            TraceInput in;
            in.vertexLabels = s.VertexLabels;
            in.parallels = parallels;
            for (PointRef& p : in.points)
                p = random.place(s, random.below(4));
            if (cuts(s, in))
                cases.push_back(in);
        }
        timeEach(state, s, cases);
        scene.canvas.release();
    };
    const std::string name = "Trace/" + entry.name + (parallels ? "/parallels" : "/noparallels");
    benchmark::RegisterBenchmark(name.c_str(), run)->Unit(benchmark::kMillisecond)->Iterations(1);
}

// Solids of given sizes at the ends of what the New solid dialog takes: very tall, very flat,
// many-sided.
std::vector<NamedEntry> sizedEntries()
{
    using K = SizedKind;
    const SolidSizes sizes[] = {
        {K::Cylinder, {0.32, 3.08}}, {K::Cylinder, {5, 0.2}}, {K::Cone, {0.2, 5}},
        {K::ConeFrustum, {5, 0.2, 0.3}}, {K::Cuboid, {0.2, 5, 5}}, {K::Prism, {12, 0.2, 5}},
        {K::Pyramid, {12, 5, 0.2}}, {K::Frustum, {12, 5, 4.8, 0.2}},
    };
    std::vector<NamedEntry> entries;
    for (const SolidSizes& s : sizes)
        entries.push_back({SizesText(s).toStdString(), [s] { return SizedEntry(s); }});
    return entries;
}

// The slowest triple once found by hand: points on faces 26 and 2 of the cylinder and the
// midpoint of edge 97, which took 110 ms.
void registerSlowCylinderCase()
{
    benchmark::RegisterBenchmark("Trace/Cylinder/slow-triple", [](benchmark::State& state) {
        BenchScene scene(CylinderEntry(), 800, 600);
        std::vector<TraceInput> cases;
        for (const bool parallels : {true, false}) {
            TraceInput in;
            in.points = {PointRef{PointRef::Kind::Face, 26, 0, {-1.595, -0.140, 0.829}},
                         PointRef{PointRef::Kind::Edge, 97, 0.5, {}},
                         PointRef{PointRef::Kind::Face, 2, 0, {1.485, 0.293, -0.970}}};
            in.parallels = parallels;
            cases.push_back(in);
        }
        timeEach(state, *scene.solid, cases);
        scene.canvas.release();
    })->Unit(benchmark::kMillisecond)->Iterations(5);
}

}

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, [] {
        std::vector<NamedEntry> entries = allEntries();
        std::ranges::copy(sizedEntries(), std::back_inserter(entries));
        for (const NamedEntry& e : entries)
            for (bool parallels : {true, false})
                registerTrace(e, parallels);
        registerSlowCylinderCase();
    });
}
