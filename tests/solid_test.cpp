/*
 * Tests a solid built from a vertex table and a face list. They cover the edge table derived from
 * the faces, the rejection of malformed face lists, and which fields each setter touches. They
 * also check the pending transform that Rotate, SetScale and Move build and Redraw applies, the
 * perspective projection to pixels, and what painting leaves on a QImage. Most tests paint through
 * a TCanvas onto a white image and release the canvas before reading any pixel. Painting is
 * checked against projections traced by hand or against a fresh repaint of the same state on a
 * blank image.
 */
#include "catalogue/revolution.h"
#include "solid/gxobject.h"
#include "solid/solidlist.h"
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include "platform/tstatuspanel.h"

namespace {

// Corners of a cube of side 2 centred on the origin; the first four have y = -1, the last four y =
// +1.
const Point3D CubeVertices[] = {{-1, -1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, -1, -1},
                                {-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}};
// Read as a vertex count, that many vertex indices, then the next face, with one closing 0 after
// the last face; here six faces of four vertices, face 0 being 0, 3, 2, 1.
const int32_t CubeFaces[] = {4, 0, 3, 2, 1, 4, 3, 7, 6, 2, 4, 4, 5, 6, 7, 4, 0, 1, 5, 4,
                             4, 0, 4, 7, 3, 4, 2, 6, 5, 1, 0};

// A solid on a white image of W x H pixels, fitted as the main window fits it.
struct Scene {
    QImage image;
    TCanvas canvas;
    gxObject solid;

    // The fit gives the shorter side 6 units: for 600 x 300, h / 6 = 50 pixels per unit and FitX =
    // 600 / 50 = 12. std::max keeps the divisor at least 1, so for 5 x 3, where h / 6 is 0, FitX
    // is 5. The scale only waits in Pending until a Redraw.
    Scene(int w = 600, int h = 300, double eye = 8, double scale = 2)
        : image(w, h, QImage::Format_RGB32), canvas(&image), solid(CubeVertices, 8, CubeFaces, 6)
    {
        image.fill(Qt::white);
        solid.SetCanvas(&canvas, w, h);
        if (w < h)
            solid.SetFit(6.0, double(h) / std::max(w / 6, 1));
        else
            solid.SetFit(double(w) / std::max(h / 6, 1), 6.0);
        solid.SetCamera(4.0, eye);
        solid.SetScale(scale, scale, scale);
    }

    // Releases the canvas before reading, as every pixel read in these tests does.
    QRgb pixel(int x, int y)
    {
        canvas.release();
        return image.pixel(x, y);
    }

    // Counts every pixel that is not pure white; 0 means the image is blank.
    int nonWhitePixels()
    {
        canvas.release();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) != qRgb(255, 255, 255);
        return n;
    }
};

// Compares componentwise within tol; the default 1e-9 allows only rounding error.
void expectNear(const Point3D& got, const Point3D& want, double tol = 1e-9)
{
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

}

// Each row is {Face1, Face2, Vertex1, Vertex2}. Row 0: face 0 runs 0 to 3 and face 4 (0, 4, 7, 3)
// runs 3 to 0, so edge 0-3 joins faces 0 and 4 and keeps face 0's direction.
TEST(SolidModel, CubeEdgeTable)
{
    gxObject cube(CubeVertices, 8, CubeFaces, 6);
    const int expected[12][4] = {{0, 4, 0, 3}, {0, 1, 3, 2}, {0, 5, 2, 1}, {0, 3, 1, 0},
                                 {1, 4, 3, 7}, {1, 2, 7, 6}, {1, 5, 6, 2}, {2, 3, 4, 5},
                                 {2, 5, 5, 6}, {2, 4, 7, 4}, {3, 5, 1, 5}, {3, 4, 4, 0}};
    ASSERT_EQ(cube.EdgeCount, 12);
    for (int i = 0; i < 12; ++i) {
        const EdgeRecord& e = cube.Edges[i];
        EXPECT_EQ((std::array{e.Face1, e.Face2, e.Vertex1, e.Vertex2}),
                  (std::array{expected[i][0], expected[i][1], expected[i][2], expected[i][3]}))
            << "edge " << i;
    }
}

// A new solid has identity Pending, no section and no picked points. Every face is marked visible,
// SectionPoints has six entries, and Vertices holds the table's values.
TEST(SolidModel, FreshSolidState)
{
    gxObject cube(CubeVertices, 8, CubeFaces, 6);
    TransformMatrix identity;
    SetIdentity(identity);
    EXPECT_TRUE(std::equal(std::begin(cube.Pending.m), std::end(cube.Pending.m), identity.m));
    EXPECT_EQ(cube.SectionCount, 0);
    EXPECT_EQ(cube.PickedCount, 0);
    for (const FaceRecord& f : cube.Faces)
        EXPECT_EQ(f.Visible, 1);
    EXPECT_EQ(cube.SectionPoints.size(), 6u);
    EXPECT_EQ(cube.Vertices[6], (Point3D{1, 1, 1}));
}

// All positions are zero because only the face topology decides the edge table. The closed cases
// obey V - E + F = 2 (4 - 6 + 4 and 6 - 9 + 5); the open cases count each distinct side once.
TEST(SolidModel, EdgeCountsOfFaceLists)
{
    const Point3D pts[6] = {};
    struct Case {
        const char* name;
        std::vector<int32_t> faces;
        int faceCount, vertexCount, edges;
    } cases[] = {
        {"tetrahedron", {3, 0, 2, 1, 3, 0, 3, 2, 3, 0, 1, 3, 3, 1, 2, 3, 0}, 4, 4, 6},
        {"triangular prism", {3, 0, 2, 1, 3, 3, 4, 5, 4, 0, 1, 4, 3, 4, 0, 3, 5, 2, 4, 1, 2, 5, 4, 0},
         5, 6, 9},
        // One triangle: its closing side 2-0 is an edge like the other two.
        {"single face", {3, 0, 1, 2, 0}, 1, 3, 3},
        // Both faces run through 0-1 in the same direction; they still share one record.
        {"same winding", {3, 0, 1, 2, 3, 0, 1, 3, 0}, 2, 4, 5},
    };
    for (const Case& c : cases) {
        gxObject solid(pts, c.vertexCount, c.faces, c.faceCount);
        EXPECT_EQ(solid.EdgeCount, c.edges) << c.name;
        for (const EdgeRecord& e : solid.Edges)
            EXPECT_GE(e.Face2, 0) << c.name << ": every edge gets a second face";
    }
    // The shared side 0-1 becomes edge 0: it is first met in face 0, and face 1 is joined to it as
    // the second face.
    gxObject same(pts, 4, std::vector<int32_t>{3, 0, 1, 2, 3, 0, 1, 3, 0}, 2);
    EXPECT_EQ(same.Edges[0].Face1, 0);
    EXPECT_EQ(same.Edges[0].Face2, 1);
    // The closing side of a face keeps its traversal order, 2 then 0, rather than being sorted.
    gxObject single(pts, 3, std::vector<int32_t>{3, 0, 1, 2, 0}, 1);
    EXPECT_EQ(single.Edges[2].Vertex1, 2);
    EXPECT_EQ(single.Edges[2].Vertex2, 0);
}

// Every list here names at most four vertices, and each malformed list must make the constructor
// throw std::invalid_argument.
TEST(SolidModel, RejectsFaceListsThatDoNotFitTheTables)
{
    const Point3D pts[4] = {};
    // Count 101, then 101 indices that are all in range (i % 4 is 0 to 3), then the closing 0, so
    // only the face length is at fault.
    std::vector<int32_t> tooLong(1, 101);
    for (int i = 0; i < 101; ++i)
        tooLong.push_back(i % 4);
    tooLong.push_back(0);
    struct Case { const char* name; std::vector<int32_t> faces; int faceCount; } cases[] = {
        {"index out of range", {3, 0, 1, 4, 0}, 1},
        {"negative index", {3, 0, -1, 2, 0}, 1},
        {"more faces than counted", {3, 0, 1, 2, 3, 0, 2, 3, 0}, 1},
        {"fewer faces than counted", {3, 0, 1, 2, 0}, 2},
        {"no closing zero", {3, 0, 1, 2}, 1},
        {"list ends inside a face", {4, 0, 1}, 1},
        {"face of two vertices", {2, 0, 1, 0}, 1},
        {"negative vertex count", {-3, 0, 1, 2, 0}, 1},
        {"face of 101 vertices", tooLong, 1},
    };
    for (const Case& c : cases)
        EXPECT_THROW(gxObject(pts, 4, c.faces, c.faceCount), std::invalid_argument) << c.name;
}

// Every scalar field by name, so that a test can tell which fields an operation changed.
std::map<std::string, std::string> fieldsOf(const gxObject& o)
{
    // Numbers become text so that every field fits one string map; pointers are compared by
    // address.
    auto str = [](auto v) { return std::to_string(v); };
    auto ptr = [](const void* p) { return std::to_string(reinterpret_cast<uintptr_t>(p)); };
    // All of Pending's entries joined into one string, so a change anywhere in the matrix shows.
    std::string pending;
    for (double v : o.Pending.m)
        pending += std::to_string(v) + " ";
    // Vertex0 joins the first vertex's x and y, so a setter that touched geometry would also show.
    return {{"VertexCount", str(o.VertexCount)}, {"EdgeCount", str(o.EdgeCount)},
            {"FaceCount", str(o.FaceCount)}, {"SectionCount", str(o.SectionCount)},
            {"PickedCount", str(o.PickedCount)}, {"Pending", pending}, {"FitX", str(o.FitX)},
            {"FitY", str(o.FitY)}, {"CanvasWidth", str(o.CanvasWidth)},
            {"CanvasHeight", str(o.CanvasHeight)}, {"Canvas", ptr(o.Canvas)},
            {"ScreenDist", str(o.ScreenDist)}, {"EyeDist", str(o.EyeDist)},
            {"HiddenStyle", str(o.HiddenStyle)}, {"VisibleStyle", str(o.VisibleStyle)},
            {"HiddenColor", str(o.HiddenColor)}, {"VisibleColor", str(o.VisibleColor)},
            {"SectionColor", str(o.SectionColor)}, {"PointColor", str(o.PointColor)},
            {"SectionStyle", str(o.SectionStyle)}, {"HiddenWidth", str(o.HiddenWidth)},
            {"VisibleWidth", str(o.VisibleWidth)}, {"PointWidth", str(o.PointWidth)},
            {"PointRadius", str(o.PointRadius)}, {"StatusPanel", ptr(o.StatusPanel)},
            {"Kind", str(o.Kind)}, {"Vertex0", str(o.Vertices[0].x) + str(o.Vertices[0].y)}};
}

// A setter stores its own fields and nothing else, and paints nothing.
TEST(SolidModel, SettersChangeOnlyTheirFields)
{
    Scene s;
    TStatusPanel panel;
    TCanvas other;
    struct Case {
        std::function<void(gxObject&)> set;
        std::set<std::string> fields;
    } cases[] = {
        {[&](gxObject& o) { o.SetStatusPanel(&panel); }, {"StatusPanel"}},
        {[](gxObject& o) { o.SetKind(2); }, {"Kind"}},
        {[&](gxObject& o) { o.SetCanvas(&other, 7, 9); }, {"Canvas", "CanvasWidth", "CanvasHeight"}},
        {[](gxObject& o) { o.SetFit(3, 4); }, {"FitX", "FitY"}},
        {[](gxObject& o) { o.SetCamera(5, 7); }, {"ScreenDist", "EyeDist"}},
        {[](gxObject& o) { o.SetVisiblePen(psDash, clRed, 4); }, {"VisibleStyle", "VisibleColor", "VisibleWidth"}},
        {[](gxObject& o) { o.SetHiddenPen(psDot, clBlue, 5); }, {"HiddenStyle", "HiddenColor", "HiddenWidth"}},
        {[](gxObject& o) { o.SetSectionBrush(bsCross, clLime); }, {"SectionStyle", "SectionColor"}},
        {[](gxObject& o) { o.SetPointStyle(clYellow, 6, 8); }, {"PointColor", "PointWidth", "PointRadius"}},
    };
    // Each case compares a snapshot taken just before its setter with one taken just after.
    // Changes left by earlier cases do not count, because the snapshot is retaken.
    for (const Case& c : cases) {
        const auto before = fieldsOf(s.solid);
        c.set(s.solid);
        const auto after = fieldsOf(s.solid);
        std::set<std::string> changed;
        for (const auto& [name, value] : before)
            if (after.at(name) != value)
                changed.insert(name);
        EXPECT_EQ(changed, c.fields);
        // Puts back the scene's own canvas and size, which the SetCanvas case replaced, before the
        // next case and the final pixel check.
        s.solid.SetCanvas(&s.canvas, 600, 300);
    }
    // No setter may have painted anything.
    EXPECT_EQ(s.nonWhitePixels(), 0);
}

TEST(Transform, RotationsComposeAsSpecified)
{
    // Degrees to radians. The expected vertex applies z first, then y, then x, so for Rotate(3, 1,
    // 5) the z angle is 5, y is 1 and x is 3.
    const double r = 3.141592654 / 180;
    auto rx = [&](Point3D p, double a) {
        return Point3D{p.x, std::cos(a * r) * p.y - std::sin(a * r) * p.z, std::sin(a * r) * p.y + std::cos(a * r) * p.z};
    };
    auto ry = [&](Point3D p, double a) {
        return Point3D{std::cos(a * r) * p.x + std::sin(a * r) * p.z, p.y, -std::sin(a * r) * p.x + std::cos(a * r) * p.z};
    };
    auto rz = [&](Point3D p, double a) {
        return Point3D{std::cos(a * r) * p.x - std::sin(a * r) * p.y, std::sin(a * r) * p.x + std::cos(a * r) * p.y, p.z};
    };
    gxObject cube(CubeVertices, 8, CubeFaces, 6);
    cube.Rotate(3, 1, 5);
    cube.Redraw();
    for (int i = 0; i < 8; ++i)
        expectNear(cube.Vertices[i], rx(ry(rz(CubeVertices[i], 5), 1), 3));

    gxObject quarter(CubeVertices, 8, CubeFaces, 6);
    quarter.Vertices[0] = {1, 0, 0};
    // A zero rotation must leave Pending exactly the identity, bit for bit, hence memcmp rather
    // than a tolerance.
    quarter.Rotate(0, 0, 0);
    TransformMatrix identity;
    SetIdentity(identity);
    EXPECT_EQ(std::memcmp(quarter.Pending.m, identity.m, sizeof identity.m), 0);
    // A quarter turn about z carries (1, 0, 0) to (0, 1, 0).
    quarter.Rotate(0, 0, 90);
    quarter.Redraw();
    expectNear(quarter.Vertices[0], {0, 1, 0});
}

TEST(Transform, ScaleReplacesTheDiagonalAndMoveActsLast)
{
    gxObject scaled(CubeVertices, 8, CubeFaces, 6);
    scaled.SetScale(2, 2, 2);
    scaled.Redraw();
    expectNear(scaled.Vertices[6], {2, 2, 2});

    gxObject overwritten(CubeVertices, 8, CubeFaces, 6);
    // After a 90 degree turn about x, the diagonal holds cosines. SetScale still writes 2 on all
    // three diagonal entries, replacing them rather than multiplying them in.
    overwritten.Rotate(90, 0, 0);
    overwritten.SetScale(2, 2, 2);
    EXPECT_EQ(overwritten.Pending.at(0, 0), 2);
    EXPECT_EQ(overwritten.Pending.at(1, 1), 2);
    EXPECT_EQ(overwritten.Pending.at(2, 2), 2);

    gxObject moved(CubeVertices, 8, CubeFaces, 6);
    moved.Vertices[0] = {1, 0, 0};
    // Move is called before Rotate, yet the result (0.1, 1, 0) is the turned point plus the shift.
    // Turning the moved point instead would give (0, 1.1, 0).
    moved.Move(0.1, 0, 0);
    moved.Rotate(0, 0, 90);
    moved.Redraw();
    expectNear(moved.Vertices[0], {0.1, 1, 0});
    TransformMatrix identity;
    SetIdentity(identity);
    EXPECT_EQ(std::memcmp(moved.Pending.m, identity.m, sizeof identity.m), 0) << "Redraw resets";
}

TEST(Projection, MapsToTruncatedPixels)
{
    // With eye distance 6 and the Scene's screen distance 4, the fit is 12 by 6. That is 50 pixels
    // per unit, centred on (300, 150), with y growing downward.
    Scene s(600, 300, 6);
    EXPECT_EQ(s.solid.FitX, 12.0);
    EXPECT_EQ(s.solid.FitY, 6.0);
    // Each case fits x = 300 + 50·k·x and y = 150 - 50·k·y with k = (EyeDist - ScreenDist) /
    // (EyeDist - z). For (3, 3, 0), k = 1/3, giving (350, 100).
    struct Case { Point3D p; double x, y; } cases[] = {
        {{0, 0, 0}, 300, 150}, {{3, 3, 0}, 350, 100}, {{-3, -3, 0}, 250, 200},
        {{3, 0, 2}, 375, 150},  // k = 2 / 4 at z = 2
    };
    for (const Case& c : cases) {
        double x = c.p.x, y = c.p.y;
        s.solid.Project(x, y, c.p.z);
        EXPECT_NEAR(x, c.x, 1e-9);
        EXPECT_NEAR(y, c.y, 1e-9);
    }
    // The same factor as the eye moves back: eye 8 gives 4 / 8 = 0.5, and eye 1000 gives 996 /
    // 1000.
    const double perspective[][2] = {{6, 1.0 / 3}, {8, 0.5}, {10, 0.6}, {12, 2.0 / 3}, {1000, 0.996}};
    for (auto [eye, k] : perspective) {
        s.solid.SetCamera(4, eye);
        double x = 3, y = 0;
        s.solid.Project(x, y, 0);
        EXPECT_NEAR(x - 300, 3 * k * 50, 1e-9) << "eye " << eye;
    }
    // An edge whose end maps to x = 349.9 ends in column 349.
    s.solid.SetCamera(4, 6);
    s.solid.SetVisiblePen(psSolid, clBlack, 1);
    // With all other vertices at the origin, only the edge between vertices 0 and 1 has length. It
    // lies on row 150 from column 300 out to 300 + 2.994 / 3 · 50 = 349.9.
    s.solid.Vertices.assign(8, {0, 0, 0});
    s.solid.Vertices[1] = {2.994, 0, 0};
    double x = 2.994, y = 0;
    s.solid.Project(x, y, 0);
    ASSERT_NEAR(x, 349.9, 1e-9);
    // Paints the edges alone; the truncated end must stop in column 349 and leave column 350
    // white.
    s.solid.PaintEdges(false);
    EXPECT_EQ(s.pixel(349, 150), qRgb(0, 0, 0));
    EXPECT_EQ(s.pixel(350, 150), qRgb(255, 255, 255));
}

namespace {

const QRgb Black = qRgb(0, 0, 0), White = qRgb(255, 255, 255), Grey = qRgb(128, 128, 128);

// The look that a solid gets when no settings file exists.
void defaultLook(gxObject& o)
{
    o.SetVisiblePen(psSolid, clBlack, 2);
    // Hidden edges are dotted, in the colour the painting test reads back as Grey.
    o.SetHiddenPen(psDot, 8421504, 1);
    o.SetSectionBrush(bsClear, 16744576);
    o.SetPointStyle(clRed, 1, 3);
}

// A section and three markers by hand, so painting can be checked without picking.
void addSection(gxObject& o)
{
    // A quadrilateral across the cube between y -0.3 and 0.4; its first three corners double as
    // picked points recorded as face references.
    const Point3D polygon[] = {{-1, 0.2, -1}, {1, -0.3, -1}, {1, 0.4, 1}, {-1, 0.1, 1}};
    for (int i = 0; i < 4; ++i)
        o.SectionPolygon[i] = polygon[i];
    // The counts are set directly, without picking, so the drawing code sees a complete section
    // with three markers.
    o.SectionCount = 4;
    for (int i = 0; i < 3; ++i) {
        o.PickedRefs[i] = {PointRef::Kind::Face, i, 0, polygon[i]};
        o.PickedPoints[i] = polygon[i];
    }
    o.PickedCount = 3;
}

}

TEST(Painting, LoadedCubeShowsOnlyItsFrontSquare)
{
    Scene s;  // the cube as its command loads it: scale 2, eye 8, on 600 x 300
    s.solid.Redraw();
    // The front face spans +-2 * (4 / 6) units, 50 pixels each: columns 233 to 366.
    EXPECT_EQ(s.pixel(300, 83), Black);
    // The front face at z = 2 gets k = 4 / 6, so 2 · 4/6 · 50 ≈ 66.7 pixels from the centre:
    // columns 233 and 366, rows 83 and 216.
    EXPECT_EQ(s.pixel(233, 150), Black);
    EXPECT_EQ(s.pixel(366, 150), Black);
    EXPECT_EQ(s.pixel(300, 216), Black);
    // The back face at z = -2 gets k = 4 / 10, which is 40 pixels from the centre, in column 260.
    // The edge joining (233, 83) to (260, 110) passes through (250, 100).
    EXPECT_EQ(s.pixel(260, 150), White) << "the back square is hidden";
    EXPECT_EQ(s.pixel(250, 100), White) << "so are the edges running back";

    // With the default look, hidden edges are painted dotted, so column 260 must show both grey
    // dots and white gaps.
    defaultLook(s.solid);
    s.image.fill(Qt::white);
    s.solid.Redraw();
    int grey = 0, whiteGaps = 0;
    for (int y = 120; y < 180; ++y) {  // the back square's left edge, column 260, dotted grey
        grey += s.pixel(260, y) == Grey;
        whiteGaps += s.pixel(260, y) == White;
    }
    EXPECT_GT(grey, 10);
    EXPECT_GT(whiteGaps, 10);
    // Rows 80 to 86 straddle the top edge at row 83, and a pen of width 2 covers exactly two of
    // them.
    int blackRows = 0;
    for (int y = 80; y < 87; ++y)
        blackRows += s.pixel(300, y) == Black;
    EXPECT_EQ(blackRows, 2) << "visible edges are two pixels wide";
}

TEST(Painting, EraseLeavesTheImageWhiteForEveryStyle)
{
    // Tries every mix of smoothing, pen style and widths 1 to 3, with the brush style cycling as
    // (style + vw + hw) % 8. An Erase after one Redraw must remove every pixel, section and
    // markers included.
    for (bool smooth : {false, true})
        for (int style = psSolid; style <= psInsideFrame; ++style)
            for (int vw = 1; vw <= 3; ++vw)
                for (int hw = 1; hw <= 3; ++hw) {
                    Scene s(200, 160);
                    s.canvas.setSmooth(smooth);
                    s.solid.Rotate(20, 30, 10);
                    s.solid.SetVisiblePen(TPenStyle(style), clBlack, vw);
                    s.solid.SetHiddenPen(TPenStyle(style), clGray, hw);
                    s.solid.SetSectionBrush(TBrushStyle((style + vw + hw) % 8), clBlue);
                    s.solid.SetPointStyle(clRed, hw, 4);
                    addSection(s.solid);
                    s.solid.Redraw();
                    s.solid.Erase();
                    EXPECT_EQ(s.nonWhitePixels(), 0)
                        << "smooth " << smooth << " style " << style << " widths " << vw << "/" << hw;
                }
}

// Every change of the picture, smooth or stepped, leaves exactly what painting the new state on a
// blank image gives (no pixel of an earlier frame survives), and changes no pixel outside the
// boxes of the old and the new picture.
TEST(Painting, EachChangeLeavesOnlyTheNewPictureAndStaysInsideBothBoxes)
{
    struct Step {
        const char* what;
        std::function<void(gxObject&)> act;
    };
    // The steps run in order on one scene, each starting from the picture the previous one left.
    const Step steps[] = {
        {"first drawing", [](gxObject& o) { o.Redraw(); }},
        {"turn", [](gxObject& o) { o.Rotate(7, -11, 3); o.Redraw(); }},
        {"zoom in", [](gxObject& o) { o.SetScale(1.3, 1.3, 1.3); o.Redraw(); }},
        {"section", [](gxObject& o) { addSection(o); o.PaintSection(false); }},
        {"turn with the section", [](gxObject& o) { o.Rotate(-25, 4, 0); o.Redraw(); }},
        {"move", [](gxObject& o) { o.Move(0.7, -0.4, 0); o.Redraw(); }},
        {"third marker withdrawn", [](gxObject& o) { o.ErasePickedPoints(); o.PickedCount = 2; o.DrawPickedPoints(); }},
        {"reset", [](gxObject& o) { o.ResetSection(); }},
        {"one marker", [](gxObject& o) { o.PickedPoints[0] = {1, 0.5, 0.5}; o.PickedCount = 1; o.DrawPickedPoints(); }},
        {"zoom out", [](gxObject& o) { o.SetScale(0.5, 0.5, 0.5); o.Redraw(); }},
        {"erase", [](gxObject& o) { o.Erase(); }},
    };
    for (bool smooth : {false, true}) {
        Scene s(300, 240);
        s.canvas.setSmooth(smooth);
        defaultLook(s.solid);
        s.solid.SetSectionBrush(bsFDiagonal, clBlue);
        s.solid.SetPointStyle(clRed, 2, 5);
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(step.what) + (smooth ? ", smooth" : ", stepped"));
            s.canvas.release();
            // Snapshots the image and the painted box before the step, so changes can be checked
            // against both the old and the new box.
            const QImage before = s.image.copy();
            const QRect oldBox = s.canvas.painted();
            step.act(s.solid);
            const QRect newBox = s.canvas.painted();
            s.canvas.release();

            // The reference is the new state painted once on a blank image of the same size and
            // smoothing. The canvas is swapped out and back so the same solid is reused; after
            // erase, the reference stays blank.
            QImage fresh(s.image.size(), QImage::Format_RGB32);
            fresh.fill(Qt::white);
            if (std::string(step.what) != "erase") {
                TCanvas canvas(&fresh);
                canvas.setSmooth(smooth);
                s.solid.SetCanvas(&canvas, 300, 240);
                s.solid.PaintPicture();
                canvas.release();
                s.solid.SetCanvas(&s.canvas, 300, 240);
            }
            EXPECT_EQ(s.image, fresh);
            // Counts pixels that changed even though they lie in neither the old nor the new
            // painted box.
            int outside = 0;
            for (int y = 0; y < s.image.height(); ++y)
                for (int x = 0; x < s.image.width(); ++x)
                    outside += s.image.pixel(x, y) != before.pixel(x, y) && !oldBox.contains(x, y) &&
                               !newBox.contains(x, y);
            EXPECT_EQ(outside, 0);
        }
    }
}

TEST(Painting, RedrawWithNothingPendingRepaintsThePicture)
{
    // A Redraw with identity Pending must reproduce the same image exactly, solid section fill
    // included.
    Scene s(200, 160);
    defaultLook(s.solid);
    addSection(s.solid);
    s.solid.SetSectionBrush(bsSolid, clBlue);
    s.solid.Rotate(10, 20, 30);
    s.solid.Redraw();
    s.canvas.release();
    const QImage first = s.image.copy();
    s.solid.Redraw();
    s.canvas.release();
    EXPECT_EQ(s.image, first);
}

TEST(Painting, UnknownKindDrawsNoEdges)
{
    Scene s(200, 160);
    // Kind 7 must leave the whole image white: no edges and nothing else.
    s.solid.SetKind(7);
    s.solid.Redraw();
    EXPECT_EQ(s.nonWhitePixels(), 0);
}

// Zooming at the strongest perspective carries the solid through the eye. Nothing behind the eye
// may be drawn mirrored or infinite, and every erase still removes what its draw painted.
TEST(Painting, SolidZoomedIntoTheEyeStaysSane)
{
    // The sizes 1 x 1 and 5 x 3 exercise the fit's std::max guard. Each Redraw scales the already
    // scaled vertices by 1.1, so after 60 steps the cube is about 1.1^60 ≈ 304 times its first
    // size, far past the eye at 6.
    for (auto [w, h] : {std::pair{600, 300}, std::pair{1, 1}, std::pair{5, 3}}) {
        Scene s(w, h, 6);
        defaultLook(s.solid);
        s.solid.SetSectionBrush(bsSolid, clBlue);
        addSection(s.solid);
        s.solid.Redraw();
        for (int i = 0; i < 60; ++i) {
            s.solid.SetScale(1.1, 1.1, 1.1);
            s.solid.Rotate(0, 1, 0);
            s.solid.Redraw();
        }
        s.solid.Erase();
        EXPECT_EQ(s.nonWhitePixels(), 0) << w << "x" << h;
    }
    // Half the cube behind the eye: only the part in front is drawn, nothing on the far side.
    Scene s(600, 300, 6);
    s.solid.SetVisiblePen(psSolid, clBlack, 1);
    s.solid.SetHiddenPen(psSolid, clBlack, 1);
    // After scale 2 the cube spans z 4 to 8, so with the eye at 6 the half beyond z = 6 is behind
    // it; the front half must still appear.
    s.solid.Move(0, 0, 6);
    s.solid.Redraw();
    EXPECT_GT(s.nonWhitePixels(), 0);
}

namespace {

// A catalogue solid seen as loaded: unturned, from the side.
struct RevolutionScene {
    QImage image{600, 600, QImage::Format_RGB32};
    TCanvas canvas{&image};
    gxObject solid;

    // A square 600 x 600 image with a fit of 6 units both ways. Hidden lines are grey, so a test
    // can tell them from the visible black outline.
    explicit RevolutionScene(const CatalogueEntry& e)
        : solid(e.VertexTable, e.VertexCount, e.FaceList, e.FaceCount)
    {
        image.fill(Qt::white);
        solid.SetCanvas(&canvas, 600, 600);
        solid.SetFit(6.0, 6.0);
        solid.SetKind(e.Kind);
        solid.SetCamera(4.0, e.EyeDistance);
        solid.SetVisiblePen(psSolid, clBlack, 1);
        solid.SetHiddenPen(psSolid, clGray, 1);
        solid.SetScale(e.Scale, e.Scale, e.Scale);
    }

    // The stretches of painted pixels along row y, as (first, last) columns.
    std::vector<std::pair<int, int>> runs(int y)
    {
        canvas.release();
        // Extends the last run when x follows its end, or else opens a new run: non-white columns
        // 10, 11, 12 and 20 give (10, 12) and (20, 20).
        std::vector<std::pair<int, int>> found;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                if (found.empty() || found.back().second != x - 1)
                    found.push_back({x, x});
                else
                    found.back().second = x;
            }
        return found;
    }
};

}

// The mantle of a cone or cylinder shows only its outline: from the side, two lines.
TEST(Painting, MantleSeenFromTheSideShowsTwoContourLines)
{
    // Each catalogue entry is seen from the side, and row 300 is the middle of the image.
    for (auto make : {ConeEntry, CylinderEntry, TruncatedConeEntry}) {
        RevolutionScene s(make());
        s.solid.Redraw();
        const auto middle = s.runs(300);
        ASSERT_EQ(middle.size(), 2u);
        EXPECT_EQ(s.image.pixel(middle[0].first, 300), qRgb(0, 0, 0)) << "the outline is visible";
        // For two lines mirrored about column 300, the first run's left end plus the second run's
        // right end is 600, within 3 pixels.
        EXPECT_NEAR(middle[0].first + middle[1].second, 600, 3) << "symmetric about the axis";
    }
}

TEST(Painting, CylinderSeenAlongItsAxisShowsNoLateralLine)
{
    RevolutionScene s(CylinderEntry());
    // A quarter turn about x, so the view runs along the cylinder's axis.
    s.solid.Rotate(90, 0, 0);
    s.solid.Redraw();
    // Two rims, near and far, each crossing the middle row twice; nothing runs between them.
    const auto middle = s.runs(300);
    ASSERT_EQ(middle.size(), 4u);
    // The first two runs are each under 3 pixels wide, so they are single rim crossings with no
    // lateral stretch.
    EXPECT_LT(middle[0].second - middle[0].first, 3);
    EXPECT_LT(middle[1].second - middle[1].first, 3);
}
