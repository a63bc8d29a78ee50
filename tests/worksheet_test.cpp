// Worksheets: the choice of problems, their tasks in words, the command line and the PDF.
#include "construction/pointentry.h"
#include "trace/trace.h"
#include "worksheet/examquestion.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheetpdf.h"
#include "worksheet/worksheettask.h"
#include "section/vector3.h"
#include "catalogue/revolution.h"
#include "app/statusbar.h"
#include "tests/programrun.h"
#include "tests/solidscene.h"
#include "tests/windowfixture.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QFile>
#include <QImage>
#include <QPaintEngine>
#include <QTextItem>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <numbers>
#include <set>

namespace {

std::unique_ptr<gxObject> solidOf(const Lesson& lesson)
{
    return BuildLessonSolid(lesson, DefaultDrawingPreferences, nullptr, 400, 400);
}

// Checks for each request that the sheet has the asked number of problems and that a second call
// gives the same scenes. Each problem must use a listed solid and have three vertices or edge
// fractions. No two points may share an edge, and no edge point may touch a given vertex. The
// construction must finish with the recorded number of sides, and no section may repeat. The sheet
// must mix shapes and mix problems with and without auxiliary points, and another seed must change
// it.
TEST(Worksheet, TheSameSeedGivesTheSameValidProblemsWithSpreadSides)
{
    // Each request is a count, a set of solid names and a seed: the default set under two seeds,
    // the cube alone, and a mix of three solids.
    const WorksheetRequest requests[] = {
        {12, DefaultWorksheetSolids(), 1},
        {12, DefaultWorksheetSolids(), 20261217},
        {8, {"cube"}, 5},
        {6, {"pyramid3", "truncatedpyramid6", "octahedron"}, 99},
    };
    for (const WorksheetRequest& request : requests) {
        SCOPED_TRACE(request.Seed);
        const std::vector<WorksheetProblem> problems = MakeWorksheet(request);
        ASSERT_EQ(int(problems.size()), request.Count);
        // A second, independent call with the same request; the scenes are compared index by
        // index, so the order of problems must also be reproducible.
        const std::vector<WorksheetProblem> again = MakeWorksheet(request);
        std::set<int> sides;
        std::set<bool> auxiliary;
        std::set<std::vector<double>> planes;
        for (size_t k = 0; k < problems.size(); ++k) {
            const WorksheetProblem& p = problems[k];
            EXPECT_TRUE(p.Scene == again[k].Scene) << "problem " << k + 1;
            EXPECT_TRUE(request.Solids.contains(p.Scene.Solid));
            ASSERT_EQ(p.Scene.Points.size(), 3u);
            // An edge point may sit only at a half, a third, two thirds, a quarter or three
            // quarters of its edge, matched within 1e-12.
            for (const PointRef& point : p.Scene.Points)
                EXPECT_TRUE(point.kind == PointRef::Kind::Vertex ||
                            (point.kind == PointRef::Kind::Edge &&
                             std::ranges::any_of(std::array{1 / 2.0, 1 / 3.0, 2 / 3.0, 1 / 4.0, 3 / 4.0},
                                                 [&](double t) { return std::abs(point.t - t) < 1e-12; })))
                    << point.t;
            // The solid is rebuilt from the scene alone, so its section count must agree with the
            // side count the generator stored.
            const std::unique_ptr<gxObject> solid = solidOf(p.Scene);
            EXPECT_EQ(solid->SectionCount, p.Sides);
            // The three unordered pairs of the three given points.
            for (const auto& [a, b] : {std::pair{0, 1}, {0, 2}, {1, 2}}) {
                const PointRef &first = p.Scene.Points[a], &second = p.Scene.Points[b];
                if (first.kind == PointRef::Kind::Edge && second.kind == PointRef::Kind::Edge) {
                    EXPECT_NE(first.index, second.index) << "problem " << k + 1 << ": two points on one edge";
                }
                // Both orders are tried, so the rule holds whichever of the pair is the edge
                // point.
                for (const auto& [edgePoint, vertex] : {std::pair{first, second}, {second, first}}) {
                    if (edgePoint.kind == PointRef::Kind::Edge && vertex.kind == PointRef::Kind::Vertex) {
                        // Neither end of the edge point's edge may be the given vertex.
                        EXPECT_TRUE(solid->Edges[edgePoint.index].Vertex1 != vertex.index &&
                                    solid->Edges[edgePoint.index].Vertex2 != vertex.index)
                            << "problem " << k + 1 << ": a point on an edge from a given vertex";
                    }
                }
            }
            // The section is traced again from the points picked on the rebuilt solid,
            // independently of the generator.
            const TraceConstruction construction = ConstructSection(*solid, PickedInput(*solid));
            EXPECT_TRUE(construction.complete) << "problem " << k + 1;
            EXPECT_EQ(int(construction.polygon.size()), p.Sides);
            sides.insert(p.Sides);
            auxiliary.insert(p.Auxiliary);
            // The corners are flattened to x, y, z in the solid's order; the set's insert returns
            // false on an exact repeat, which flags a section met twice.
            std::vector<double> corners;
            for (int32_t c = 0; c < solid->SectionCount; ++c)
                corners.insert(corners.end(), {solid->SectionPoints[c].x, solid->SectionPoints[c].y,
                                               solid->SectionPoints[c].z});
            EXPECT_TRUE(planes.insert(corners).second) << "problem " << k + 1 << " repeats a section";
        }
        // For the 8-cube and 6-solid requests min(3, count) is 3, so at least three side counts
        // must appear on every sheet tried here.
        EXPECT_GE(sides.size(), std::min<size_t>(3, problems.size())) << "the sheet runs through several shapes";
        // Two distinct values means both true and false occur among the problems.
        EXPECT_EQ(auxiliary.size(), 2u) << "some problems need auxiliary points, some do not";
    }
    // The first request is run again with only the seed changed from 1 to 2.
    WorksheetRequest other = requests[0];
    other.Seed = 2;
    const auto first = MakeWorksheet(requests[0]), second = MakeWorksheet(other);
    // The comparator looks at scenes only, so some problem must differ in its scene for the sheets
    // to count as different.
    EXPECT_FALSE(std::ranges::equal(first, second, [](const auto& a, const auto& b) { return a.Scene == b.Scene; }));
}

// On round solids the problems are the sections a class builds by generators and circles, their
// tasks and steps naming no drawn vertex.
TEST(Worksheet, RoundSolidsGetSectionsBuiltByGeneratorsAndCircles)
{
    // Nine problems spread over the three round solids, seed 3.
    const WorksheetRequest request{9, {"cone", "cylinder", "truncatedcone"}, 3};
    const std::vector<WorksheetProblem> problems = MakeWorksheet(request);
    ASSERT_EQ(problems.size(), 9u);
    std::set<int> corners;
    for (size_t k = 0; k < problems.size(); ++k) {
        SCOPED_TRACE("problem " + std::to_string(k + 1));
        const WorksheetProblem& p = problems[k];
        const std::unique_ptr<gxObject> solid = solidOf(p.Scene);
        const TraceConstruction construction = ConstructSection(*solid, PickedInput(*solid));
        EXPECT_TRUE(construction.complete);
        const QString steps = StepsText(construction), task = ProblemTask(*solid, p.Scene.Solid);
        // Neither the steps nor the task text may contain a '#'.
        EXPECT_FALSE(steps.contains('#')) << steps.toStdString();
        EXPECT_FALSE(task.contains('#')) << task.toStdString();
        // A circle is stored with 0 sides, yet its construction polygon holds one point: the round
        // construction sets it to the single point K on the circle.
        const int expected = p.Sides == 0 ? 1 : p.Sides;
        EXPECT_EQ(int(construction.polygon.size()), expected) << steps.toStdString();
        // The figure's word follows the sides: 0 gives circle and 3 gives triangle. A 4-sided
        // section is a rectangle on the cylinder and a trapezoid otherwise, so a truncated cone
        // with 4 sides must say trapezoid, as the round construction's last step does.
        EXPECT_TRUE(steps.contains(p.Sides == 0 ? "circle" : p.Sides == 3 ? "triangle" : p.Scene.Solid == "cylinder" ? "rectangle" : "trapezoid"))
            << steps.toStdString();
        corners.insert(p.Sides);
    }
    // Three distinct side counts, 0, 3 and 4, must appear among the nine.
    EXPECT_GE(corners.size(), 3u) << "circles, triangles and quadrilaterals";
    ReleaseGeneratedBuffers();
}

// A request that returns instead of throwing WorksheetError is a failure; a thrown error must
// carry its reason in its message.
TEST(Worksheet, ABadRequestIsRefusedWithItsReason)
{
    // Counts of 0 and 101 fall just outside 1 to 100; an empty set and an unknown name are refused
    // too.
    const std::pair<WorksheetRequest, const char*> cases[] = {
        {{0, {"cube"}, 1}, "1 to 100 problems"},
        {{101, {"cube"}, 1}, "1 to 100 problems"},
        {{3, {}, 1}, "at least one solid"},
        {{3, {"cube", "hypercube"}, 1}, "unknown solid 'hypercube'"},
    };
    for (const auto& [request, why] : cases) {
        try {
            MakeWorksheet(request);
            ADD_FAILURE() << why;
        } catch (const WorksheetError& e) {
            EXPECT_TRUE(QString(e.what()).contains(why)) << e.what();
        }
    }
}

TEST(Worksheet, TheTaskNamesVerticesMidpointsAndRatiosAsThePictureDoes)
{
    struct Case {
        const CatalogueEntry& Entry;
        const char* Name;
        QStringList Points;
        QString Task;
    };
    // Each point is a vertex name, "mid:" with an edge, or an edge with a ratio from its first
    // end. The task prints digits as subscripts and names non-vertex points P, Q, R in the order
    // given. For example "BB1 1:3" as the second point becomes Q with BQ : QB₁ = 1 : 3.
    const Case cases[] = {
        {CubeEntry, "cube", {"mid:AA1", "BB1 1:3", "mid:CD"},
         "Construct the section of the cube ABCDA₁B₁C₁D₁ by the plane through P, Q and R, where P is the midpoint "
         "of AA₁, Q lies on BB₁ with BQ : QB₁ = 1 : 3 and R is the midpoint of CD."},
        {CubeEntry, "cube", {"A", "C", "C1"}, "Construct the section of the cube ABCDA₁B₁C₁D₁ by the plane through A, C and C₁."},
        {CubeEntry, "cube", {"D1", "mid:AB", "B1C1 2:1"},
         "Construct the section of the cube ABCDA₁B₁C₁D₁ by the plane through D₁, P and Q, where P is the midpoint of "
         "AB and Q lies on B₁C₁ with B₁Q : QC₁ = 2 : 1."},
        {Piram4Entry, "pyramid4", {"A", "B", "mid:CS"},
         "Construct the section of the quadrilateral pyramid SABCD by the plane through A, B and P, where P is the "
         "midpoint of CS."},
        {Prism3Entry, "prism3", {"AA1 1:2", "B", "C1"},
         "Construct the section of the triangular prism ABCA₁B₁C₁ by the plane through P, B and C₁, where P lies on "
         "AA₁ with AP : PA₁ = 1 : 2."},
    };
    for (const Case& c : cases) {
        // The points are parsed against this solid and its name, then picked; the task is read off
        // the solid with all three picked.
        Scene scene(c.Entry);
        for (const QString& point : c.Points)
            scene.Solid->PickRef(ParsePointEntry(point, {*scene.Solid, c.Name}));
        ASSERT_EQ(scene.Solid->PickedCount, 3);
        EXPECT_EQ(ProblemTask(*scene.Solid, c.Name), c.Task);
    }
}

// A device that draws nothing and keeps where each text of a figure went, in the page's pixels.
class TextBoxes : public QPaintDevice {
public:
    // One drawn text and its box, mapped to the page's pixels.
    struct Text {
        QString text;
        QRectF box;
        // Whether all of it is within the painter's clip, which would cut off what lies beyond.
        bool whole = true;
    };
    // Filled by the engine in drawing order, one entry per text item.
    std::vector<Text> texts;

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    // A fixed 2000 by 2000 page at 96 dots per inch, 32 bits deep, so fonts are measured at that
    // resolution; every other metric answers 1.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: case PdmHeight: return 2000;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        default: return 1;
        }
    }

private:
    // An engine that claims all features, so the painter hands it text items rather than emulating
    // them. Only text is recorded; pixmaps, polygons and paths are dropped.
    class Engine : public QPaintEngine {
    public:
        explicit Engine(std::vector<Text>& texts) : QPaintEngine(AllFeatures), texts_(texts) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            // The glyphs' tight box, measured with this device's metrics and moved to the baseline
            // point, still in the painter's own coordinates.
            const QRectF box = QFontMetricsF(item.font(), paintDevice()).tightBoundingRect(item.text()).translated(p);
            // The clip's bounding rectangle is in those same coordinates, so the box is compared
            // before it is transformed.
            const bool whole = !painter()->hasClipping() || painter()->clipBoundingRect().contains(box);
            // The combined transform maps the box to device pixels, the coordinates the test
            // compares against the figure's size.
            texts_.push_back({item.text(), painter()->combinedTransform().mapRect(box), whole});
        }

    private:
        std::vector<Text>& texts_;
    };
    // Mutable because paintEngine is const. It is declared after texts, so it binds to an already
    // constructed vector.
    mutable Engine engine_{texts};
};

// The least angle between the plane of the polygon and a line from the eye to its centre, in degrees.
double degreesFromEdgeOn(const gxObject& solid, const std::vector<Point3D>& polygon)
{
    // The centre is the plain average of the corners.
    Point3D centre;
    for (const Point3D& p : polygon)
        centre = centre + p;
    centre = (1.0 / double(polygon.size())) * centre;
    // The corners may come in any order: the normal of the largest triangle of them.
    Point3D normal;
    // Every pair of corners is crossed relative to the first; the longest cross product avoids a
    // near-collinear triple giving an unstable normal.
    for (const Point3D& a : polygon)
        for (const Point3D& b : polygon)
            if (const Point3D n = Cross(a - polygon[0], b - polygon[0]); Length(n) > Length(normal))
                normal = n;
    // The line of sight runs from the eye at (0, 0, EyeDist) to the centre.
    const Point3D sight = centre - Point3D{0, 0, solid.EyeDist};
    // The absolute cosine between the normal and the sight is the sine of the angle between the
    // sight and the plane. A normal along the sight gives asin(1), 90 degrees, face-on; a normal
    // across it gives 0, edge-on.
    return std::asin(std::abs(Dot(normal, sight)) / Length(normal) / Length(sight)) * 180 / std::numbers::pi;
}

// The faces that hold a point of the surface: those whose plane it lies in.
std::vector<std::vector<Point3D>> facesHolding(const gxObject& solid, const Point3D& p)
{
    std::vector<std::vector<Point3D>> faces;
    // Each face's corners are read through its vertex indices, and its normal is taken from its
    // first three corners.
    for (const FaceRecord& face : solid.Faces) {
        std::vector<Point3D> corners;
        for (int32_t i = 0; i < face.Count; ++i)
            corners.push_back(solid.Vertices[face.Index[i]]);
        const Point3D n = Cross(corners[1] - corners[0], corners[2] - corners[0]);
        // The distance from the face's plane is |n·(p − c₀)| / |n|, compared against 1e-9 as n·(p
        // − c₀) < 1e-9 |n|. A point on an edge is held by both faces meeting there.
        if (std::abs(Dot(n, p - corners[0])) < 1e-9 * Length(n))
            faces.push_back(corners);
    }
    return faces;
}

// A sheet as a teacher hands it out, checked from its figures' own coordinates: no given point on
// or within a marker's width of another named point; every face that holds a given point, and
// the section, seen at 25 degrees or more from edge-on; the key's solid as large as the
// problem's; every name printed whole within its figure, beside its point.
TEST(WorksheetFigures, PointsApartFacesOpenKeyAsLargeNamesBesideTheirPoints)
{
    // Five seeds of 30 problems each, over the default solids.
    for (const uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        const std::vector<WorksheetProblem> problems = MakeWorksheet({30, DefaultWorksheetSolids(), seed});
        for (size_t k = 0; k < problems.size(); ++k) {
            SCOPED_TRACE(QString("seed %1, problem %2, %3").arg(seed).arg(k + 1).arg(problems[k].Scene.Solid).toStdString());
            const SheetFigures figures(problems[k], {}, ProblemFigureBox());
            const gxObject& solid = figures.problem.solid();
            // Every face whose plane holds a given point must be turned at least 25 degrees from
            // edge-on.
            for (int32_t i = 0; i < solid.PickedCount; ++i)
                for (const std::vector<Point3D>& face : facesHolding(solid, solid.PickedPoints[i]))
                    EXPECT_GE(degreesFromEdgeOn(solid, face), 25) << "a face of given point " << i + 1;
            EXPECT_GE(degreesFromEdgeOn(solid, {solid.SectionPoints.begin(), solid.SectionPoints.begin() + solid.SectionCount}), 25)
                << "the section";
            // The key's scale must equal the problem's to within one part in a million.
            EXPECT_NEAR(figures.key.scale() / figures.problem.scale(), 1, 1e-6) << "the key's solid as large";
            for (const SheetFigure* figure : {&figures.problem, &figures.key}) {
                const char* which = figure == &figures.problem ? "problem" : "key";
                const std::vector<FigureName> names = figure->names();
                // Only given names are checked against others; a name is not compared with itself
                // or with another copy of its own text.
                for (const FigureName& given : names)
                    for (const FigureName& other : names)
                        if (given.given && other.text != given.text) {
                            EXPECT_GE(QLineF(given.at, other.at).length(), figure->markerWidth())
                                << which << ": " << given.text.toStdString() << " on " << other.text.toStdString();
                        }
                // The figure's picture is replayed into the recording device, so the check uses
                // what was really drawn.
                TextBoxes drawn;
                QPainter painter(&drawn);
                painter.drawPicture(0, 0, figure->picture());
                painter.end();
                // The figure occupies the box from the origin to its size, in the same pixels the
                // recorder maps to.
                const QRectF box(QPointF(0, 0), figure->size());
                for (const FigureName& name : names) {
                    // The first drawn text equal to the name is taken; a name drawn twice is
                    // checked only at its first place.
                    const auto text = std::ranges::find(drawn.texts, name.text, &TextBoxes::Text::text);
                    if (text == drawn.texts.end()) {
                        ADD_FAILURE() << which << ": " << name.text.toStdString() << " is not named";
                        continue;
                    }
                    EXPECT_TRUE(text->whole && box.contains(text->box)) << which << ": " << name.text.toStdString() << " cut off";
                    // Beside: no further from its point, or from the marker there, than its own height.
                    const double reach = text->box.height() + figure->markerWidth();
                    const QRectF near = text->box.adjusted(-reach, -reach, reach, reach);
                    EXPECT_TRUE(near.contains(name.at)) << which << ": " << name.text.toStdString() << " far from its point";
                }
            }
        }
    }
}

class WorksheetCommand : public ::testing::Test {
protected:
    using Result = ProgramResult;

    // A whole sheet takes far longer than one figure, the more so under the sanitizers.
    Result run(const QString& program, const QStringList& arguments)
    {
        // Runs the program without a display, in the temporary folder, passing 120000 as the
        // limit.
        return RunWithoutDisplay(program, arguments, dir, 120000);
    }
    // Runs the program under test, built in as VEKFORGE_BINARY.
    Result vekforge(const QStringList& arguments) { return run(VEKFORGE_BINARY, arguments); }

    // The document's words, every run of white space one space.
    QString textOf(const QString& pdf, const QStringList& options = {})
    {
        // Text is extracted to text.txt in the temporary folder; each call overwrites it. The
        // tool's exit status must be 0, and the file is read as UTF-8.
        const QString out = dir.filePath("text.txt");
        EXPECT_EQ(run("pdftotext", options + QStringList{pdf, out}).Status, 0);
        QFile file(out);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }

    // The folder each run works in, removed with the fixture, so no file outlives a test.
    QTemporaryDir dir;
};

// Every run of white space, the no-break space of a ratio among it, as one space.
QString oneLine(QString text)
{
    // Compiled once and shared by every call.
    static const QRegularExpression space("\\s+");
    // The no-break space becomes a plain space first, so it then merges into the surrounding run.
    return text.replace(QChar(0x00A0), ' ').replace(space, " ");
}

// Each bad command line must exit with status 2 and print one line starting "vekforge: " that
// holds the reason.
TEST_F(WorksheetCommand, BadArgumentsGetOneLineAndStatusTwo)
{
    struct Case {
        QStringList Arguments;
        const char* Error;
    };
    // The cases cover the count's range and form, the export target, unknown solids, the seed's
    // range and repetition, options that conflict with --worksheet, options that need it, and the
    // values of --kind.
    const Case cases[] = {
        {{"--worksheet", "0", "--export", "s.pdf"}, "--worksheet wants a whole number from 1 to 100, not '0'"},
        {{"--worksheet", "101", "--export", "s.pdf"}, "--worksheet wants a whole number from 1 to 100"},
        {{"--worksheet", "twelve", "--export", "s.pdf"}, "--worksheet wants a whole number"},
        {{"--worksheet", "3"}, "give one --export SHEET.pdf"},
        {{"--worksheet", "3", "--export", "s.png"}, "give one --export SHEET.pdf"},
        {{"--worksheet", "3", "--export", "s.pdf", "--export", "t.pdf"}, "give one --export SHEET.pdf"},
        {{"--worksheet", "3", "--solids", "cube,hypercube", "--export", "s.pdf"}, "unknown solid 'hypercube'"},
        {{"--worksheet", "3", "--seed", "-1", "--export", "s.pdf"}, "--seed wants a whole number from 0 to 4294967295"},
        {{"--worksheet", "3", "--seed", "1", "--seed", "2", "--export", "s.pdf"}, "--seed is given more than once"},
        {{"--worksheet", "3", "--solid", "cube", "--export", "s.pdf"}, "--worksheet does not go with --solid"},
        {{"--worksheet", "3", "--steps", "--export", "s.pdf"}, "--worksheet does not go with --steps"},
        {{"--solids", "cube", "--export", "s.pdf", "--solid", "cube"}, "--solids, --seed and --kind go with --worksheet"},
        {{"--seed", "4"}, "--solids, --seed and --kind go with --worksheet"},
        {{"--kind", "exam"}, "--solids, --seed and --kind go with --worksheet"},
        {{"--worksheet", "3", "--kind", "hard", "--export", "s.pdf"}, "--kind wants construct or exam, not 'hard'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const Result r = vekforge(c.Arguments);
        EXPECT_EQ(r.Status, 2);
        EXPECT_EQ(r.Error.count('\n'), 0) << r.Error.toStdString();
        EXPECT_TRUE(r.Error.startsWith("vekforge: ")) << r.Error.toStdString();
        EXPECT_TRUE(r.Error.contains(c.Error)) << r.Error.toStdString();
        // A refused command must leave no sheet behind.
        EXPECT_FALSE(QFile::exists(dir.filePath("s.pdf")));
    }
}

// Every task and every answer is found in the document's text, and nothing (word or figure) strays
// into the page's margins.
TEST_F(WorksheetCommand, TheSheetHoldsEveryTaskAndItsKeyWithinThePages)
{
    // A twelve-problem sheet with seed 7, written by the command line.
    const Result r = vekforge({"--worksheet", "12", "--seed", "7", "--export", "sheet.pdf"});
    ASSERT_EQ(r.Status, 0) << r.Error.toStdString();
    const QString pdf = dir.filePath("sheet.pdf");
    EXPECT_EQ(r.Output.trimmed(), "The worksheet is written to " + QDir::toNativeSeparators(pdf) + ".");
    const QString text = oneLine(textOf(pdf));
    EXPECT_TRUE(text.contains("Answer key"));
    // Names as the problems print them, in the key too: A₁, never A1.
    static const QRegularExpression plainIndex("[A-Z][0-9]");
    EXPECT_FALSE(text.contains(plainIndex)) << text.mid(text.indexOf(plainIndex) - 40, 80).toStdString();
    // The same request is made in process, so the PDF must match the library's problems for the
    // same seed.
    const std::vector<WorksheetProblem> problems = MakeWorksheet({12, DefaultWorksheetSolids(), 7});
    for (size_t k = 0; k < problems.size(); ++k) {
        SCOPED_TRACE(k + 1);
        const std::unique_ptr<gxObject> solid = solidOf(problems[k].Scene);
        const QString heading = QString("Problem %1 ").arg(k + 1);
        // The trailing space keeps "Problem 1 " from also counting "Problem 10 " and "Problem 11
        // ".
        EXPECT_EQ(text.count(heading), 2) << "once among the problems, once in the key";
        EXPECT_TRUE(text.contains(oneLine(ProblemTask(*solid, problems[k].Scene.Solid))));
        // Each non-empty line of the steps must appear, subscripted and with its spaces collapsed
        // like the document's text.
        const QStringList steps = StepsText(ConstructSection(*solid, PickedInput(*solid))).split('\n', Qt::SkipEmptyParts);
        for (const QString& step : steps)
            EXPECT_TRUE(text.contains(oneLine(Subscripted(step)))) << step.toStdString();
        // Searching from "Answer key" onward finds the heading's second occurrence, the one in the
        // key.
        const qsizetype key = text.indexOf(heading, text.indexOf("Answer key"));
        EXPECT_GT(key, 0);
    }

    // Words: their boxes lie within the margins of 15 mm, but for the font's ascent above a name
    // at a figure's edge (12 mm, 34 points, at least).
    const QString boxes = textOf(pdf, {"-bbox"});
    static const QRegularExpression page(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    static const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">)re");
    const QRegularExpressionMatch size = page.match(boxes);
    ASSERT_TRUE(size.hasMatch());
    // The margin is 34 points, since 12 mm is 12 / 25.4 × 72 ≈ 34.0.
    const double width = size.captured(1).toDouble(), height = size.captured(2).toDouble(), margin = 34;
    int words = 0;
    for (const QRegularExpressionMatch& w : word.globalMatch(boxes)) {
        ++words;
        EXPECT_GE(w.captured(1).toDouble(), margin);
        EXPECT_GE(w.captured(2).toDouble(), margin);
        EXPECT_LE(w.captured(3).toDouble(), width - margin);
        EXPECT_LE(w.captured(4).toDouble(), height - margin);
    }
    // More than 500 boxes must be found, so the margin checks cannot pass vacuously when the
    // pattern matches nothing.
    EXPECT_GT(words, 500);

    // Figures: the outer 12 mm of every page are blank paper.
    ASSERT_EQ(run("pdftoppm", {"-r", "36", "-png", pdf, dir.filePath("page")}).Status, 0);
    const QStringList pages = QDir(dir.path()).entryList({"page*.png"}, QDir::Files, QDir::Name);
    EXPECT_GE(pages.size(), 4);
    for (const QString& name : pages) {
        const QImage image(dir.filePath(name));
        // At 36 dots per inch, 12 mm is int(36 × 12 / 25.4) = int(17.0) = 17 pixels.
        const int edge = int(36 * 12 / 25.4);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (x < edge || y < edge || x >= image.width() - edge || y >= image.height() - edge) {
                    // ASSERT stops at the first non-white pixel instead of reporting every one.
                    ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << name.toStdString() << " " << x << "," << y;
                }
            }
    }
}

// An exam sheet asks each problem's measure after its section, and its key answers it first, in
// closed form on the cube.
TEST_F(WorksheetCommand, AnExamSheetAsksForMeasuresAndItsKeyAnswersThem)
{
    // Three cube problems, seed 7, as an exam sheet.
    const Result r = vekforge({"--worksheet", "3", "--solids", "cube", "--seed", "7", "--kind", "exam", "--export", "exam.pdf"});
    ASSERT_EQ(r.Status, 0) << r.Error.toStdString();
    const QString text = oneLine(textOf(dir.filePath("exam.pdf")));
    WorksheetRequest request{3, {"cube"}, 7};
    request.Kind = WorksheetKind::Exam;
    const std::vector<WorksheetProblem> problems = MakeWorksheet(request);
    for (size_t k = 0; k < problems.size(); ++k) {
        SCOPED_TRACE(k + 1);
        const std::unique_ptr<gxObject> solid = solidOf(problems[k].Scene);
        // The measure each problem asks for is chosen by its index; question and answer are
        // rebuilt in process and looked for in the PDF.
        const ExamMeasure measure = ExamMeasureOf(int(k));
        const QString question = oneLine(Subscripted(ExamQuestion(*solid, measure)));
        const QString answer = oneLine(Subscripted(ExamAnswer(*solid, measure)));
        EXPECT_TRUE(question.startsWith("Find the ")) << question.toStdString();
        EXPECT_TRUE(text.contains(question)) << question.toStdString();
        // The answer must appear after "Answer key" begins, not only among the problems.
        EXPECT_GT(text.indexOf(answer, text.indexOf("Answer key")), 0) << answer.toStdString();
    }
    // The square-root sign must appear somewhere in the document.
    EXPECT_TRUE(text.contains(QString::fromUtf8("\u221a"))) << "the cube's answers are exact";
}

class WorksheetWindow : public WindowTest {
protected:
    // Fills in File > Worksheet... once it is open: two problems on the cube into path, then Write.
    void writeFromDialog(const QString& path)
    {
        // Queued before the action is triggered, so it runs inside the dialog's own event loop
        // once the dialog is up.
        QTimer::singleShot(0, [path] {
            auto* dialog = QApplication::activeModalWidget();
            ASSERT_TRUE(dialog && dialog->objectName() == "WorksheetDialog");
            dialog->findChild<QSpinBox*>("Count")->setValue(2);
            auto* solids = dialog->findChild<QListWidget*>("Solids");
            for (int i = 0; i < solids->count(); ++i)
                solids->item(i)->setCheckState(solids->item(i)->data(Qt::UserRole) == "cube" ? Qt::Checked
                                                                                             : Qt::Unchecked);
            dialog->findChild<QLineEdit*>("Path")->setText(path);
            QPushButton* write = nullptr;
            // The button is found by its text with its mnemonic; if several match, the last one
            // wins.
            for (auto* button : dialog->findChildren<QPushButton*>())
                if (button->text() == "&Write")
                    write = button;
            ASSERT_TRUE(write && write->isEnabled());
            write->click();
        });
        // The action opens the dialog; the queued callback fills it in and writes the sheet.
        form->findChild<QAction*>("Worksheet1")->trigger();
    }
};

TEST_F(WorksheetWindow, FileWorksheetWritesTheSheetOrSaysWhyNot)
{
    open();
    // The action must be usable before any solid is shown.
    ASSERT_TRUE(form->findChild<QAction*>("Worksheet1")->isEnabled()) << "a worksheet needs no solid shown";
    // A path without a suffix gets ".pdf" added, as the check on sheet.pdf below shows.
    writeFromDialog(dir.filePath("sheet"));
    QFile sheet(dir.filePath("sheet.pdf"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    // The file must begin with the PDF header bytes.
    EXPECT_TRUE(sheet.read(5) == "%PDF-");
    EXPECT_TRUE(form->StatusBar1->Panels[2]->text().contains(QDir::toNativeSeparators(sheet.fileName())));
    // A name without a folder goes to the working folder, and the status bar says which that is.
    const QString working = QDir::currentPath();
    // The working folder is moved into the temporary folder so a bare name lands there, and it is
    // restored right after the write.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    writeFromDialog("typed");
    QDir::setCurrent(working);
    EXPECT_TRUE(QFile::exists(dir.filePath("typed.pdf")));
    EXPECT_EQ(form->StatusBar1->Panels[2]->text(),
              "The worksheet is written to " + QDir::toNativeSeparators(dir.filePath("typed.pdf")) + ".");

    // The warning comes up after the dialog closes, at no fixed moment, so a repeating 20 ms timer
    // accepts whatever message box is modal and records its text.
    QString warning;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            warning = box->text();
            box->accept();
        }
    });
    answer.start(20);
    // The folder "missing" does not exist, so the write must fail and warn.
    writeFromDialog(dir.filePath("missing/sheet.pdf"));
    EXPECT_TRUE(warning.startsWith("Cannot write")) << warning.toStdString();
}

}
