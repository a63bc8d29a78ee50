// The auto-rotation tick (RotateAll + RedrawAll) with a filled section and the vertex names on, as
// the program shows a solid by default, smooth and stepped, on a full-HD and a 4K image, beside
// its floor. One iteration is the spin's first Frames ticks from the same pose. The program lays
// the names out at most every 100 ms while a spin goes on, every fourth tick of 25 ms; the ticks
// here follow each other far faster, so the names' clock is made to go 25 ms a tick. The floor replays
// those very frames, recorded once: per frame one fill of the box the frame before painted, then
// its strokes and names with the pens, batches and hints they were painted with, and nothing else
// (no turning, projecting, clipping or label placing). Counter tick: the time of one tick.
// The cone is cut in an ellipse, drawn as its true curve; TickPolygonSection draws the same
// section as the polygon the drawn facets cut, as it was drawn before, for the true curve's cost
// to be read against it.
// Under callgrind (scripts/count-tick-instructions.sh) only the timed loops are counted, so that
// the tick and its floor can be compared by instructions, whatever else loads the machine.
#include "bench/scene.h"
#include "names/labels.h"
#include "platform/displaylist.h"
#include "solid/clipping.h"
#include "solid/picturegroups.h"
#include "solid/solidlist.h"

namespace {

constexpr int Frames = 60;
constexpr long long TickMs = 25;

// The time the names' layout goes by: a tick's length further at every tick.
long long now = 0;

// The spin's frames from the solid's pose.
void spin(const std::function<void(int)>& frameDone)
{
    for (int i = 0; i < Frames; ++i) {
        now += TickMs;
        SolidList.RotateAll(3.0, 1.0, 5.0);
        SolidList.RedrawAll();
        frameDone(i);
    }
}

void perTick(benchmark::State& state)
{
    state.counters["tick"] =
        benchmark::Counter(double(state.iterations()) * Frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The polygon the drawn facets cut, filled as a polyhedron's section is.
void paintPolygonSection(const gxObject& s, TCanvas& canvas)
{
    canvas.setPart(SectionGroup);
    canvas.Brush.setColor(s.SectionColor);
    canvas.Brush.setStyle(s.SectionStyle);
    canvas.Pen.setWidth(1);
    canvas.Pen.setStyle(psSolid);
    canvas.Pen.setColor(clGray);
    std::vector<QPoint> points;
    for (const Point3D& p : ClipPolygonToNear({s.SectionPolygon.begin(), s.SectionPolygon.begin() + s.SectionCount},
                                              NearPlaneZ(s.EyeDist, s.ScreenDist))) {
        double x = p.x, y = p.y;
        s.Project(x, y, p.z);
        points.emplace_back(toPixel(x), toPixel(y));
    }
    canvas.Polygon(points.data(), int(points.size()) - 1);
}

// Three places on the cone's generators whose plane cuts every generator: an ellipse.
void pickEllipse(gxObject& cone)
{
    const double turns[3] = {0, 1.0 / 3, 2.0 / 3}, heights[3] = {0.25, 0.4, 0.3};
    for (int32_t i = 0; i < 3; ++i)
        cone.PickedRefs[i] = {PointRef::Kind::Side, 0, turns[i], {}, heights[i]};
    cone.PickedCount = 3;
}

void registerTick(const NamedEntry& entry, QSize size, bool smooth, bool polygonSection = false)
{
    const std::string suffix = "/" + entry.name + "/" + std::to_string(size.width()) + "x" +
                               std::to_string(size.height()) + (smooth ? "/smooth" : "/stepped");
    auto setUp = [=](BenchScene& scene) {
        AttachPictureLayers(*scene.solid, [] { return now; });
        scene.solid->VertexLabels = LabelsOf(entry.make());
        scene.solid->ShowLabels = true;
        if (entry.name == "Cone")
            pickEllipse(*scene.solid);
        else
            scene.pick();
        scene.solid->BuildSection();
        if (polygonSection) {
            scene.solid->SectionHidden = true;
            scene.solid->Overlay = [s = scene.solid.get()](TCanvas& canvas) { paintPolygonSection(*s, canvas); };
        }
        SolidList.Clear();
        SolidList.Add(scene.solid.get());
    };
    auto timed = [=](benchmark::State& state) {
        BenchScene scene(entry.make(), size.width(), size.height(), smooth);
        setUp(scene);
        const gxObject start = *scene.solid;
        CALLGRIND_TOGGLE_COLLECT;
        for (auto _ : state) {
            *scene.solid = start;
            spin([](int) {});
        }
        CALLGRIND_TOGGLE_COLLECT;
        scene.canvas.release();
        perTick(state);
    };
    auto floor = [=](benchmark::State& state) {
        BenchScene scene(entry.make(), size.width(), size.height(), smooth);
        setUp(scene);
        std::vector<TDisplayList> frames(Frames);
        std::vector<QRect> boxes(Frames);
        frames[0].setSize(size);
        scene.canvas.setDevice(&frames[0]);
        spin([&](int i) {
            boxes[i] = scene.canvas.painted();
            if (i + 1 < Frames) {
                frames[i + 1].setSize(size);
                scene.canvas.setDevice(&frames[i + 1]);
            }
        });
        scene.canvas.setDevice(&scene.image);
        QPainter painter(&scene.image);
        CALLGRIND_TOGGLE_COLLECT;
        for (auto _ : state)
            for (int i = 0; i < Frames; ++i) {
                painter.fillRect(boxes[(i + Frames - 1) % Frames], Qt::white);
                frames[i].replay(painter);
            }
        CALLGRIND_TOGGLE_COLLECT;
        perTick(state);
    };
    if (polygonSection) {
        benchmark::RegisterBenchmark(("TickPolygonSection" + suffix).c_str(), timed)->Unit(benchmark::kMillisecond);
        return;
    }
    benchmark::RegisterBenchmark(("Tick" + suffix).c_str(), timed)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("TickFloor" + suffix).c_str(), floor)->Unit(benchmark::kMillisecond);
}

}

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, [] {
        for (const NamedEntry& e : allEntries())
            if (e.name == "Cube" || e.name == "Dodeca" || e.name == "Cylinder" || e.name == "Cone")
                for (QSize size : {QSize(1920, 1080), QSize(3840, 2160)})
                    for (bool smooth : {false, true}) {
                        registerTick(e, size, smooth);
                        if (e.name == "Cone")
                            registerTick(e, size, smooth, true);
                    }
    });
}
