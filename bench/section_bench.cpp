// BuildSection on every catalogue solid, beside its floor: the strokes that the construction paints
// (section, edges, markers), replayed with bare QPainter calls on the same image.
#include "bench/scene.h"
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

void Section(benchmark::State& state, const NamedEntry& entry)
{
    BenchScene scene(entry.make(), 800, 600);
    for (auto _ : state) {
        scene.pick();
        scene.solid->BuildSection();
    }
    scene.canvas.release();
}

void SectionFloor(benchmark::State& state, const NamedEntry& entry)
{
    BenchScene scene(entry.make(), 800, 600);
    const std::vector<Stroke> strokes = scene.record([&] {
        scene.pick();
        scene.solid->BuildSection();
    });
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
    for (const NamedEntry& e : allEntries()) {
        benchmark::RegisterBenchmark(("Section/" + e.name).c_str(), Section, e)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("SectionFloor/" + e.name).c_str(), SectionFloor, e)->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
