/*
 * Tests the lesson file format, the picture writers and the command-line program. showScene builds
 * a catalogue solid as the window does, prepared, turned, scaled, moved and zoomed, with clicks at
 * face centres; the lesson tests save it through LessonOfSolid and LessonToJson, read it back,
 * rebuild it with BuildLessonSolid and compare vertices, picks and section within 1e-12. Bad files
 * are made by editing the JSON of goodLesson, and each must be refused with a LessonError naming
 * its reason. The picture tests read PNG pixels, parse the SVG groups, record strokes through
 * StrokeRecorder and render a printed PDF back with pdftoppm. The CommandLine fixture runs the
 * built program without a display in a temporary folder and checks its status of 0, 1 or 2, its
 * one-line errors and the files it writes.
 */
#include "catalogue/revolution.h"
#include "cli/commandline.h"
#include "construction/planeentry.h"
#include "construction/pointentry.h"
#include "measure/givenmeasures.h"
#include "measure/sectionfacts.h"
#include "lesson/lessonfile.h"
#include "lesson/picture.h"
#include "lesson/scene.h"
#include "platform/tcanvas.h"
#include "solid/picturegroups.h"
#include "tests/planepicks.h"
#include "tests/programrun.h"
#include "tests/storagefixtures.h"
#include <QDomDocument>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <numbers>
#include <optional>
#include <thread>
#include <sys/resource.h>
#include <sys/stat.h>
#include <future>
#include <gtest/gtest.h>

namespace {

// The drawing area of every scene, picture and in-process figure in this file, in pixels.
constexpr QSize Area(400, 300);

// One scene for showScene: the Rotate angles, the Move offsets, one Zoom for all three axes, and
// an index into PerspectiveLevels().
struct SceneCase {
    const char* Solid;
    double Turn[3];
    double Move[3];
    double Zoom;
    int Perspective;
    // The first this many faces facing the viewer get a point at the pixel of their centre.
    int Points;
    // Then these exact places are picked.
    std::vector<PointRef> Places = {};
    // The picture's zoom about a pixel away from the centre, as the wheel makes it.
    double PictureZoom = 1;
};

// A solid set up as the window shows it, turned, moved and zoomed as the keys do it, with points
// picked by clicks.
std::unique_ptr<gxObject> showScene(const SceneCase& c)
{
    // The name must be a catalogue one: the entry found is dereferenced without a check.
    const CatalogueEntry entry = *FindCatalogueEntry(c.Solid);
    auto solid = std::make_unique<gxObject>(entry.VertexTable, entry.VertexCount, entry.FaceList,
                                            entry.FaceCount);
    // Prepared for the area, given the default drawing preferences and drawn once before the
    // camera is set from the perspective level.
    PrepareSolid(*solid, entry, nullptr, Area.width(), Area.height());
    GiveDrawingPreferences(*solid, DefaultDrawingPreferences);
    solid->Redraw();
    solid->SetCamera(ScreenDistance, PerspectiveLevels()[c.Perspective].EyeDistance);
    // Turned and drawn, then scaled, moved and zoomed about the pixel (130, 110), and drawn again;
    // that last Redraw comes before any face's visibility is read or a point projected.
    solid->Rotate(c.Turn[0], c.Turn[1], c.Turn[2]);
    solid->Redraw();
    solid->SetScale(c.Zoom, c.Zoom, c.Zoom);
    solid->Move(c.Move[0], c.Move[1], c.Move[2]);
    solid->ZoomPicture(c.PictureZoom, 130, 110);
    solid->Redraw();
    // Faces are tried in index order and only visible ones are clicked; a click that picks nothing
    // leaves PickedCount as it was, so the next face is tried, and a shortfall shows in the test
    // as missed clicks.
    for (int f = 0; f < solid->FaceCount && solid->PickedCount < c.Points; ++f) {
        const FaceRecord& face = solid->Faces[f];
        if (!face.Visible)
            continue;
        Point3D centre;
        // The centre is the mean of the face's vertices, each added divided by the count; on a
        // square face each corner adds a quarter.
        for (int j = 0; j < face.Count; ++j) {
            const Point3D& v = solid->Vertices[face.Index[j]];
            centre = {centre.x + v.x / face.Count, centre.y + v.y / face.Count, centre.z + v.z / face.Count};
        }
        double x = centre.x, y = centre.y;
        // Project turns the point into pixel coordinates in place; they are cut to whole pixels as
        // a click gives them.
        solid->Project(x, y, centre.z);
        solid->PickPoint(int(x), int(y));
    }
    // Places come after the clicks, so a case with Points 1 and two Places ends with three picks.
    for (const PointRef& place : c.Places)
        solid->PickRef(place);
    return solid;
}

// 1e-12 per coordinate: a reopened lesson must give the same numbers up to rounding, not a nearby
// solid.
void expectSame(const Point3D& a, const Point3D& b, const std::string& what)
{
    EXPECT_NEAR(a.x, b.x, 1e-12) << what;
    EXPECT_NEAR(a.y, b.y, 1e-12) << what;
    EXPECT_NEAR(a.z, b.z, 1e-12) << what;
}

// The rows cover a solid with nothing picked, scale and move, a picture zoom of 1.6, each
// perspective level from 0 to 4, and points given by PointRef of every kind, the rim, side and
// centre of the round solids among them. Rows with fewer than three picks keep no section.
const SceneCase RoundTrips[] = {
    {"cube", {0, 0, 0}, {0, 0, 0}, 1, 1, 0},
    {"cube", {25, -40, 10}, {0.3, -0.2, 0}, 1.25, 1, 3},
    {"cube", {25, -40, 10}, {0.3, -0.2, 0}, 1, 0, 3, {}, 1.6},
    {"prism5", {-60, 15, 0}, {0, 0.5, 0}, 0.8, 0, 2},
    {"truncatedpyramid4", {30, 30, 30}, {-0.4, 0, 0.2}, 1.1, 3, 3},
    {"icosahedron", {12, 34, 56}, {0, 0, 0}, 1, 4, 3},
    {"cone", {-20, 0, 10}, {0, 0, 0}, 1, 2, 3},
    {"truncatedcone", {70, 0, 0}, {0.1, 0.1, 0}, 0.9, 1, 1},
    {"cube", {20, 30, 0}, {0, 0, 0}, 1, 1, 1, {{PointRef::Kind::Vertex, 6, 0, {}}, {PointRef::Kind::Edge, 2, 1.0 / 3, {}}}},
    {"prism6", {-35, 10, 5}, {0, 0, 0}, 1, 0, 0,
     {{PointRef::Kind::Edge, 0, 0.5, {}}, {PointRef::Kind::Edge, 7, 0.25, {}}, {PointRef::Kind::Vertex, 9, 0, {}}}},
    {"cone", {-20, 0, 10}, {0, 0, 0}, 1, 1, 0,
     {{PointRef::Kind::Rim, 0, 0.125, {}}, {PointRef::Kind::Side, 0, 0.6, {}, 1.0 / 3}, {PointRef::Kind::Centre, 0, 0, {}}}},
    {"cylinder", {30, 10, 0}, {0, 0, 0}, 1, 1, 0,
     {{PointRef::Kind::Rim, 1, 0.25, {}}, {PointRef::Kind::Centre, 1, 0, {}}, {PointRef::Kind::Rim, 0, 0.7, {}}}},
};

TEST(LessonFile, ReopeningGivesTheSameSolidPointsSectionAndPicture)
{
    for (const SceneCase& c : RoundTrips) {
        SCOPED_TRACE(c.Solid);
        const std::unique_ptr<gxObject> shown = showScene(c);
        // Guards the clicks of showScene: a turn can leave fewer visible faces than points asked
        // for.
        ASSERT_EQ(shown->PickedCount, c.Points + int(c.Places.size())) << "the clicks missed";
        const Lesson saved = LessonOfSolid(*shown, c.Solid, DefaultDrawingPreferences);
        // Through the JSON text and back, the lesson must compare equal.
        const Lesson read = LessonFromJson(LessonToJson(saved));
        EXPECT_EQ(read, saved);
        const std::unique_ptr<gxObject> reopened =
            BuildLessonSolid(read, DefaultDrawingPreferences, nullptr, Area.width(), Area.height());
        ASSERT_EQ(reopened->VertexCount, shown->VertexCount);
        for (int32_t i = 0; i < shown->VertexCount; ++i)
            expectSame(reopened->Vertices[i], shown->Vertices[i], "vertex " + std::to_string(i));
        ASSERT_EQ(reopened->PickedCount, shown->PickedCount);
        for (int32_t i = 0; i < shown->PickedCount; ++i)
            expectSame(reopened->PickedPoints[i], shown->PickedPoints[i], "point " + std::to_string(i));
        ASSERT_EQ(reopened->SectionCount, shown->SectionCount);
        // A section exists exactly when three points are picked.
        EXPECT_EQ(reopened->SectionCount > 0, reopened->PickedCount == 3);
        for (int32_t i = 0; i < shown->SectionCount; ++i)
            expectSame(reopened->SectionPolygon[i], shown->SectionPolygon[i], "section " + std::to_string(i));
        // The eye distance carries the perspective level back.
        EXPECT_EQ(reopened->EyeDist, shown->EyeDist);
        // The same picture pixel for pixel, not only the same numbers.
        EXPECT_TRUE(PngPicture(*reopened, Area, {}) == PngPicture(*shown, Area, {}));
    }
    ReleaseGeneratedBuffers();
}

// Every kind at a textbook's sizes, and at both ends of the lengths the New solid dialog takes
// (with the fewest and the most sides), its lengths scaled from the textbook's.
std::vector<SolidSizes> sizesToKeep()
{
    std::vector<SolidSizes> all;
    for (const SizedKindInfo& info : SizedKinds()) {
        const SolidSizes usual{info.Kind, {info.Defaults.begin(), info.Defaults.begin() + info.SizeCount}};
        all.push_back(usual);
        // A kind whose first key is "n" takes its number of sides first; that number is kept out
        // of the lengths and replaced by MinSides and by MaxSides.
        const bool sides = QLatin1String(info.Keys[0]) == QLatin1String("n");
        const auto lengths = std::span(usual.Values).subspan(sides ? 1 : 0);
        const auto [least, most] = std::ranges::minmax(lengths);
        // With lengths 3, 4 and 5 the first scale is MinLength / 3, giving MinLength and 4/3 and
        // 5/3 of it; the second is MaxLength / 5 and makes the 5 MaxLength.
        for (const double scale : {MinLength / least, MaxLength / most})
            for (const int n : sides ? std::vector{MinSides, MaxSides} : std::vector{0}) {
                SolidSizes end{info.Kind, {}};
                if (sides)
                    end.Values.push_back(n);
                for (const double length : lengths)
                    end.Values.push_back(length * scale);
                all.push_back(end);
            }
    }
    return all;
}

// Each turned and with a section where it has named vertices: the file names the kind and its
// sizes, opens again as the same solid, and its figure is drawn.
TEST(LessonFile, SolidsOfGivenSizesComeBackWithTheirSizes)
{
    QTemporaryDir dir;
    for (const SolidSizes& sizes : sizesToKeep()) {
        const SizedKindInfo& info = InfoOf(sizes.Kind);
        SCOPED_TRACE(SizesText(sizes).toStdString());
        // An empty problem text means the sizes are accepted, which SizedEntry below needs.
        ASSERT_EQ(SizesProblem(sizes), "");
        const CatalogueEntry entry = SizedEntry(sizes);
        gxObject shown(entry.VertexTable, entry.VertexCount, entry.FaceList, entry.FaceCount);
        PrepareSolid(shown, entry, nullptr, Area.width(), Area.height());
        shown.Rotate(20, 30, 0);
        shown.Redraw();
        // Only solids whose labels include A get the picks mid:AB, mid:BC and the last vertex
        // label; the others are saved with no points and no section.
        if (std::ranges::count(shown.VertexLabels, "A") > 0)
            for (const QString& point : {QString("mid:AB"), QString("mid:BC"), shown.VertexLabels.back()})
                shown.PickRef(ParsePointEntry(point, {shown, info.Name}));
        // No drawing preferences are written, and the sizes go with the lesson.
        const Lesson lesson = LessonOfSolid(shown, info.Name, std::nullopt, sizes);
        const QJsonObject o = QJsonDocument::fromJson(LessonToJson(lesson)).object();
        EXPECT_EQ(o.value("version").toInt(), 2);
        const QJsonObject solid = o.value("solid").toObject();
        EXPECT_EQ(solid.value("kind").toString(), info.Name);
        // The last size comes back as the very number given, at both ends of the lengths.
        EXPECT_EQ(solid.value(info.Keys[info.SizeCount - 1]).toDouble(), sizes.Values.back());
        const QString path = dir.filePath("sized.vekplane");
        WriteLessonFile(path, lesson);
        Lesson back;
        // A refusal is reported with its reason; FAIL then ends this test.
        try {
            back = ReadLessonFile(path);
        } catch (const LessonError& e) {
            FAIL() << e.what();
        }
        EXPECT_TRUE(back == lesson);
        const std::unique_ptr<gxObject> reopened = BuildLessonSolid(back, DefaultDrawingPreferences, nullptr,
                                                                    Area.width(), Area.height());
        EXPECT_EQ(reopened->SectionCount, shown.SectionCount);
        EXPECT_EQ(shown.SectionCount > 0, shown.PickedCount == 3);
        for (int32_t i = 0; i < shown.VertexCount; ++i)
            expectSame(reopened->Vertices[i], shown.Vertices[i], "vertex " + std::to_string(i));
        // The solid's own first edge length comes back, not only its vertices.
        EXPECT_EQ(reopened->OwnFirstEdgeLength, shown.OwnFirstEdgeLength);
        const QString png = dir.filePath("sized.png");
        // The figure goes through a file and back, as a user's export would.
        WritePicture(png, *reopened, Area, {});
        const QImage figure(png);
        int drawn = 0;
        for (int y = 0; y < figure.height(); ++y)
            for (int x = 0; x < figure.width(); ++x)
                drawn += qGray(figure.pixel(x, y)) < 128;
        EXPECT_GT(drawn, 400) << "the figure shows the solid, not a dot";
    }
    ReleaseGeneratedBuffers();
}

// A lesson written before solids had sizes, and one naming the triangular pyramid by its old name.
TEST(LessonFile, VersionOneLessonsStillOpen)
{
    // Version 1: the solid is a name, not an object, the placement scales by 2 and moves nothing,
    // and the points are a vertex and a quarter along edge 1.
    const QByteArray cube = R"({"format": "vekplane", "version": 1, "solid": "cube",
        "placement": [2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0], "perspective": 1,
        "points": [{"vertex": 0}, {"edge": 1, "t": 0.25}]})";
    const Lesson lesson = LessonFromJson(cube);
    EXPECT_EQ(lesson.Solid, "cube");
    // No sizes, since a catalogue solid has none.
    EXPECT_FALSE(lesson.Sizes);
    EXPECT_EQ(lesson.Points.size(), 2u);
    EXPECT_EQ(QJsonDocument::fromJson(LessonToJson(lesson)).object().value("version").toInt(), 1)
        << "a catalogue lesson is still written so that the readers of version 1 read it";
    QByteArray tetrahedron = cube;
    // The old name goes in as text before parsing, and the edge point becomes a vertex.
    tetrahedron.replace("\"cube\"", "\"tetrahedron\"").replace("{\"edge\": 1, \"t\": 0.25}", "{\"vertex\": 3}");
    // Read under its old name, the solid is the catalogue's pyramid3.
    EXPECT_EQ(EntryOf(LessonFromJson(tetrahedron)).Name, std::string_view("pyramid3"));
}

// Places on a round solid's true surface need a reader that knows them: only the lessons that
// have them are written as version 3. A lesson with points on the drawn solid opens as it was
// and is written back as it was read.
TEST(LessonFile, PlacesOnATrueSurfaceRaiseTheVersionAndOlderLessonsKeepTheirs)
{
    // Version 3 exactly when some place is of a kind after Face; none of these lessons has sizes,
    // so the rest stay at version 1.
    for (const SceneCase& c : RoundTrips) {
        SCOPED_TRACE(c.Solid);
        const std::unique_ptr<gxObject> shown = showScene(c);
        const QJsonObject o = QJsonDocument::fromJson(LessonToJson(LessonOfSolid(*shown, c.Solid, std::nullopt))).object();
        const bool round = std::ranges::any_of(c.Places, [](const PointRef& p) { return p.kind > PointRef::Kind::Face; });
        EXPECT_EQ(o.value("version").toInt(), round ? 3 : 1);
    }
    // Points on the drawn cone: two corners of its many-sided base and the apex.
    const QByteArray old = R"({"format": "vekplane", "version": 1, "solid": "cone",
        "placement": [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0], "perspective": 1,
        "points": [{"vertex": 3}, {"edge": 20, "t": 0.5}, {"vertex": 50}]})";
    const Lesson lesson = LessonFromJson(old);
    // All three read as kinds up to Face, places on the drawn solid and not on the true surface.
    EXPECT_TRUE(std::ranges::all_of(lesson.Points, [](const PointRef& p) { return p.kind <= PointRef::Kind::Face; }));
    const QJsonObject before = QJsonDocument::fromJson(old).object(), after = QJsonDocument::fromJson(LessonToJson(lesson)).object();
    // Version and points are compared as JSON values, so the writer must give back the very
    // numbers it read.
    EXPECT_EQ(after.value("version"), before.value("version"));
    EXPECT_EQ(after.value("points"), before.value("points"));
    const QByteArray cube = R"({"format": "vekplane", "version": 3, "solid": "cube",
        "placement": [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0], "perspective": 1, "points": [{"rim": 0, "turn": 0.5}]})";
    // A version 3 place on a solid that has no such place is refused, not dropped.
    EXPECT_THROW(LessonFromJson(cube), LessonError) << "a cube has no rim";
    ReleaseGeneratedBuffers();
}

// A plane given by a parallel or a perpendicular is written with version 3 and comes back as it was;
// a plane through three points is still written with the oldest version that holds it.
TEST(LessonFile, APlaneGivenOtherwiseComesBackWithVersionThree)
{
    const CatalogueEntry entry = CubeEntry;
    gxObject shown(entry.VertexTable, entry.VertexCount, entry.FaceList, entry.FaceCount);
    PrepareSolid(shown, entry, nullptr, Area.width(), Area.height());
    shown.Rotate(20, 30, 0);
    shown.Redraw();
    // The plane through B and the midpoint of CC1 parallel to AC; the callback parses the point
    // parts of the text against the same cube.
    const PlaneEntry plane = ParsePlaneEntry("B,mid:CC1 || AC", {shown, "cube"},
                                             [&](const QString& p) { return ParsePointEntry(p, {shown, "cube"}); });
    // The plane's kind and reference are set before the points are picked, so the picks give the
    // section of that plane rather than of three points.
    shown.PlaneBy = plane.Kind;
    shown.PlaneReference = plane.Reference;
    for (const PointRef& p : plane.Through)
        shown.PickRef(p);
    // Four sides: the quadrilateral the command-line test below names BPD1K.
    ASSERT_EQ(shown.SectionCount, 4);
    const Lesson saved = LessonOfSolid(shown, "cube", std::nullopt);
    const QJsonObject o = QJsonDocument::fromJson(LessonToJson(saved)).object();
    EXPECT_EQ(o.value("version").toInt(), 3);
    EXPECT_EQ(o.value("plane").toObject().value("kind").toString(), "parallel-to-line");
    // Only the two points are written; the plane's reference stands in for a third.
    EXPECT_EQ(o.value("points").toArray().size(), 2);
    const Lesson read = LessonFromJson(LessonToJson(saved));
    EXPECT_TRUE(read == saved);
    const std::unique_ptr<gxObject> reopened =
        BuildLessonSolid(read, DefaultDrawingPreferences, nullptr, Area.width(), Area.height());
    ASSERT_EQ(reopened->SectionCount, shown.SectionCount);
    for (int32_t i = 0; i < shown.SectionCount; ++i)
        expectSame(reopened->SectionPolygon[i], shown.SectionPolygon[i], "section " + std::to_string(i));

    // Each edit of the written lesson, with a part of the error it must give.
    const struct {
        std::function<void(QJsonObject&)> change;
        const char* error;
    } bad[] = {
        {[](QJsonObject& lesson) { lesson["plane"] = QJsonObject{{"kind", "sideways"}, {"to", QJsonArray{}}}; },
         "the plane's kind \"sideways\" is not one this program knows"},
        {[](QJsonObject& lesson) { lesson["points"] = QJsonArray{lesson["points"].toArray().first()}; },
         "its plane wants 2 point"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.error);
        // Each edit starts from the version 3 object, so the cases do not mix.
        QJsonObject changed = o;
        c.change(changed);
        try {
            LessonFromJson(QJsonDocument(changed).toJson());
            ADD_FAILURE() << "read";
        } catch (const LessonError& e) {
            // Matched as a part of the message, so the words around it may change.
            EXPECT_TRUE(QString(e.what()).contains(c.error)) << e.what();
        }
    }
}

// The words travel with the lesson, as one text or by language, in any script; a lesson without
// them writes no such keys, so that older versions read it as before.
TEST(LessonFile, TitleAndTaskComeBackAndAreLeftOutWhenEmpty)
{
    const QByteArray cube = R"({"format": "vekplane", "version": 1, "solid": "cube",
        "placement": [2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0], "perspective": 1})";
    Lesson lesson = LessonFromJson(cube);
    EXPECT_TRUE(lesson.Title.empty() && lesson.Task.empty());
    const QJsonObject plain = QJsonDocument::fromJson(LessonToJson(lesson)).object();
    EXPECT_FALSE(plain.contains("title") || plain.contains("task"));

    // A title as one text for every language, and a task by language with quotes, a line break and
    // Cyrillic.
    lesson.Title = {{"", "Cube"}};
    lesson.Task = {{"en", "Construct the section through \"P\", Q and R.\nName its corners."},
                   {"ru", "Постройте сечение куба плоскостью PQR."}};
    const QJsonObject o = QJsonDocument::fromJson(LessonToJson(lesson)).object();
    // One text is written as a plain string, not an object.
    EXPECT_EQ(o["title"], "Cube");
    // Texts by language are written as an object keyed by language code.
    EXPECT_EQ(o["task"].toObject()["ru"], "Постройте сечение куба плоскостью PQR.");
    const Lesson back = LessonFromJson(LessonToJson(lesson));
    EXPECT_TRUE(back == lesson);
    EXPECT_EQ(TextIn(back.Task, "ru"), "Постройте сечение куба плоскостью PQR.");
    // German is absent, so the English text is given.
    EXPECT_EQ(TextIn(back.Task, "de"), TextIn(back.Task, "en")) << "a language the lesson lacks falls back to English";
    // The single title answers for Russian too.
    EXPECT_EQ(TextIn(back.Title, "ru"), "Cube");
    // The copy read earlier is untouched; only lesson loses its Russian task.
    lesson.Task.erase("ru");
    EXPECT_FALSE(back == lesson) << "a changed task is a change of the lesson";
}

// A cube turned 20 and 30 with two face-centre clicks and the default preferences, as a JSON
// object; each bad lesson below starts from a fresh one.
QJsonObject goodLesson()
{
    const SceneCase c{"cube", {20, 30, 0}, {0, 0, 0}, 1, 1, 2};
    return QJsonDocument::fromJson(LessonToJson(LessonOfSolid(*showScene(c), c.Solid, DefaultDrawingPreferences)))
        .object();
}

// One refused file: a name for the trace, a function that makes its bytes when the case runs, and
// a part of the message its LessonError must hold.
struct BadLesson {
    const char* Case;
    std::function<QByteArray()> Text;
    const char* Reason;
};

// toJson writes the indented form, whose "key": value spacing the text edits of some cases below
// rely on.
QByteArray changed(const std::function<void(QJsonObject&)>& change)
{
    QJsonObject o = goodLesson();
    change(o);
    return QJsonDocument(o).toJson();
}

// The good lesson with a solid of given sizes in place of its cube.
QByteArray sized(int version, const QJsonObject& solid)
{
    return changed([&](QJsonObject& o) {
        o["version"] = version;
        o["solid"] = solid;
    });
}

// Each entry breaks one rule of the format; the reasons name the ranges the reader checks, such as
// faces 0 to 5, vertices 0 to 7 and edges 0 to 11 of the cube.
const BadLesson BadLessons[] = {
    {"not JSON", [] { return QByteArray("solid = cube\n"); }, "not a JSON file"},
    {"title not text", [] { return changed([](QJsonObject& o) { o["title"] = 7; }); },
     "the title is neither text nor texts by language"},
    {"task not text", [] { return changed([](QJsonObject& o) { o["task"] = QJsonObject{{"de", 1}}; }); },
     "the task in the language \"de\" is not text"},
    {"empty", [] { return QByteArray(); }, "not a JSON file"},
    {"other JSON", [] { return QByteArray(R"({"name": "cube"})"); }, "not a lesson of this program"},
    {"newer version", [] { return changed([](QJsonObject& o) { o["version"] = LessonFormatVersion + 1; }); }, "newer version"},
    {"no version", [] { return changed([](QJsonObject& o) { o.remove("version"); }); }, "format version"},
    {"unknown solid", [] { return changed([](QJsonObject& o) { o["solid"] = "hypercube"; }); },
     "\"hypercube\", which this program does not know"},
    {"sizes in version 1", [] { return sized(1, {{"kind", "cuboid"}, {"a", 3}, {"b", 4}, {"c", 5}}); },
     "it names no solid"},
    {"unknown kind", [] { return sized(2, {{"kind", "hypercuboid"}, {"a", 3}}); },
     "the solid kind \"hypercuboid\", which this program does not know"},
    {"missing size", [] { return sized(2, {{"kind", "cuboid"}, {"a", 3}, {"b", 4}}); },
     "the size c of the cuboid is not a number"},
    {"negative size", [] { return sized(2, {{"kind", "cuboid"}, {"a", 3}, {"b", -4}, {"c", 5}}); },
     "its cuboid cannot be made: AD must be a length from 0.001 to 1000, not -4"},
    {"size too small to draw", [] { return sized(2, {{"kind", "cuboid"}, {"a", 1e-300}, {"b", 1e-300}, {"c", 1e-300}}); },
     "its cuboid cannot be made: AB must be a length from 0.001 to 1000, not 1e-300"},
    // The cube's placement, twice its table: over a hundred times the usual scale for these lengths.
    {"placement large for the solid's own lengths",
     [] { return sized(2, {{"kind", "cuboid"}, {"a", 300}, {"b", 400}, {"c", 500}}); },
     "its placement scales the solid by less than 1/100 or more than 100"},
    {"size past the dialog's", [] { return sized(2, {{"kind", "cylinder"}, {"r", 1}, {"h", 1000.5}}); },
     "its cylinder cannot be made: the height must be a length from 0.001 to 1000, not 1000.5"},
    {"too many sides", [] { return sized(2, {{"kind", "prism"}, {"n", 13}, {"a", 1}, {"h", 1}}); },
     "whole number from 3 to 12"},
    {"apex in the base plane", [] { return sized(2, {{"kind", "pyramid"}, {"n", 4}, {"a", 6}, {"h", 0}}); },
     "the height must be a length from 0.001 to 1000, not 0"},
    {"no base triangle", [] { return sized(2, {{"kind", "pyramid3sa"}, {"a", 1}, {"b", 1}, {"c", 5}, {"sa", 1}}); },
     "make no triangle"},
    {"face out of range",
     [] { return changed([](QJsonObject& o) { o["points"] = QJsonArray{QJsonObject{{"face", 6}, {"at", QJsonArray{1, 0, 0}}}}; }); },
     "the face of point 1 is not a whole number from 0 to 5"},
    {"negative face",
     [] { return changed([](QJsonObject& o) { o["points"] = QJsonArray{QJsonObject{{"face", -1}, {"at", QJsonArray{1, 0, 0}}}}; }); },
     "the face of point 1"},
    {"vertex out of range",
     [] { return changed([](QJsonObject& o) { o["points"] = QJsonArray{QJsonObject{{"vertex", 8}}}; }); },
     "the vertex of point 1 is not a whole number from 0 to 7"},
    {"edge out of range",
     [] { return changed([](QJsonObject& o) { o["points"] = QJsonArray{QJsonObject{{"edge", 12}, {"t", 0.5}}}; }); },
     "the edge of point 1 is not a whole number from 0 to 11"},
    {"beyond the edge",
     [] { return changed([](QJsonObject& o) { o["points"] = QJsonArray{QJsonObject{{"edge", 1}, {"t", 1.5}}}; }); },
     "the place along the edge of point 1 is not from 0 to 1"},
    {"no place",
     [] { return changed([](QJsonObject& o) { o["points"] = QJsonArray{QJsonObject{{"corner", 1}}}; }); },
     "point 1 names no vertex, edge or face"},
    {"four points",
     [] {
         // The good lesson has two points, so appending each again makes four.
         return changed([](QJsonObject& o) {
             QJsonArray p = o["points"].toArray();
             for (const QJsonValue& v : o["points"].toArray())
                 p.append(v);
             o["points"] = p;
         });
     },
     "does not hold 0 to 3 entries"},
    {"infinite number",
     [] { return changed([](QJsonObject& o) { o["placement"] = QJsonArray{1e300, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}; }).replace("1e+300", "1e999"); },
     "illegal number"},
    {"huge number", [] { return changed([](QJsonObject& o) { o["perspective"] = 1e300; }); }, "perspective level"},
    {"short placement", [] { return changed([](QJsonObject& o) { o["placement"] = QJsonArray{1, 0, 0}; }); },
     "does not hold 12 entries"},
    {"flat placement",
     [] { return changed([](QJsonObject& o) { o["placement"] = QJsonArray{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}; }); },
     "flattens the solid"},
    {"point off its face",
     [] {
         // The first point is the first click, kept as a face with an "at" place; moving "at" to
         // 9, 9, 9 takes it off that face.
         return changed([](QJsonObject& o) {
             QJsonArray p = o["points"].toArray();
             QJsonObject first = p[0].toObject();
             first["at"] = QJsonArray{9, 9, 9};
             p[0] = first;
             o["points"] = p;
         });
     },
     "point 1 does not lie on face"},
    {"three points on one face",
     [] {
         // A copy of the first point makes three points, two of them the same place.
         return changed([](QJsonObject& o) {
             QJsonArray p = o["points"].toArray();
             p.append(p[0]);
             o["points"] = p;
         });
     },
     "make no section"},
    {"sheared placement, the fuzzer's cube",
     [] {
         // The first row takes 2, 2 and 1, so x follows y and z as well; the three points are a
         // vertex, an edge point and a face point of that sheared cube.
         return changed([](QJsonObject& o) {
             o["placement"] = QJsonArray{2, 2, 1, 0, 0, 2, 0, 0, 0, 0, 2, 0};
             o["points"] = QJsonArray{QJsonObject{{"vertex", 7}}, QJsonObject{{"edge", 5}, {"t", 0.1}},
                                      QJsonObject{{"face", 0}, {"at", QJsonArray{0.5, -2, 0.3}}}};
         });
     },
     "stretches or shears the solid"},
    {"uneven scale",
     [] { return changed([](QJsonObject& o) { o["placement"] = QJsonArray{2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 3, 0}; }); },
     "stretches or shears the solid"},
    {"mirrored placement",
     [] { return changed([](QJsonObject& o) { o["placement"] = QJsonArray{-2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0}; }); },
     "mirrors the solid"},
    {"scale of a hundred thousand",
     [] { return changed([](QJsonObject& o) { o["placement"] = QJsonArray{1e5, 0, 0, 0, 0, 1e5, 0, 0, 0, 0, 1e5, 0}; }); },
     "scales the solid"},
    {"solid behind the eye",
     [] { return changed([](QJsonObject& o) { o["placement"] = QJsonArray{2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 20}; }); },
     "at or behind the eye"},
    // Far from the origin a share of the coordinates would be a wide margin.
    {"face point just beyond its face, far from the origin",
     [] {
         // The cube spans -2 to 2 and is moved to z = -400; x = 2.5 lies 0.5 past the face's
         // border at x = 2, an eighth of the 4-unit edge.
         return changed([](QJsonObject& o) {
             o["placement"] = QJsonArray{2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, -400};
             o["points"] = QJsonArray{QJsonObject{{"face", 0}, {"at", QJsonArray{2.5, -2, -400}}}};
         });
     },
     "point 1 does not lie on face 0"},
    // A point of the bottom face (y = -2) on its edge with the back face (z = -2) lies on the back
    // face too, with vertices 4 and 7.
    {"three points on one face by geometry, not by index",
     [] {
         // Scale 2 and no move, so the faces lie at -2 and 2.
         return changed([](QJsonObject& o) {
             o["placement"] = QJsonArray{2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0};
             o["points"] = QJsonArray{QJsonObject{{"face", 0}, {"at", QJsonArray{0.5, -2, -2}}},
                                      QJsonObject{{"vertex", 4}}, QJsonObject{{"vertex", 7}}};
         });
     },
     "make no section"},
    {"a point that names two places",
     [] { return changed([](QJsonObject& o) { o["points"] = QJsonArray{QJsonObject{{"vertex", 1}, {"edge", 2}, {"t", 0.5}}}; }); },
     "point 1 names more than one of a vertex, an edge and a face"},
    {"a key given twice, once in escapes",
     [] { return changed([](QJsonObject&) {}).replace("\"solid\": \"cube\"", "\"solid\": \"cube\", \"\\u0073olid\": \"cone\""); },
     "it gives the key \"solid\" twice"},
    {"zoom out of range", [] { return changed([](QJsonObject& o) {
         // Zoom 0 is refused as out of range.
         o["view"] = QJsonObject{{"zoom", 0}, {"shift", QJsonArray{0, 0}}};
     }); }, "the view's zoom is not from"},
    {"shift not a pair", [] { return changed([](QJsonObject& o) {
         // A shift needs two numbers, and one is given.
         o["view"] = QJsonObject{{"zoom", 2}, {"shift", QJsonArray{0}}};
     }); }, "the view's shift does not hold 2 entries"},
    {"bad preference", [] { return changed([](QJsonObject& o) {
         // The preferences object is edited and put back, since toObject() gives a copy.
         QJsonObject p = o["preferences"].toObject();
         p["vWidth"] = 0;
         o["preferences"] = p;
     }); }, "the preference vWidth is not a whole number from 1 to 100"},
    {"fractional style", [] { return changed([](QJsonObject& o) {
         // 1.5 is a number, but not a whole one.
         QJsonObject p = o["preferences"].toObject();
         p["sStyle"] = 1.5;
         o["preferences"] = p;
     }); }, "the preference sStyle"},
};

// The truncated triangular pyramid's former name still opens, and is written back as its name now.
TEST(LessonFile, TheFormerNameOfASolidIsStillRead)
{
    // The former name is found and resolves to the entry's present name.
    ASSERT_TRUE(FindCatalogueEntry("truncatedtetrahedron"));
    EXPECT_STREQ(FindCatalogueEntry("truncatedtetrahedron")->Name, "truncatedpyramid3");
    QJsonObject o = QJsonDocument::fromJson(LessonToJson(LessonOfSolid(
        *showScene({"truncatedpyramid3", {20, 30, 0}, {0, 0, 0}, 1, 1, 0}), "truncatedpyramid3", {}))).object();
    // Only the name in the JSON changes; the rest is the truncatedpyramid3 lesson written above.
    o["solid"] = "truncatedtetrahedron";
    const Lesson read = LessonFromJson(QJsonDocument(o).toJson());
    // Reading stores the present name, so writing gives it too.
    EXPECT_EQ(read.Solid, "truncatedpyramid3");
    EXPECT_TRUE(LessonToJson(read).contains("\"truncatedpyramid3\""));
}

TEST(LessonFile, EveryBadFileIsRefusedWithItsReason)
{
    QTemporaryDir dir;
    for (const BadLesson& bad : BadLessons) {
        SCOPED_TRACE(bad.Case);
        // Every case writes over the same file; Truncate drops what the previous case left.
        const QString path = dir.filePath("bad.vekplane");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bad.Text());
        file.close();
        try {
            ReadLessonFile(path);
            // A bad file read without a LessonError is itself a failure.
            ADD_FAILURE() << "read";
        } catch (const LessonError& e) {
            EXPECT_NE(std::string(e.what()).find(bad.Reason), std::string::npos) << e.what();
        }
    }
}

// The size is checked before anything is parsed, also for a file that does not say its size.
TEST(LessonFile, FiftyMegabytesOfNonsenseAreNotRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("huge.vekplane");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 50 blocks of 1 MiB, 52428800 bytes, far past the 1024 KB limit; read as JSON it would be
    // arrays nested that deep.
    const QByteArray block(1 << 20, '[');
    for (int i = 0; i < 50; ++i)
        file.write(block);
    file.close();
    try {
        ReadLessonFile(path);
        ADD_FAILURE() << "read";
    } catch (const LessonError& e) {
        EXPECT_NE(std::string(e.what()).find("larger than 1024 KB"), std::string::npos) << e.what();
    }
}

// A named pipe with no writer would hold open() for ever; a device never ends.
TEST(LessonFile, OnlyRegularFilesAreReadAndNothingBlocks)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe.vekplane");
    // A fifo with no writer, so opening it for reading would block.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const std::pair<QString, const char*> cases[] = {
        {pipe, "not a regular file"}, {"/dev/zero", "not a regular file"}, {dir.path(), "it is a folder"}};
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path.toStdString());
        try {
            ReadLessonFile(path);
            ADD_FAILURE() << "read";
        } catch (const LessonError& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    }
}

TEST(LessonFile, AFailedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.vekplane");
    const QJsonObject lesson = goodLesson();
    WriteLessonFile(path, LessonFromJson(QJsonDocument(lesson).toJson()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    // A disk that takes no more than 100 bytes of a file (as a full disk would), for whoever runs
    // the test, root included.
    rlimit before;
    // The limit in force is kept so it can be put back.
    getrlimit(RLIMIT_FSIZE, &before);
    // Past RLIMIT_FSIZE the process gets SIGXFSZ, which would end the whole test run; ignored, the
    // write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 100;
    // 100 bytes: the lesson written below runs past it, so its write cannot complete.
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(WriteLessonFile(path, Lesson{"cube", {}, 0, {}, {}, {}, {}}), LessonError);
    // Restored before the file is read back and before any other test writes.
    setrlimit(RLIMIT_FSIZE, &before);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file still holds the bytes of the first save.
    EXPECT_EQ(file.readAll(), old);
}

TEST(Picture, PngScalesAndKeepsItsBackground)
{
    const std::unique_ptr<gxObject> solid = showScene({"cube", {20, 30, 0}, {0, 0, 0}, 1, 1, 3});
    // The 1x picture of the whole area, against which each scale is compared.
    const QImage once = PngPicture(*solid, Area, {.WholeArea = true});
    for (int scale = 1; scale <= MaxPictureScale; ++scale) {
        for (bool transparent : {false, true}) {
            SCOPED_TRACE(scale);
            // The options given by position: the scale first, then the transparency.
            const QImage png = PngPicture(*solid, Area, {scale, transparent, false, false, true});
            // At scale 3 the 400 by 300 area gives 1200 by 900.
            EXPECT_EQ(png.size(), Area * scale);
            // The corner is background: white, or wholly transparent.
            EXPECT_EQ(png.pixel(0, 0), transparent ? qRgba(0, 0, 0, 0) : qRgb(255, 255, 255));
            // The same drawing at more detail: where the picture at 1x has a black stroke, the
            // larger one has it too.
            int missed = 0;
            // For a pure black pixel at (x, y) of the 1x picture, an opaque pixel with grey below
            // 64 is looked for within scale pixels of (x*scale, y*scale); at scale 3 a black pixel
            // at (10, 20) is looked for in the 7 by 7 square about (30, 60).
            for (int y = 0; y < Area.height(); ++y)
                for (int x = 0; x < Area.width(); ++x)
                    if (once.pixel(x, y) == qRgb(0, 0, 0)) {
                        bool found = false;
                        for (int dy = -scale; dy <= scale && !found; ++dy)
                            for (int dx = -scale; dx <= scale && !found; ++dx) {
                                const QPoint p(x * scale + dx, y * scale + dy);
                                // Checked against the picture's rectangle, so strokes at the
                                // border are looked for only inside it.
                                found = png.rect().contains(p) && qAlpha(png.pixel(p)) == 255 &&
                                        qGray(png.pixel(p)) < 64;
                            }
                        missed += !found;
                    }
            EXPECT_EQ(missed, 0);
        }
    }
}

// A PNG file holds exactly the pixels drawn, with or without its background, whether it is written
// at once or by a thread of its own.
TEST(Picture, PngFilesHoldThePixelsDrawn)
{
    const std::unique_ptr<gxObject> solid = showScene({"cube", {20, 30, 0}, {0, 0, 0}, 1, 1, 3});
    const QTemporaryDir dir;
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent);
        const PictureOptions options{.Transparent = transparent, .WholeArea = true};
        // Both sides are converted to one format, so pixels are compared, not how a PNG file is
        // read back.
        const QImage drawn = PngPicture(*solid, Area, options).convertToFormat(QImage::Format_ARGB32);
        const QString now = dir.filePath("now.png"), later = dir.filePath("later.png");
        WritePicture(now, *solid, Area, options);
        // The background write is awaited through its future before its file is read.
        std::future<void> written = WritePictureInBackground(later, *solid, Area, options);
        written.get();
        for (const QString& path : {now, later})
            EXPECT_TRUE(QImage(path).convertToFormat(QImage::Format_ARGB32) == drawn) << path.toStdString();
    }
    // The folder "none" does not exist, so the write fails, and get() rethrows its exception.
    std::future<void> refused = WritePictureInBackground(dir.filePath("none/there.png"), *solid, Area, {});
    EXPECT_THROW(refused.get(), std::exception) << "a failure comes back through the future";
}

// The groups of the SVG and their strokes: one polyline per edge drawn, one circle per point.
TEST(Picture, SvgHoldsTheNamedGroups)
{
    // Per scene, the expected numbers of visible and hidden edge polylines, point circles and
    // section paths.
    struct Case {
        SceneCase Scene;
        int Visible, Hidden, Points, Section;
    };
    const Case cases[] = {
        // The cube from the front shows one face: 4 edges visible, 8 hidden.
        {{"cube", {0, 0, 0}, {0, 0, 0}, 1, 1, 0}, 4, 8, 0, 0},
        // Three faces toward the viewer: 9 visible edges, 3 hidden.
        {{"cube", {20, 30, 0}, {0, 0, 0}, 1, 1, 3}, 9, 3, 3, 1},
        {{"cube", {20, 30, 0}, {0, 0, 0}, 1, 1, 2}, 9, 3, 2, 0},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<gxObject> solid = showScene(c.Scene);
        QDomDocument svg;
        ASSERT_TRUE(svg.setContent(SvgPicture(*solid, Area, {})));
        EXPECT_EQ(svg.documentElement().tagName(), "svg");
        // The top-level g elements of the SVG, by their id.
        std::map<QString, QDomElement> groups;
        const QDomNodeList gs = svg.documentElement().childNodes();
        for (int i = 0; i < gs.size(); ++i)
            if (gs.at(i).toElement().tagName() == "g")
                groups[gs.at(i).toElement().attribute("id")] = gs.at(i).toElement();
        for (const char* name : PictureGroups)
            EXPECT_TRUE(groups.count(name)) << name;
        EXPECT_EQ(groups[VisibleEdgesGroup].elementsByTagName("polyline").size(), c.Visible);
        EXPECT_EQ(groups[HiddenEdgesGroup].elementsByTagName("polyline").size(), c.Hidden);
        EXPECT_EQ(groups[PointsGroup].elementsByTagName("circle").size(), c.Points);
        // Three picks give one section path; two give none.
        EXPECT_EQ(groups[SectionGroup].elementsByTagName("path").size(), c.Section);
        // Hidden edges keep their dots.
        const QDomNodeList hidden = groups[HiddenEdgesGroup].elementsByTagName("g");
        for (int i = 0; i < hidden.size(); ++i)
            if (hidden.at(i).firstChildElement().tagName() == "polyline") {
                EXPECT_TRUE(hidden.at(i).toElement().hasAttribute("stroke-dasharray"));
            }
    }
}

// A device that keeps the polygons and lines painted on it at the coordinates they are painted
// at, with whether their pen was dashed.
class StrokeRecorder : public QPaintDevice {
public:
    // One polygon or line as painted: its points in device coordinates, whether it was open, drawn
    // as a polyline, and whether its pen was dashed.
    struct Stroke {
        std::vector<QPointF> points;
        bool open, dashed;
    };
    std::vector<Stroke> strokes;

    // The engine lives in the device and points back to it, so each recorder collects its own
    // strokes.
    explicit StrokeRecorder(QSize size) : size_(size), engine_(this) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    // The given size, a fixed 96 dpi and 32 bits, and the pixel ratio QPaintDevice works out; any
    // other metric is 1.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 1;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        // AllFeatures tells QPainter that the engine handles everything itself, so it passes the
        // shapes on rather than emulating features the engine lacks.
        explicit Engine(StrokeRecorder* owner) : QPaintEngine(AllFeatures), owner_(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        // Only the pen is followed, since only its style decides whether a stroke is dashed.
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & DirtyPen)
                pen_ = state.pen();
        }
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
        {
            // PolylineMode marks an open stroke; a polygon of any other mode counts as closed, as
            // a filled section is.
            owner_->strokes.push_back({{points, points + count}, mode == PolylineMode,
                                       pen_.style() != Qt::SolidLine && pen_.style() != Qt::NoPen});
        }
        // Pixmaps are not strokes and are left out.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    private:
        StrokeRecorder* owner_;
        QPen pen_;
    };
    QSize size_;
    // mutable because paintEngine() is const and hands it out.
    mutable Engine engine_;
};

// The points of the section's fill as the solid paints it on its own canvas, as on the screen.
std::vector<QPointF> sectionOnScreen(gxObject& solid, StrokeRecorder& recorder)
{
    // The canvas paints on the recorder, and keepOnly lets only the section group's strokes
    // through.
    TCanvas canvas(&recorder);
    canvas.keepOnly(SectionGroup);
    solid.SetCanvas(&canvas, Area.width(), Area.height());
    solid.PaintPicture();
    // The canvas is released and taken from the solid before it goes out of scope, so the solid
    // keeps no pointer to it.
    canvas.release();
    solid.SetCanvas(nullptr, Area.width(), Area.height());
    // The fill is the first closed stroke; with none the result is empty.
    const auto fill = std::ranges::find(recorder.strokes, false, &StrokeRecorder::Stroke::open);
    return fill == recorder.strokes.end() ? std::vector<QPointF>{} : fill->points;
}

// A cone's ellipse is drawn as its true curve: enlarged eight times, its outline on the screen
// turns by less than 2 degrees from one drawn point to the next, and the part behind the cone is
// dashed as hidden edges are. A picture written of it may be enlarged at will: its curve has
// more points than the screen's.
TEST(Picture, AConesEllipseStaysSmoothEnlargedEightTimes)
{
    const std::unique_ptr<gxObject> solid = showScene({"cone", {-45, -30, 0}, {0, 0, 0}, 1, 1, 0});
    // A plane whose normal is turned 0.3 radians from the y axis, given to the cone by three
    // picks; it cuts an ellipse.
    pickPlane(*solid, ConeEntry(), {-std::sin(0.3), std::cos(0.3), 0}, 0.2 * std::cos(0.3));
    ASSERT_EQ(solid->PickedCount, 3);
    StrokeRecorder usual(Area), exported(Area);
    // How many points the section's fill has on the screen at zoom 1.
    const size_t onScreen = sectionOnScreen(*solid, usual).size();
    // The exported picture of the section group alone; its first stroke must have more than twice
    // the screen's points.
    RenderPicture(*solid, exported, Area, {.WholeArea = true}, SectionGroup);
    EXPECT_GT(exported.strokes.front().points.size(), 2 * onScreen);
    Point3D middle;
    // The mean of the section's corners, projected to a pixel, is the centre the picture is zoomed
    // about eight times.
    for (int32_t k = 0; k < solid->SectionCount; ++k)
        middle = middle + (1.0 / solid->SectionCount) * solid->SectionPolygon[k];
    double x = middle.x, y = middle.y;
    solid->Project(x, y, middle.z);
    solid->ZoomPicture(8, x, y);
    StrokeRecorder enlarged(Area);
    const std::vector<QPointF> p = sectionOnScreen(*solid, enlarged);
    EXPECT_GT(p.size(), 200u) << "not the fifty-sided section";
    double largest = 0;
    // The turn from each segment to the next is atan2 of their cross and dot products, taken
    // around the closed outline by the modulo; 2 degrees is about 0.035 radians.
    for (size_t k = 0; k < p.size(); ++k) {
        const QPointF u = p[(k + 1) % p.size()] - p[k], v = p[(k + 2) % p.size()] - p[(k + 1) % p.size()];
        largest = std::max(largest, std::abs(std::atan2(u.x() * v.y() - u.y() * v.x(), QPointF::dotProduct(u, v))));
    }
    EXPECT_LT(largest * 180 / std::numbers::pi, 2);
    // Whether the enlarged picture has an open stroke of the given dashing.
    const auto outline = [&](bool dashed) {
        return std::ranges::any_of(enlarged.strokes, [&](const auto& s) { return s.open && s.dashed == dashed; });
    };
    EXPECT_TRUE(outline(true)) << "the hidden part";
    EXPECT_TRUE(outline(false)) << "the part in sight";
    ReleaseGeneratedBuffers();
}

// Names of the vertices, and of picked points off the vertices, are text of the labels group only.
TEST(Picture, SvgKeepsTheLabelsInTheirGroup)
{
    const std::unique_ptr<gxObject> solid = showScene({"cube", {20, 30, 0}, {0, 0, 0}, 1, 1, 2});
    // Labels are switched on after the scene is built, before the SVG is written.
    solid->ShowLabels = true;
    QDomDocument svg;
    ASSERT_TRUE(svg.setContent(SvgPicture(*solid, Area, {})));
    const QDomNodeList texts = svg.elementsByTagName("text");
    QStringList names;
    for (int i = 0; i < texts.size(); ++i) {
        // Each text sits three levels below the labels group.
        EXPECT_EQ(texts.at(i).parentNode().parentNode().parentNode().toElement().attribute("id"), LabelsGroup);
        names << texts.at(i).toElement().text().trimmed();
    }
    names.sort();
    // Sorted: the cube's eight vertices and the two picked points, P and Q.
    EXPECT_EQ(names.join(","), QString::fromUtf8("A,A₁,B,B₁,C,C₁,D,D₁,P,Q")) << "indices printed as subscripts";
}

TEST(Picture, PdfIsAPdfDocument)
{
    // A dodecahedron with three face picks; only the start and end of the bytes are checked.
    const std::unique_ptr<gxObject> solid = showScene({"dodecahedron", {20, 30, 0}, {0, 0, 0}, 1, 1, 3});
    const QByteArray pdf = PdfPicture(*solid, Area, {});
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
}

TEST(Picture, BlackAndWhiteHasOnlyGreys)
{
    DrawingPreferencesRecord colourful = DefaultDrawingPreferences;
    // A solid fill style, so the colour picture has a coloured section to turn grey.
    colourful.sStyle = bsSolid;
    std::unique_ptr<gxObject> solid = showScene({"cube", {20, 30, 0}, {0, 0, 0}, 1, 1, 3});
    GiveDrawingPreferences(*solid, colourful);
    const QImage colour = PngPicture(*solid, Area, {});
    // The third option asks for black and white; the rest are as the colour picture's.
    const QImage grey = PngPicture(*solid, Area, {1, false, true, false});
    ASSERT_EQ(grey.size(), colour.size());
    bool colourSeen = false, lightGreySeen = false;
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb c = colour.pixel(x, y), g = grey.pixel(x, y);
            // Red differing from blue marks a coloured pixel; without one the check of greys would
            // prove nothing.
            colourSeen |= qRed(c) != qBlue(c);
            EXPECT_TRUE(qRed(g) == qGreen(g) && qGreen(g) == qBlue(g)) << x << "," << y;
            // The colours become greys, LightGrey among them.
            lightGreySeen |= g == QColor(toQColor(LightGrey)).rgb();
        }
    EXPECT_TRUE(colourSeen);
    EXPECT_TRUE(lightGreySeen);
}

// The smallest rectangle holding every pixel that is not pure white; empty for a blank image.
QRect drawnBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

// A page of another shape and size: the drawing's box is scaled to fill it one way and centred.
TEST(Picture, PrintFitsTheDrawingToThePage)
{
    const std::unique_ptr<gxObject> solid = showScene({"cube", {20, 30, 0}, {0, 0, 0}, 1, 1, 3});
    // A portrait page of 800 by 1200 with a target of 600 by 1000 at (100, 100), centred at (400,
    // 600).
    QImage page(800, 1200, QImage::Format_RGB32);
    page.fill(Qt::white);
    PaintFitted(*solid, page, QRectF(100, 100, 600, 1000), Area, {});
    const QRect onPage = drawnBox(page), onScreen = drawnBox(PngPicture(*solid, Area, {.WholeArea = true}));
    const QRectF box = PictureBox(*solid, Area, {});
    // The smaller of the two ratios fits the drawing's box to the target one way and leaves room
    // the other.
    const double scale = std::min(600 / box.width(), 1000 / box.height());
    EXPECT_NEAR(onPage.width(), onScreen.width() * scale, 4);
    EXPECT_NEAR(onPage.height(), onScreen.height() * scale, 4);
    // The strokes need not sit at the box's centre; their offset from it, scaled, is added to the
    // page's centre.
    const QPointF offCentre = QPointF(onScreen.center()) - box.center();
    EXPECT_NEAR(onPage.center().x(), 400 + offCentre.x() * scale, 3);
    EXPECT_NEAR(onPage.center().y(), 600 + offCentre.y() * scale, 3);
}

// Printed to PDF through the printer and rendered back to pixels: on every page size and
// orientation the drawing lies within the margins, centred, and fills them one way.
TEST(Picture, APrintedPageHasTheDrawingCentredWithinItsMargins)
{
    // The printed page is rendered back to pixels by pdftoppm; without it the test is skipped.
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const std::unique_ptr<gxObject> solid = showScene({"prism5", {20, 30, 0}, {0.5, 0.3, 0}, 1, 1, 3});
    QTemporaryDir dir;
    // At 50 dots per inch an A4 page of about 595 by 842 points becomes about 413 by 585 pixels.
    const int dpi = 50;
    for (QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
        for (QPageLayout::Orientation orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
            // The orientation enum is 0 for portrait, which picks the trace's word.
            SCOPED_TRACE(QPageSize(size).name().toStdString() + (orientation ? " landscape" : " portrait"));
            const QString pdf = dir.filePath("page.pdf");
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            // A 15 mm margin on every side, the one the checks below use.
            printer.setPageLayout(QPageLayout(QPageSize(size), orientation, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
            PaintOnPage(*solid, printer, Area, {});
            ASSERT_EQ(QProcess::execute("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", pdf,
                                                     dir.filePath("page")}), 0);
            const QImage page(dir.filePath("page.png"));
            const QSizeF portrait = QPageSize(size).sizePoints();
            const QSizeF expected = orientation == QPageLayout::Portrait ? portrait : portrait.transposed();
            ASSERT_NEAR(page.width(), expected.width() * dpi / 72, 1);
            ASSERT_NEAR(page.height(), expected.height() * dpi / 72, 1);
            // 15 mm at 50 dpi is about 29.5 pixels.
            const double margin = 15 / 25.4 * dpi;
            const QRectF inside = QRectF(QPointF(0, 0), page.size()).adjusted(margin, margin, -margin, -margin);
            const QRect drawn = drawnBox(page);
            ASSERT_FALSE(drawn.isEmpty()) << "a blank page";
            EXPECT_TRUE(inside.contains(drawn)) << "drawn " << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height();
            EXPECT_NEAR(drawn.center().x(), inside.center().x(), 2);
            EXPECT_NEAR(drawn.center().y(), inside.center().y(), 2);
            // Filling one way: the drawn box spans over 80 percent of the width or of the height
            // within the margins.
            EXPECT_GT(std::max(drawn.width() / inside.width(), drawn.height() / inside.height()), 0.8);
        }
    }
}

// A picture shows the drawing and a margin: the same pixels as the whole area's picture there,
// in PNG, SVG (whose numbers keep two decimals) and PDF (a page of the figure's size, or A4).
TEST(Picture, PicturesAreCroppedToTheDrawingUnlessTheWholeAreaIsAsked)
{
    const std::unique_ptr<gxObject> solid = showScene({"cube", {20, 30, 0}, {0.8, 0.4, 0}, 1, 0, 3});
    // The cropped area: the drawing and its margin.
    const QRect box = PictureBox(*solid, Area, {});
    const QRect strokes = drawnBox(PngPicture(*solid, Area, {.WholeArea = true}));
    EXPECT_TRUE(box.contains(strokes));
    EXPECT_LT(box.width() * box.height(), Area.width() * Area.height() / 2);
    // The left and bottom margins may exceed CropMargin by up to 6 pixels.
    EXPECT_LE(strokes.left() - box.left(), CropMargin + 6);
    EXPECT_LE(box.bottom() - strokes.bottom(), CropMargin + 6);
    // The cropped PNG is exactly the whole area's PNG cut at the box.
    EXPECT_TRUE(PngPicture(*solid, Area, {}) == PngPicture(*solid, Area, {.WholeArea = true}).copy(box));
    EXPECT_EQ(PictureBox(*solid, Area, {.WholeArea = true}), QRect(QPoint(0, 0), Area));

    const QByteArray svg = SvgPicture(*solid, Area, {.Smooth = true});
    // The SVG's viewBox starts at 0 0 and has the box's size.
    EXPECT_TRUE(svg.contains(QString(R"(viewBox="0 0 %1 %2")").arg(box.width()).arg(box.height()).toUtf8()));
    // Any geometry attribute holding a number with three or more decimals breaks the two-decimal
    // rule.
    const QRegularExpression longNumber(R"(\s(?:d|points|transform|x|y|cx|cy|r|rx|ry|width|height)="[^"]*\d\.\d{3})");
    EXPECT_FALSE(longNumber.match(QString::fromUtf8(svg)).hasMatch()) << longNumber.match(QString::fromUtf8(svg)).captured().toStdString();
    EXPECT_TRUE(svg.contains("<path") || svg.contains("<polyline"));

    // Reads the page size from the PDF's MediaBox, in points.
    const auto mediaBox = [](const QByteArray& pdf) {
        const QRegularExpressionMatch m =
            QRegularExpression(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])").match(QString::fromLatin1(pdf));
        return QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    };
    const QSizeF figure = mediaBox(PdfPicture(*solid, Area, {}));
    // A figure-sized page: pixels times 72 over PicturePixelsPerInch.
    EXPECT_NEAR(figure.width(), box.width() * 72 / PicturePixelsPerInch, 1);
    EXPECT_NEAR(figure.height(), box.height() * 72 / PicturePixelsPerInch, 1);
    const QSizeF a4 = mediaBox(PdfPicture(*solid, Area, {.PdfOnA4 = true}));
    const QSizeF a4Points = QPageSize(QPageSize::A4).sizePoints();
    // On A4 either orientation is accepted.
    EXPECT_TRUE(std::abs(a4.width() - a4Points.width()) < 1 || std::abs(a4.width() - a4Points.height()) < 1);
}

// The program itself, started with no display at all.
class CommandLine : public ::testing::Test {
protected:
    using Result = ProgramResult;

    // The built program named by VEKFORGE_BINARY.
    Result run(const QStringList& arguments) { return run(VEKFORGE_BINARY, arguments); }

    // The program started by a shell line, e.g. to set a limit first.
    Result runInShell(const QString& line, const QStringList& arguments)
    {
        // sh -c runs the line and then exec "$0" "$@", with the binary as $0 and the arguments as
        // $@, so the line's ulimit, unset or redirection holds for the program that replaces the
        // shell, and no argument is split or quoted again.
        return run("/bin/sh", QStringList{"-c", line + " exec \"$0\" \"$@\"", VEKFORGE_BINARY} + arguments);
    }

    // Each run gets the test's folder; the relative names of its arguments land there, where
    // path() finds them.
    Result run(const QString& binary, const QStringList& arguments) { return RunWithoutDisplay(binary, arguments, dir); }

    QString path(const char* name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

TEST_F(CommandLine, WritesFiguresWithoutADisplay)
{
    // The lesson file is saved from an in-process scene; its PNG is later compared with the
    // window's picture of that scene.
    const std::unique_ptr<gxObject> solid = showScene({"cube", {20, 30, 0}, {0, 0, 0}, 1, 1, 3});
    WriteLessonFile(path("lesson.vekplane"), LessonOfSolid(*solid, "cube", DefaultDrawingPreferences));
    struct Case {
        QStringList Arguments;
        const char* Png;
        QSize Size;
    };
    // The default size is 600 by 600; 300x200 at scale 2 gives 600 by 400; several exports may
    // share one run, also in the --export=NAME form.
    const Case cases[] = {
        {{"--export", "a.png", "--solid", "cube"}, "a.png", {600, 600}},
        {{"--export", "b.png", "--size", "300x200", "--scale", "2", "--solid", "cone", "--perspective", "off"},
         "b.png", {600, 400}},
        {{"--export=c.svg", "--export", "c.pdf", "--export", "c.png", "--solid", "prism3", "--turn", "10,20,30",
          "--points", "0:0.7:0"},
         "c.png", {600, 600}},
        {{"--export", "e.png", "--solid", "cube", "--turn", "20,30,0", "--points", "mid:AB,CC1@1/3,D1"}, "e.png",
         {600, 600}},
        {{"--export", "d.png", "--size", "400x300", "lesson.vekplane"}, "d.png", {400, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const Result r = run(c.Arguments);
        EXPECT_EQ(r.Status, 0) << r.Error.toStdString();
        EXPECT_EQ(QImage(path(c.Png)).size(), c.Size);
    }
    // With no settings file the section is filled, light and translucent, as the window shows it.
    const QImage withSection(path("e.png"));
    int lightBlue = 0;
    for (int y = 0; y < withSection.height(); ++y)
        for (int x = 0; x < withSection.width(); ++x) {
            const QColor c = withSection.pixelColor(x, y);
            // The section's light blue, 204, 204, 255, with 2 of slack in red and green for its
            // translucent blending.
            lightBlue += std::abs(c.red() - 204) <= 2 && std::abs(c.green() - 204) <= 2 && c.blue() == 255;
        }
    // More than 5000 such pixels: a filled section, not an outline.
    EXPECT_GT(lightBlue, 5000);
    // With no settings file the labels are shown and the lines smooth, as the window shows them.
    solid->ShowLabels = true;
    EXPECT_TRUE(QImage(path("d.png")).convertToFormat(QImage::Format_ARGB32) ==
                PngPicture(*solid, Area, {1, false, false, true, true}).convertToFormat(QImage::Format_ARGB32))
        << "the lesson's figure is the window's picture";
    QFile pdf(path("c.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The PDF must start with its header, and the SVG must parse as XML.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    QDomDocument svg;
    QFile svgFile(path("c.svg"));
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.setContent(&svgFile));
}

TEST_F(CommandLine, BadArgumentsGetOneLineAndStatusTwo)
{
    // A lesson-named file that is no JSON, and a named pipe, both used by several cases.
    QFile notLesson(path("notes.vekplane"));
    ASSERT_TRUE(notLesson.open(QIODevice::WriteOnly));
    notLesson.write("not a lesson");
    notLesson.close();
    ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe.vekplane")).constData(), 0600), 0);
    struct Case {
        QStringList Arguments;
        const char* Error;
    };
    const Case cases[] = {
        {{"--export", "a.png"}, "name either a lesson file or --solid NAME"},
        {{"--export", "a.png", "--solid", "hypercube"}, "unknown solid 'hypercube'"},
        {{"--export", "a.gif", "--solid", "cube"}, "must end in .png, .svg or .pdf"},
        {{"--export", "a.png", "--solid", "cube", "--size", "800"}, "--size wants WIDTHxHEIGHT"},
        {{"--export", "a.png", "--solid", "cube", "--size", "8x8"}, "too small"},
        {{"--export", "a.png", "--solid", "cube", "--size", "5000x100", "--scale", "2"}, "over 8000 pixels"},
        {{"--export", "a.png", "--solid", "cube", "--scale", "5"}, "--scale wants a whole number from 1 to 4"},
        {{"--export", "a.png", "--solid", "cube", "--turn", "10,20"}, "--turn wants three numbers"},
        {{"--export", "a.png", "--solid", "cube", "--turn", "nan,0,0"}, "--turn wants three numbers"},
        {{"--export", "a.png", "--solid", "cube", "--perspective", "huge"}, "--perspective wants"},
        {{"--export", "a.png", "--solid", "cube", "--points", "5:5:5"}, "not on the surface"},
        {{"--export", "a.png", "--solid", "cube", "--points", "A,B,Q"}, "'Q' is no vertex of the cube"},
        {{"--export", "a.png", "--solid", "cube", "--points", "mid:AC"}, "'AC' is no edge of the cube"},
        {{"--export", "a.png", "--solid", "cube", "--points", "AB@2/3x"}, "is not a number from 0 to 1"},
        {{"--export", "a.png", "--solid", "cube", "--points", "AB@3/2"}, "is not a number from 0 to 1"},
        {{"--export", "a.png", "--solid", "cylinder", "--points", "A"}, "'A' is no place of the cylinder"},
        {{"--export", "a.png", "--solid", "cube", "--points", "A,mid:AB,B"}, "make no section"},
        {{"--export", "a.png", "--solid", "cube", "--points", "1:0:0,1:0.5:0,1:0:0.5"}, "make no section"},
        {{"--export", "a.png", "--solid", "cube", "--points", "1:0:0,1:1:1,0:1:1,0:0:1"}, "three points at most"},
        {{"--export", "a.png", "--solid", "cube", "--plane", "B,D || AC"}, "the line lies in the plane through the two points"},
        {{"--export", "a.png", "--solid", "cube", "--plane", "B,D | AC"}, "is no plane: write it as B,N || AC"},
        {{"--export", "a.png", "--solid", "cube", "--plane", "B,D || ACB"}, "'ACB' is not a line"},
        {{"--export", "a.png", "--solid", "cube", "--plane", "B || AC"}, "'AC' is not a plane"},
        {{"--export", "a.png", "--solid", "cube", "--plane", "A,B,C || D1"}, "more than two points before the sign"},
        {{"--export", "a.png", "--solid", "cube", "--plane", "Q perp AC"}, "'Q' is no vertex of the cube"},
        {{"--export", "a.png", "--solid", "cube", "--plane", "A1 || ABC"}, "the plane misses the solid or only touches it"},
        {{"--export", "a.png", "--solid", "cube", "--plane", "B perp AC", "--points", "A,B,C"}, "either by --points or by --plane"},
        {{"--export", "a.png", "notes.vekplane", "--plane", "B perp AC"}, "go with --solid"},
        {{"--export", "a.png", "--solid", "cube", "notes.vekplane"}, "either a lesson file or --solid"},
        {{"--export", "a.png", "notes.vekplane", "--turn", "1,2,3"}, "go with --solid"},
        {{"--export", "a.png", "notes.vekplane"}, "notes.vekplane: it is not a JSON file"},
        {{"--export", "a.png", "missing.vekplane"}, "missing.vekplane: No such file"},
        {{"--export", "a.png", "--solid", "cube", "--frobnicate"}, "Unknown option 'frobnicate'"},
        {{"--export"}, "Missing value after '--export'"},
        {{"--export", "a.png", "--solid", "cube", "--points", "AB@1/3/4"}, "is not a number from 0 to 1"},
        {{"--export", "a.png", "--solid", "cube", "--solid", "cone"}, "--solid is given more than once"},
        {{"--export", "a.png", "--solid", "cube", "--points", "A", "--points", "B,C1"}, "--points is given more than once"},
        {{"--export", "a.png", "pipe.vekplane"}, "pipe.vekplane: it is not a regular file"},
        {{"--export", "a.png", "--solid", "cuboid:1e-300,1e-300,1e-300"}, "AB must be a length from 0.001 to 1000"},
        {{"--export", "a.png", "--solid", "tetrahedron:1,2"}, "a tetrahedron takes 1 size, not 2"},
        {{"--export", "a.png", "--solid", "cuboid:3,4"}, "a cuboid takes 3 sizes, not 2"},
        {{"--export", "a.png", "--solid", "cube", "--points", "A,BB1 1e308:1e308"},
         "the numbers of the ratio '1e308:1e308' are too large"},
        {{"--worksheet", "2", "--solids", "cube,cuboid:3,4,5", "--export", "a.pdf"},
         "--solids: cuboid is a solid of given sizes, and a worksheet takes only the catalogue's solids: prism3, "},
        // The window's arguments are checked before it asks for a display.
        {{"--bogus"}, "Unknown option 'bogus'"},
        {{"--solid", "hypercube"}, "unknown solid 'hypercube'"},
        {{"--solid", "cuboid:2000,1000,1000"}, "AB must be a length from 0.001 to 1000, not 2000"},
        {{"--solid", "cube", "--turn", "1,2,3"}, "go with --export"},
        {{"notes.vekplane", "pipe.vekplane"}, "one lesson file at most"},
    };
    // Every refusal: status 2, one line starting "vekforge: " with its reason, and no figure file
    // left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const Result r = run(c.Arguments);
        EXPECT_EQ(r.Status, 2);
        EXPECT_TRUE(r.Error.startsWith("vekforge: ")) << r.Error.toStdString();
        EXPECT_TRUE(r.Error.contains(c.Error)) << r.Error.toStdString();
        EXPECT_FALSE(r.Error.contains('\n')) << r.Error.toStdString();
        // Nothing is written, even where the other arguments were good.
        EXPECT_FALSE(QFile::exists(path("a.png")));
        EXPECT_FALSE(QFile::exists(path("a.pdf")));
    }
}

// Without XDG_RUNTIME_DIR, as under su or in a container: what the program says is all of its
// standard error.
TEST_F(CommandLine, ARunPrintsOnlyItsOwnLines)
{
    // An empty Error means standard error must be empty; otherwise it must start with the line
    // given.
    const struct {
        QStringList Arguments;
        const char* Error;
    } cases[] = {
        {{"--export", "a.png", "--solid", "cube"}, ""},
        {{"--solid", "cube", "--points", "A,C,C1", "--facts"}, ""},
        {{"--export", "a.png", "--solid", "hypercube"}, "vekforge: unknown solid 'hypercube'; one of: "},
        {{"--export", "a.png", "--solid", "cuboid:0,1,1"}, "vekforge: --solid cuboid:0,1,1: AB must be a length"},
        {{"--solid", "cube", "--points", "A,C", "--steps"}, "vekforge: --steps needs a section"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        // Without XDG_RUNTIME_DIR Qt would print a warning of its own on standard error; the run
        // must print none.
        const Result r = runInShell("unset XDG_RUNTIME_DIR;", c.Arguments);
        EXPECT_TRUE(*c.Error ? r.Error.startsWith(c.Error) : r.Error.isEmpty()) << r.Error.toStdString();
        EXPECT_FALSE(r.Error.contains('\n')) << r.Error.toStdString();
    }
}

// The sizes that once made a placement "scale the solid by less than 1/100 or more than 100": a
// circumradius past 260 or below 0.026.
TEST_F(CommandLine, SolidsOfLargeAndSmallSizesGiveTheirFactsAndFigures)
{
    const struct {
        const char* Solid;
        const char* Points;
    } cases[] = {
        {"cuboid:300,400,500", "A,C,C1"},
        {"cuboid:0.01,0.02,0.015", "A,C,C1"},
        {"prism:12,1000,1000", "A,C,B1"},
        {"pyramid3sa:0.003,0.004,0.005,0.006", "mid:AB,mid:BC,S"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Solid);
        // Each extreme size must give its facts and a 600 by 600 figure.
        const Result r = run({"--export", "a.png", "--solid", c.Solid, "--points", c.Points, "--facts"});
        EXPECT_EQ(r.Status, 0) << r.Error.toStdString();
        EXPECT_TRUE(r.Output.startsWith("Shape: ")) << r.Output.toStdString();
        EXPECT_EQ(QImage(path("a.png")).size(), QSize(600, 600));
    }
}

// The measures asked for by name print after the facts as the window's Section panel shows them,
// exact where the solid is, and the figures draw their perpendiculars.
TEST_F(CommandLine, PrintsTheMeasuresAskedForAfterTheFacts)
{
    // The same cuboid built in-process, with AB = 3, AD = 4 and AA1 = 6, the order in which the
    // errors above name the sizes; the run's output must equal its facts and measures.
    const CatalogueEntry entry = SizedEntry({SizedKind::Cuboid, {3, 4, 6}});
    gxObject solid(entry.VertexTable, entry.VertexCount, entry.FaceList, entry.FaceCount);
    PrepareSolid(solid, entry, nullptr, Area.width(), Area.height());
    solid.Redraw();
    for (const char* point : {"A1", "B", "D"})
        solid.PickRef(ParsePointEntry(point, {solid, "cuboid"}));
    // A distance from C1, the line AC1 and the skew pair AA1, BD.
    const GivenMeasures asked{{"C1"}, {"AC1"}, {"AA1,BD"}};
    const QStringList section{"--solid", "cuboid:3,4,6", "--points", "A1,B,D"};
    const QStringList measures{"--distance", "C1", "--line", "AC1", "--skew", "AA1,BD"};
    const Result r = run(section + QStringList{"--facts"} + measures);
    EXPECT_EQ(r.Status, 0) << r.Error.toStdString();
    EXPECT_EQ(r.Output, (FactsText(solid) + MeasureGiven(solid, asked).Lines).join('\n') + '\n');
    // With A at the origin the plane A1BD is 4x + 3y + 2z = 12, and C1 = (3, 4, 6) gives |36 - 12|
    // / √29 = 24√29/29 ≈ 4.457.
    EXPECT_TRUE(r.Output.contains(QString::fromUtf8("Distance from C1 to the plane: 24\u221a29/29 = 4.457\n")));

    EXPECT_EQ(run(section + QStringList{"--export", "plain.png"}).Status, 0);
    EXPECT_EQ(run(section + QStringList{"--export", "measured.png"} + measures).Status, 0);
    // The two figures differ only by the measures' perpendiculars.
    EXPECT_NE(QImage(path("plain.png")), QImage(path("measured.png"))) << "the perpendiculars are drawn";

    const struct {
        QStringList Arguments;
        const char* Error;
    } bad[] = {
        {{"--solid", "cube", "--points", "A1,B,D", "--distance", "Z"}, "no point is named Z"},
        {{"--solid", "cube", "--line", "AC1"}, "a measure to the plane needs a section"},
        {{"--solid", "cube", "--skew", "AB1"}, "two lines are given by four points"},
    };
    // Each bad measure is status 2 with its reason.
    for (const auto& b : bad) {
        const Result refused = run(b.Arguments);
        EXPECT_EQ(refused.Status, 2) << b.Error;
        EXPECT_TRUE(refused.Error.contains(b.Error)) << refused.Error.toStdString();
    }
}

TEST_F(CommandLine, TheWindowWithoutADisplaySaysSoAndBadArgumentsAreRefusedWithOne)
{
    // No display is set in the run, so starting the window fails with status 1 and one line.
    const Result plain = run({});
    EXPECT_EQ(plain.Status, 1);
    EXPECT_EQ(plain.Error, "vekforge: the window needs a display, and none is set; --export writes figures "
                           "without one");
    // With the offscreen platform set, a bad argument is still refused with 2.
    const Result bogus = runInShell("QT_QPA_PLATFORM=offscreen", {"--bogus"});
    EXPECT_EQ(bogus.Status, 2);
    EXPECT_EQ(bogus.Error, "vekforge: Unknown option 'bogus'.");
}

TEST_F(CommandLine, AWritePastTheFileSizeLimitFailsWithAMessageAndKeepsTheOldFile)
{
    QFile old(path("a.png"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // ulimit -f 1 allows one block, too little for the PNG; the run fails with 1 and a.png keeps
    // "old".
    const Result r = runInShell("ulimit -f 1;", {"--export", "a.png", "--solid", "cube"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_TRUE(r.Error.startsWith("vekforge: cannot write a.png")) << r.Error.toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
}

TEST_F(CommandLine, PrintsTheFactsAndStepsOfASectionWithoutAFigure)
{
    // A, C and C1 give the diagonal section ACC1A1, with sides a and a√2, so its area is √2 a² ≈
    // 1.414 a².
    const Result facts = run({"--solid", "cube", "--points", "A,C,C1", "--facts"});
    EXPECT_EQ(facts.Status, 0) << facts.Error.toStdString();
    EXPECT_TRUE(facts.Output.startsWith("Shape: rectangle\n")) << facts.Output.toStdString();
    EXPECT_TRUE(facts.Output.contains(QString::fromUtf8("Area: \u221a2 a\u00b2 = 1.414 a\u00b2\n"))) << facts.Output.toStdString();

    // The facts of a lesson file, after its figure.
    const std::unique_ptr<gxObject> solid = showScene({"cube", {20, 30, 0}, {0, 0, 0}, 1, 1, 3});
    WriteLessonFile(path("lesson.vekplane"), LessonOfSolid(*solid, "cube", DefaultDrawingPreferences));
    const Result fromLesson = run({"--export", "a.png", "lesson.vekplane", "--facts"});
    EXPECT_EQ(fromLesson.Status, 0) << fromLesson.Error.toStdString();
    EXPECT_TRUE(QFile::exists(path("a.png")));
    // Blank lines are dropped, so the facts must match line for line those of the in-process
    // solid.
    EXPECT_EQ(fromLesson.Output.split('\n', Qt::SkipEmptyParts).join('\n'), FactsText(*solid).join('\n'));

    // The steps as Copy steps gives them, numbered, after the facts; a textbook ratio among the points.
    const Result both = run({"--solid", "cube", "--turn", "20,30,0", "--points", "mid:AB,CC1 1:3,D1", "--steps", "--facts"});
    EXPECT_EQ(both.Status, 0) << both.Error.toStdString();
    EXPECT_TRUE(both.Output.contains("CC1: CQ : QC1 = 1 : 3")) << both.Output.toStdString();
    // Lines starting with a number and ". " are the steps; they must run 1, 2, 3 in order and end
    // the output.
    const QStringList steps = both.Output.split('\n', Qt::SkipEmptyParts).filter(QRegularExpression("^\\d+\\. "));
    ASSERT_GE(steps.size(), 3);
    for (qsizetype i = 0; i < steps.size(); ++i)
        EXPECT_TRUE(steps[i].startsWith(QString("%1. ").arg(i + 1))) << steps[i].toStdString();
    EXPECT_TRUE(both.Output.endsWith(steps.back() + '\n'));

    const struct {
        QStringList Arguments;
        const char* Error;
    } bad[] = {
        {{"--solid", "cube", "--points", "A,C", "--steps"}, "--steps needs a section"},
        {{"--solid", "cube", "--facts", "--size", "300x300"}, "--size and --scale go with --export"},
        {{"--solid", "cube", "--points", "A,BB1 0:1", "--facts"}, "a ratio needs two positive numbers"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const Result r = run(c.Arguments);
        EXPECT_EQ(r.Status, 2);
        EXPECT_TRUE(r.Error.contains(c.Error)) << r.Error.toStdString();
        // A refused run writes nothing to standard output.
        EXPECT_TRUE(r.Output.isEmpty());
    }
}

// A plane given by a parallel or a perpendicular, in each of its spellings: the same steps and facts
// as the definition given as the window gives it, places and all.
TEST_F(CommandLine, APlaneIsGivenAsTextbooksWriteIt)
{
    // Each row gives one plane in several spellings: ∥ as U+2225, ⊥ as U+22A5, and the midpoint of
    // CC1 as mid:, a 1:1 ratio or @1/2.
    const QStringList spellings[] = {
        {"B,mid:CC1 || AC", "B, CC1 1:1 \u2225 A,C", "B,CC1@1/2||AC"},
        {"mid:AA1 || ABC", "AA1@0.5 || A,B,C"},
        {"B perp AC1", "B \u22a5 AC1"},
        {"A,C1 perp ABC", "A,C1 \u22a5 ABC"},
    };
    for (const QStringList& same : spellings) {
        SCOPED_TRACE(same.front().toStdString());
        const Result first = run({"--solid", "cube", "--plane", same.front(), "--steps", "--facts"});
        EXPECT_EQ(first.Status, 0) << first.Error.toStdString();
        EXPECT_TRUE(first.Output.contains("The section is the")) << first.Output.toStdString();
        for (const QString& spelling : same) {
            const Result r = run({"--solid", "cube", "--plane", spelling, "--steps", "--facts"});
            // Every spelling gives the same steps and facts as the first.
            EXPECT_EQ(r.Output, first.Output) << spelling.toStdString();
        }
    }
    // The textbook's problem: the section through B and the midpoint N of CC1 parallel to AC.
    const Result textbook = run({"--solid", "cube", "--plane", "B,mid:CC1 || AC", "--steps"});
    EXPECT_TRUE(textbook.Output.contains("The cutting plane is parallel to AC and face ABCD holds AC"))
        << textbook.Output.toStdString();
    EXPECT_TRUE(textbook.Output.endsWith("The section is the quadrilateral BPD1K.\n")) << textbook.Output.toStdString();
}

// The area curve's table and the true shape's picture, asked for on the command line; both need a
// section.
TEST_F(CommandLine, WritesTheAreaCurveAndTheTrueShape)
{
    // The plane A1BD with six steps of the area curve, the true shape as PNG and SVG, and the
    // facts.
    const Result r = run({"--solid", "cube", "--points", "A1,B,D", "--area-curve", "curve.csv", "--area-steps", "6",
                          "--export-true-shape", "shape.png", "--export-true-shape", "shape.svg", "--facts"});
    EXPECT_EQ(r.Status, 0) << r.Error.toStdString();
    // The cut-off tetrahedron AA1BD is a sixth of the cube, leaving five sixths: 1 : 5.
    EXPECT_TRUE(r.Output.contains("Ratio of the volumes: 1 : 5")) << r.Output.toStdString();
    QFile csv(path("curve.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
    // Offsets 0 to 6 give seven rows, and the heading makes eight.
    ASSERT_EQ(rows.size(), 8) << "a heading and both ends of six steps";
    EXPECT_EQ(rows[0], "offset,area,sides,shape");
    // The sweep starts where there is no section: area and sides 0.
    EXPECT_TRUE(rows[1].startsWith("0,0,0,")) << rows[1].toStdString();
    // Row 4 is offset 3 of 6, the middle, where the section is a hexagon.
    EXPECT_TRUE(rows[4].endsWith(",6,hexagon")) << rows[4].toStdString();
    EXPECT_EQ(QImage(path("shape.png")).isNull(), false);
    EXPECT_TRUE(QFile::exists(path("shape.svg")));

    const struct {
        QStringList Arguments;
        const char* Error;
    } bad[] = {
        {{"--solid", "cube", "--points", "A,C", "--area-curve", "c.csv"}, "--area-curve needs a section"},
        {{"--solid", "cube", "--export-true-shape", "s.png"}, "--export-true-shape needs a section"},
        {{"--solid", "cube", "--points", "A,C,C1", "--export-true-shape", "s.gif"}, "must end in .png, .svg or .pdf"},
        {{"--solid", "cube", "--points", "A,C,C1", "--area-curve", "c.csv", "--area-steps", "0"},
         "--area-steps wants a whole number"},
        {{"--solid", "cube", "--points", "A,C,C1", "--facts", "--area-steps", "10"}, "--area-steps goes with --area-curve"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        // Each case without a section, or with an option that does not fit, is refused with 2.
        const Result bad = run(c.Arguments);
        EXPECT_EQ(bad.Status, 2);
        EXPECT_TRUE(bad.Error.contains(c.Error)) << bad.Error.toStdString();
    }
}

TEST_F(CommandLine, AFailedWriteIsStatusOneAndTheOtherFiguresAreWritten)
{
    // The missing folder fails the PNG with status 1, while b.svg is still written.
    const Result r = run({"--export", "missing/a.png", "--export", "b.svg", "--solid", "cube"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_TRUE(r.Error.startsWith("vekforge: cannot write missing/a.png")) << r.Error.toStdString();
    EXPECT_TRUE(QFile::exists(path("b.svg")));
}

// One process writes every line's figure as a run of its own would, goes on past a bad line and
// names it, and answers with the worst status of its lines.
TEST_F(CommandLine, ABatchWritesEachLinesFigureAsItsOwnRunWould)
{
    // The three good lines, each written with a blank line after it.
    const QStringList lines[] = {
        {"--export", "cyl.png", "--solid", "cylinder", "--size", "300x200"},
        {"--export", "cube.png", "--solid", "cube", "--points", "mid:AB,CC1@1/3,D1"},
        {"--export", "cone.svg", "--export", "cone.png", "--solid", "cone", "--perspective", "off"},
    };
    QFile batch(path("figures.txt"));
    ASSERT_TRUE(batch.open(QIODevice::WriteOnly));
    batch.write("# figures for the lesson\n");
    for (const QStringList& line : lines)
        batch.write((line.join(' ') + "\n\n").toUtf8());
    batch.write("--export bad.png --solid hypercube\n");
    batch.write("--solid cube\n");
    batch.write("--export \"prism 3.png\" --solid prism3\n");
    batch.close();

    const Result r = run({"--batch", "figures.txt"});
    // The worst status of the lines, 2 for the refused ones.
    EXPECT_EQ(r.Status, 2);
    const QStringList errors = r.Error.split('\n');
    ASSERT_EQ(errors.size(), 2) << r.Error.toStdString();
    EXPECT_TRUE(errors[0].startsWith("vekforge: figures.txt line 8: unknown solid 'hypercube'")) << errors[0].toStdString();
    EXPECT_TRUE(errors[1].startsWith("vekforge: figures.txt line 9: ")) << errors[1].toStdString();
    EXPECT_TRUE(errors[1].contains("--export")) << errors[1].toStdString();
    EXPECT_TRUE(QFile::exists(path("cone.svg")));
    EXPECT_TRUE(QFile::exists(path("prism 3.png")));
    for (const QStringList& line : lines) {
        // The PNG of each line: its first export, or its second where the first is an SVG.
        const QString png = line[1].endsWith(".png") ? line[1] : line[3];
        // The batch's figure is loaded before the line's own run writes over it.
        const QImage fromBatch(path(qPrintable(png)));
        ASSERT_FALSE(fromBatch.isNull()) << png.toStdString();
        ASSERT_EQ(run(line).Status, 0);
        // A line's own run must give the same pixels as the batch.
        EXPECT_TRUE(QImage(path(qPrintable(png))) == fromBatch) << png.toStdString();
    }
}

TEST_F(CommandLine, ABatchTakesNoFigureArgumentsOfItsOwn)
{
    // A missing batch file, alone and with a figure argument beside it: both refused with one line
    // and status 2.
    for (const QStringList& arguments : {QStringList{"--batch", "missing.txt"},
                                         QStringList{"--batch", "missing.txt", "--solid", "cube"}}) {
        const Result r = run(arguments);
        EXPECT_EQ(r.Status, 2);
        EXPECT_TRUE(r.Error.startsWith("vekforge: ")) << r.Error.toStdString();
        EXPECT_FALSE(r.Error.contains('\n')) << r.Error.toStdString();
    }
}

// A device or a named pipe named as an output is written as "cat > NAME" would write it, and stays
// what it was; a folder or a socket is refused. Each file is a private node of the test's folder.
TEST_F(CommandLine, AnOutputThatIsNoRegularFileIsWrittenInPlaceOrRefused)
{
    const QStringList section = {"--solid", "cube", "--points", "A,C,C1"};
    const struct {
        const char* name;
        MakeNode make;
        QStringList arguments;
        int status;
        const char* error;  // after "vekforge: cannot write NAME: "
        const char* piped;  // what a reader of the pipe receives first
    } cases[] = {
        {"curve.csv", MakeFifo, {"--area-curve", "curve.csv"}, 0, "", "offset,area,sides,shape\n"},
        {"figure.png", MakeFifo, {"--export", "figure.png"}, 0, "", "\x89PNG"},
        {"shape.svg", MakeFifo, {"--export-true-shape", "shape.svg"}, 0, "", "<?xml"},
        {"null.csv", DeviceNode(MemoryDevice::Null), {"--area-curve", "null.csv"}, 0, "", nullptr},
        {"full.csv", DeviceNode(MemoryDevice::Full), {"--area-curve", "full.csv"}, 1, "No space left on device", nullptr},
        {"full.png", DeviceNode(MemoryDevice::Full), {"--export", "full.png"}, 1, "No space left on device", nullptr},
        {"full.pdf", DeviceNode(MemoryDevice::Full), {"--export-true-shape", "full.pdf"}, 1, "No space left on device",
         nullptr},
        {"folder.csv", MakeFolder, {"--area-curve", "folder.csv"}, 1, "Is a directory", nullptr},
        {"socket.png", MakeSocket, {"--export", "socket.png"}, 1, "it is a socket, not a file", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The node is made first, of the kind each case needs.
        ASSERT_TRUE(c.make(path(c.name)));
        struct stat before {}, after {};
        ASSERT_EQ(::stat(QFile::encodeName(path(c.name)).constData(), &before), 0);
        std::optional<PipeReader> reader;
        // A reader is attached before the run, so the program's write to the pipe finds one.
        if (c.piped)
            reader.emplace(path(c.name));
        const Result r = run(section + c.arguments);
        EXPECT_EQ(r.Status, c.status);
        // A failure names the output and the system's reason on one line; a success prints
        // nothing.
        EXPECT_EQ(r.Error, c.status ? QString("vekforge: cannot write %1: %2").arg(c.name, c.error) : "");
        if (reader) {
            EXPECT_TRUE(reader->bytes().startsWith(c.piped));
        }
        ASSERT_EQ(::stat(QFile::encodeName(path(c.name)).constData(), &after), 0);
        // Same mode and inode: the node was written where it is, not replaced by a new file.
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    // No hidden temporary file is left in the folder after any case.
    const QStringList temporary = QDir(dir.path()).entryList({".*"}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    EXPECT_TRUE(temporary.isEmpty()) << temporary.join(' ').toStdString();

    ASSERT_TRUE(MakeDevice(path("sheet.pdf"), MemoryDevice::Full));
    // A worksheet written to a full device fails the same way.
    const Result sheet = run({"--worksheet", "1", "--export", "sheet.pdf"});
    EXPECT_EQ(sheet.Status, 1);
    EXPECT_EQ(sheet.Error, "vekforge: cannot write sheet.pdf: No space left on device");
}

// "-" is standard output for the area curve, as for the facts and steps; what standard output does
// not take is a failure, not a success.
TEST_F(CommandLine, TextGoesToStandardOutputAndItsFailureIsStatusOne)
{
    const QStringList section = {"--solid", "cube", "--points", "A,C,C1"};
    // "-" sends the area curve to standard output after the facts; with 2 steps it is the heading
    // and three rows.
    const Result both = run(section + QStringList{"--facts", "--area-curve", "-", "--area-steps", "2"});
    EXPECT_EQ(both.Status, 0) << both.Error.toStdString();
    EXPECT_TRUE(both.Output.startsWith("Shape: rectangle\n")) << both.Output.toStdString();
    EXPECT_TRUE(both.Output.contains("\noffset,area,sides,shape\n")) << both.Output.toStdString();
    const QStringList lines = both.Output.split('\n', Qt::SkipEmptyParts);
    // From the heading to the end, four lines: the heading and offsets 0, 1 and 2.
    EXPECT_EQ(lines.size() - lines.indexOf("offset,area,sides,shape"), 4) << "a heading and both ends of two steps";
    EXPECT_FALSE(QFile::exists(path("-")));
    // As "--area-curve /dev/stdout" does: a link into /proc/self/fd, whose text names no file.
    ASSERT_TRUE(QFile::link("/proc/self/fd/1", path("stdout.csv")));
    const Result linked = run(section + QStringList{"--area-curve", "stdout.csv"});
    EXPECT_EQ(linked.Status, 0) << linked.Error.toStdString();
    EXPECT_TRUE(linked.Output.startsWith("offset,area,sides,shape\n")) << linked.Output.toStdString();

    ASSERT_TRUE(MakeDevice(path("full"), MemoryDevice::Full));
    for (const QStringList& asked : {QStringList{"--facts"}, QStringList{"--steps"}, QStringList{"--area-curve", "-"}}) {
        SCOPED_TRACE(asked.join(' ').toStdString());
        // The shell sends standard output to the full device before exec, so each text output
        // fails to write.
        const Result r = runInShell("exec >full;", section + asked);
        EXPECT_EQ(r.Status, 1);
        EXPECT_EQ(r.Error, "vekforge: cannot write standard output: No space left on device");
    }
}

// A batch from a pipe is read as from a file; one that cannot be read whole, or holds a line no
// figure needs, is refused before any figure is written.
TEST_F(CommandLine, ABatchIsReadFromAPipeAsFromAFileAndRefusedPastItsLimits)
{
    const QByteArray line = "--solid cube --export one.png\n";
    // A batch named "-" is read from standard input, here echo's pipe.
    const Result piped = runInShell("echo '--solid cube --export one.png' |", {"--batch", "-"});
    EXPECT_EQ(piped.Status, 0) << piped.Error.toStdString();
    EXPECT_TRUE(QFile::remove(path("one.png")));

    ASSERT_TRUE(MakeFifo(path("fifo.txt")));
    // Opening the fifo for writing waits until the program opens it for reading; the thread is
    // joined after the run.
    std::thread writer([&] {
        QFile fifo(path("fifo.txt"));
        if (fifo.open(QIODevice::WriteOnly))
            fifo.write(line + "--solid cone --export two.png\n");
    });
    const Result named = run({"--batch", "fifo.txt"});
    writer.join();
    EXPECT_EQ(named.Status, 0) << named.Error.toStdString();
    EXPECT_TRUE(QFile::remove(path("one.png")));
    EXPECT_TRUE(QFile::remove(path("two.png")));

    const struct {
        const char* name;
        MakeNode make;
        const char* error;
    } refused[] = {
        {"zero.txt", DeviceNode(MemoryDevice::Zero),
         "cannot read the batch file zero.txt: it is larger than 1 MB, far more than any batch of figures"},
        {"big.txt", FileNode(line + QByteArray(1024 * 1024, '#')),
         "cannot read the batch file big.txt: it is larger than 1 MB, far more than any batch of figures"},
        {"long.txt", FileNode(line + QByteArray(64 * 1024 + 1, ' ') + "\n" + line),
         "long.txt line 2: it is longer than 64 KB, far more than one figure's arguments"},
        {"folder.txt", MakeFolder,
         "cannot read the batch file folder.txt: Is a directory"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.make(path(c.name)));
        const Result r = run({"--batch", c.name});
        EXPECT_EQ(r.Status, 2);
        EXPECT_EQ(r.Error, QString("vekforge: ") + c.error);
        // The good first line of big.txt and long.txt writes no figure.
        EXPECT_FALSE(QFile::exists(path("one.png")));
    }
}

// Said once for the whole run, however many figures read it; the figures use the defaults.
TEST_F(CommandLine, ASettingsFileThatIsNoRegularFileIsNotReadAndSaidOnce)
{
    // A device that never ends and a fifo with no writer, each named as the settings file.
    ASSERT_TRUE(MakeDevice(path("zero.ini"), MemoryDevice::Zero));
    ASSERT_TRUE(MakeFifo(path("pipe.ini")));
    QFile batch(path("figures.txt"));
    ASSERT_TRUE(batch.open(QIODevice::WriteOnly));
    batch.write("--solid cube --export one.png\n--solid cone --export two.png\n");
    batch.close();
    for (const char* settings : {"zero.ini", "pipe.ini"}) {
        SCOPED_TRACE(settings);
        const Result r = run({"--batch", "figures.txt", "--settings", settings});
        EXPECT_EQ(r.Status, 0);
        // The whole standard error is this one line, though two figures read the settings.
        EXPECT_EQ(r.Error, QString("vekforge: cannot read the settings file %1: it is not a regular file (a pipe, a "
                                   "device or a socket); the default settings are used").arg(settings));
        // Both figures are still written, with the default settings.
        EXPECT_TRUE(QFile::remove(path("one.png")));
        EXPECT_TRUE(QFile::remove(path("two.png")));
    }
}

TEST_F(CommandLine, HelpAndVersion)
{
    const Result help = run({"--help"});
    EXPECT_EQ(help.Status, 0);
    // Among them the catalogue name truncatedcone, the ratio form BB1 1:3 and the range of
    // lengths.
    for (const char* option : {"--export", "--size", "--scale", "--solid", "--turn", "--perspective", "--points",
                               "--settings", "--batch", "--worksheet", "FILE.vekplane", "truncatedcone", "BB1 1:3",
                               "from 0.001 to 1000", "--area-curve OUT.csv|-", "a named pipe with no writer yet is waited for"})
        EXPECT_TRUE(help.Output.contains(option)) << option;
    const Result version = run({"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_TRUE(version.Output.startsWith("vekforge 1."));
}

}
