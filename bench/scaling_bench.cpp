// How the costs that depend on the solid's size grow: a geodesic sphere of 42, 162 and 642
// vertices, loaded, cut, described, labelled, hovered and snapped to. Each benchmark fits its
// times to the vertex count and names the closest order of growth ("BigO": N, NlgN, N^2, ...).
// Under callgrind (scripts/count-scaling-instructions.sh) only the timed loops are counted, after
// one run outside them that leaves fonts and caches as every later run finds them.
#include "bench/finemesh.h"
#include "bench/scene.h"
#include "measure/sectionfacts.h"
#include "construction/snapping.h"
#include "section/picking.h"
#include <QString>

namespace {

const FineMesh& meshOfLevel(int level)
{
    static std::map<int, FineMesh> meshes;
    auto [at, added] = meshes.try_emplace(level);
    if (added)
        at->second = MakeFineMesh(level);
    return at->second;
}

// The mesh on a full-HD picture, every vertex named, three points on faces spread over it.
struct MeshScene : BenchScene {
    explicit MeshScene(int level) : BenchScene(meshOfLevel(level).entry(), 1920, 1080)
    {
        for (int32_t v = 0; v < solid->VertexCount; ++v)
            solid->VertexLabels.push_back(QString("V%1").arg(v + 1));
        const int32_t faces[3] = {0, solid->FaceCount / 3, 2 * solid->FaceCount / 3};
        for (int32_t i = 0; i < 3; ++i) {
            const FaceRecord& f = solid->Faces[faces[i]];
            Point3D c;
            for (int32_t j = 0; j < f.Count; ++j) {
                const Point3D& v = solid->Vertices[f.Index[j]];
                c = {c.x + v.x / f.Count, c.y + v.y / f.Count, c.z + v.z / f.Count};
            }
            solid->PickedRefs[i] = {PointRef::Kind::Face, faces[i], 0, c};
            solid->PickedPoints[i] = c;
        }
        solid->PickedCount = 3;
    }
};

void measured(benchmark::State& state, int64_t n)
{
    state.SetComplexityN(n);
}

template <typename Action>
void timedLoop(benchmark::State& state, Action action)
{
    action();
    CALLGRIND_TOGGLE_COLLECT;
    for (auto _ : state)
        action();
    CALLGRIND_TOGGLE_COLLECT;
}

void Load(benchmark::State& state)
{
    const CatalogueEntry e = meshOfLevel(int(state.range(0))).entry();
    timedLoop(state, [&] { benchmark::DoNotOptimize(gxObject(e.VertexTable, e.VertexCount, e.FaceList, e.FaceCount)); });
    measured(state, e.VertexCount);
}

void Section(benchmark::State& state)
{
    MeshScene scene(int(state.range(0)));
    timedLoop(state, [&] { scene.solid->BuildSection(); });
    measured(state, scene.solid->VertexCount);
}

void Facts(benchmark::State& state)
{
    MeshScene scene(int(state.range(0)));
    scene.solid->BuildSection();
    timedLoop(state, [&] { benchmark::DoNotOptimize(FactsText(*scene.solid)); });
    measured(state, scene.solid->VertexCount);
}

// The whole picture with every vertex named: edges, markers, the labels laid out anew (fresh
// layers remember no places) and drawn.
void LabelledPicture(benchmark::State& state)
{
    MeshScene scene(int(state.range(0)));
    scene.solid->ShowLabels = true;
    const gxObject::PictureLayers fresh = scene.solid->Layers;
    timedLoop(state, [&] {
        scene.solid->Layers = fresh;
        scene.solid->PaintPicture();
    });
    scene.canvas.release();
    measured(state, scene.solid->VertexCount);
}

void Hover(benchmark::State& state)
{
    MeshScene scene(int(state.range(0)));
    timedLoop(state, [&] { benchmark::DoNotOptimize(FaceUnder(*scene.solid, 960, 540)); });
    measured(state, scene.solid->VertexCount);
}

void Snapping(benchmark::State& state)
{
    MeshScene scene(int(state.range(0)));
    timedLoop(state, [&] { benchmark::DoNotOptimize(PlaceAt(*scene.solid, 960, 540, true)); });
    measured(state, scene.solid->VertexCount);
}

}

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, [] {
        for (auto* b : {benchmark::RegisterBenchmark("Load", Load), benchmark::RegisterBenchmark("Section", Section),
                        benchmark::RegisterBenchmark("Facts", Facts),
                        benchmark::RegisterBenchmark("LabelledPicture", LabelledPicture),
                        benchmark::RegisterBenchmark("Hover", Hover),
                        benchmark::RegisterBenchmark("Snapping", Snapping)})
            b->DenseRange(1, 3)->Complexity()->Unit(benchmark::kMicrosecond);
    });
}
