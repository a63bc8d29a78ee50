#pragma once
// A catalogue solid set up as the main window loads it, on an image of its own, with the default
// look, a filled section brush and three picked points inside it.
#include "catalogue/catalogue.h"
#include "catalogue/revolution.h"
#include "construction/picturelayers.h"
#include "platform/displaylist.h"
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>
// Under callgrind with collection off at start, the benchmarks that toggle it count only their
// timed loops.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

struct NamedEntry {
    std::string name;
    std::function<CatalogueEntry()> make;
};

inline std::vector<NamedEntry> allEntries()
{
    auto fixed = [](const CatalogueEntry& e) { return [&e] { return e; }; };
    return {{"Prism3", fixed(Prism3Entry)}, {"Prism5", fixed(Prism5Entry)},
            {"Prism6", fixed(Prism6Entry)}, {"Piram4", fixed(Piram4Entry)},
            {"Penta", fixed(PentaEntry)}, {"Piram6", fixed(Piram6Entry)},
            {"UTetra", fixed(UTetraEntry)}, {"UPiram4", fixed(UPiram4Entry)},
            {"UPenta", fixed(UPentaEntry)}, {"UPiram6", fixed(UPiram6Entry)},
            {"Cube", fixed(CubeEntry)}, {"Tetra", fixed(TetraEntry)}, {"Okta", fixed(OktaEntry)},
            {"Icosa", fixed(IcosaEntry)}, {"Dodeca", fixed(DodecaEntry)}, {"Cone", ConeEntry},
            {"Cylinder", CylinderEntry}, {"TruncatedCone", TruncatedConeEntry}};
}

struct BenchScene {
    QImage image;
    TCanvas canvas{&image};
    std::unique_ptr<gxObject> solid;

    BenchScene(const CatalogueEntry& e, int width, int height, bool smooth = false)
        : image(width, height, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        canvas.setSmooth(smooth);
        solid = std::make_unique<gxObject>(e.VertexTable, e.VertexCount, e.FaceList, e.FaceCount);
        AttachPictureLayers(*solid);
        solid->SetCanvas(&canvas, width, height);
        solid->SetFit(double(width) / (height / 6), 6.0);
        solid->SetKind(e.Kind);
        solid->SetCamera(4.0, e.EyeDistance);
        solid->SetVisiblePen(psSolid, clBlack, 2);
        solid->SetHiddenPen(psDot, clGray, 1);
        solid->SetSectionBrush(bsSolid, 16744576);
        solid->SetPointStyle(clRed, 1, 3);
        solid->SetScale(e.Scale, e.Scale, e.Scale);
        solid->Rotate(20, 30, 0);
        solid->Redraw();
    }

    // Three points around the centre, on three different faces as far as BuildSection knows.
    void pick()
    {
        const Point3D points[3] = {{0.3, 0.1, 0.0}, {-0.2, 0.2, 0.3}, {0.0, -0.1, -0.3}};
        for (int32_t i = 0; i < 3; ++i)
            solid->PickedRefs[i] = {PointRef::Kind::Face, i, 0, points[i]};
        solid->PickedCount = 3;
    }

    // Records the strokes that action paints into strokes, so that a floor can draw them with bare
    // QPainter calls.
    void record(TDisplayList& strokes, const std::function<void()>& action)
    {
        strokes.setSize(image.size());
        canvas.setDevice(&strokes);
        action();
        canvas.setDevice(&image);
    }
};

// Registers two benchmarks for a solid: "<name>/<solid>" times action as the program runs it, and
// "<name>Floor/<solid>" draws the strokes that one action paints with bare QPainter calls on the
// same image. prepare runs once on each fresh scene first.
inline void RegisterWithFloor(const std::string& name, const NamedEntry& entry, QSize size,
                              std::function<void(BenchScene&)> prepare,
                              std::function<void(BenchScene&)> action)
{
    auto timed = [=](benchmark::State& state) {
        BenchScene scene(entry.make(), size.width(), size.height());
        prepare(scene);
        for (auto _ : state)
            action(scene);
        scene.canvas.release();
    };
    auto floor = [=](benchmark::State& state) {
        BenchScene scene(entry.make(), size.width(), size.height());
        prepare(scene);
        TDisplayList strokes;
        scene.record(strokes, [&] { action(scene); });
        QPainter painter(&scene.image);
        for (auto _ : state)
            strokes.replay(painter);
    };
    benchmark::RegisterBenchmark((name + "/" + entry.name).c_str(), timed)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((name + "Floor/" + entry.name).c_str(), floor)->Unit(benchmark::kMicrosecond);
}

// Paints offscreen: no display is needed.
inline int RunBenchmarks(int argc, char** argv, const std::function<void()>& registerAll)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
