// A worksheet of twelve problems on the classroom's solids, made and drawn as --worksheet makes it
// (the choice of problems, both figures of each, the tasks, steps and facts, the PDF), beside its
// floor: one figure exported as --export writes a PDF. The counter s_per_figure is the sheet's time
// for each of its figures (two per problem); its ratio to ExportFloor's time is the goal's figure.
#include "lesson/picture.h"
#include "worksheet/worksheetpdf.h"
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

const WorksheetRequest Sheet{12, DefaultWorksheetSolids(), 1};

void worksheet(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(WorksheetPdf(Sheet, MakeWorksheet(Sheet), {}));
    state.counters["s_per_figure"] =
        benchmark::Counter(2.0 * Sheet.Count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// What --export one.pdf does for the sheet's first problem: the solid set up from its scene, its
// picture painted into a PDF.
void exportFloor(benchmark::State& state)
{
    const Lesson scene = MakeWorksheet({1, Sheet.Solids, Sheet.Seed})[0].Scene;
    PictureOptions options;
    options.WholeArea = true;
    options.Smooth = true;
    for (auto _ : state) {
        const auto solid = BuildLessonSolid(scene, DefaultDrawingPreferences, nullptr, 600, 600);
        solid->ShowLabels = true;
        benchmark::DoNotOptimize(PdfPicture(*solid, {600, 600}, options));
    }
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::RegisterBenchmark("Worksheet/12", worksheet)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ExportFloor/OneFigure", exportFloor)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
