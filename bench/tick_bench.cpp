// The auto-rotation tick (RotateAll + RedrawAll) on a full-HD image with a filled section, beside
// its floor: the very strokes of one tick drawn with bare QPainter calls on the same image.
#include "bench/scene.h"
#include "solid/solidlist.h"

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, [] {
        auto withSection = [](BenchScene& scene) {
            scene.pick();
            scene.solid->BuildSection();
            SolidList.Clear();
            SolidList.Add(scene.solid.get());
        };
        auto tick = [](BenchScene&) {
            SolidList.RotateAll(3.0, 1.0, 5.0);
            SolidList.RedrawAll();
        };
        for (const NamedEntry& e : allEntries())
            if (e.name == "Cube" || e.name == "Dodeca" || e.name == "Cylinder")
                RegisterWithFloor("Tick", e, {1920, 1080}, withSection, tick);
    });
}
