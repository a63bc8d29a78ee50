// BuildSection on every catalogue solid, beside its floor: the strokes that the construction paints
// (section, edges, markers) drawn with bare QPainter calls on the same image.
#include "bench/scene.h"

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, [] {
        auto build = [](BenchScene& scene) {
            scene.pick();
            scene.solid->BuildSection();
        };
        for (const NamedEntry& e : allEntries())
            RegisterWithFloor("Section", e, {800, 600}, [](BenchScene&) {}, build);
    });
}
