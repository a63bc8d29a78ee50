// The auto-rotation tick (RotateAll + RedrawAll) on a full-HD image with a filled section, beside
// its floor: the very strokes of one tick replayed with bare QPainter calls on the same image.
#include "bench/scene.h"
#include "solid/solidlist.h"
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

void tick()
{
    SolidList.RotateAll(3.0, 1.0, 5.0);
    SolidList.RedrawAll();
}

void prepare(BenchScene& scene)
{
    scene.pick();
    scene.solid->BuildSection();
    SolidList.Clear();
    SolidList.Add(scene.solid.get());
}

void Tick(benchmark::State& state, const NamedEntry& entry)
{
    BenchScene scene(entry.make(), 1920, 1080);
    prepare(scene);
    for (auto _ : state)
        tick();
    scene.canvas.release();
}

void TickFloor(benchmark::State& state, const NamedEntry& entry)
{
    BenchScene scene(entry.make(), 1920, 1080);
    prepare(scene);
    const std::vector<Stroke> strokes = scene.record(tick);
    QPainter painter(&scene.image);
    for (auto _ : state)
        replayStrokes(painter, strokes);
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const NamedEntry& e : allEntries())
        if (e.name == "Cube" || e.name == "Dodeca" || e.name == "Cylinder") {
            benchmark::RegisterBenchmark(("Tick/" + e.name).c_str(), Tick, e)->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("TickFloor/" + e.name).c_str(), TickFloor, e)->Unit(benchmark::kMicrosecond);
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
