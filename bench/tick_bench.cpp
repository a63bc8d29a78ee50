// The auto-rotation tick (RotateAll + RedrawAll) with a filled section, smooth and stepped, on a
// full-HD and a 4K image, beside its floor: the cheapest honest way to show the same frame. The
// floor has one painter, removes the old picture with one fill of its box, and draws the lines in
// one drawLines call per pen; the section and the markers as they were painted.
#include "bench/scene.h"
#include "solid/solidlist.h"
#include <QLine>

namespace {

struct Batch {
    QPen pen;
    QBrush brush;
    std::vector<QLine> lines;     // drawn at once
    const Stroke* other = nullptr;  // or one ellipse or polygon
};

struct Frame {
    QRect box;
    std::vector<Batch> batches;
};

// The section first, then every line grouped by its pen, then the markers: the order the picture
// is painted in, with as few calls as the pens allow.
Frame batchFrame(const std::vector<Stroke>& strokes, const QRect& box)
{
    Frame frame{box, {}};
    std::vector<Batch> lines, markers;
    for (const Stroke& s : strokes) {
        if (s.kind != Stroke::Line) {
            (s.kind == Stroke::Polygon ? frame.batches : markers).push_back({s.pen, s.brush, {}, &s});
            continue;
        }
        auto same = std::find_if(lines.begin(), lines.end(), [&](const Batch& b) { return b.pen == s.pen; });
        if (same == lines.end())
            same = lines.insert(lines.end(), {s.pen, s.brush, {}, nullptr});
        same->lines.emplace_back(s.points[0], s.points[1]);
    }
    frame.batches.insert(frame.batches.end(), lines.begin(), lines.end());
    frame.batches.insert(frame.batches.end(), markers.begin(), markers.end());
    return frame;
}

void drawFrame(QPainter& painter, const Frame& frame)
{
    painter.fillRect(frame.box, Qt::white);
    for (const Batch& b : frame.batches) {
        painter.setPen(b.pen);
        painter.setBrush(b.brush);
        if (!b.other)
            painter.drawLines(b.lines.data(), int(b.lines.size()));
        else if (b.other->kind == Stroke::Ellipse)
            painter.drawEllipse(b.other->rect);
        else
            painter.drawPolygon(b.other->points, Qt::WindingFill);
    }
}

void tick()
{
    SolidList.RotateAll(3.0, 1.0, 5.0);
    SolidList.RedrawAll();
}

void registerTick(const NamedEntry& entry, QSize size, bool smooth)
{
    const std::string suffix = "/" + entry.name + "/" + std::to_string(size.width()) + "x" +
                               std::to_string(size.height()) + (smooth ? "/smooth" : "/stepped");
    auto setUp = [=](BenchScene& scene) {
        scene.pick();
        scene.solid->BuildSection();
        SolidList.Clear();
        SolidList.Add(scene.solid.get());
    };
    auto timed = [=](benchmark::State& state) {
        BenchScene scene(entry.make(), size.width(), size.height(), smooth);
        setUp(scene);
        for (auto _ : state)
            tick();
        scene.canvas.release();
    };
    auto floor = [=](benchmark::State& state) {
        BenchScene scene(entry.make(), size.width(), size.height(), smooth);
        setUp(scene);
        QRect box;
        const std::vector<Stroke> strokes = scene.record(tick, &box);
        const Frame frame = batchFrame(strokes, box);
        QPainter painter(&scene.image);
        painter.setRenderHint(QPainter::Antialiasing, smooth);
        for (auto _ : state)
            drawFrame(painter, frame);
    };
    benchmark::RegisterBenchmark(("Tick" + suffix).c_str(), timed)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("TickFloor" + suffix).c_str(), floor)->Unit(benchmark::kMicrosecond);
}

}

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, [] {
        for (const NamedEntry& e : allEntries())
            if (e.name == "Cube" || e.name == "Dodeca" || e.name == "Cylinder")
                for (QSize size : {QSize(1920, 1080), QSize(3840, 2160)})
                    for (bool smooth : {false, true})
                        registerTick(e, size, smooth);
    });
}
