#include "catalogue/catalogue.h"
#include "catalogue/revolution.h"
#include "catalogue/sizedsolids.h"
#include "measure/areacurve.h"
#include "construction/history.h"
#include "construction/planemotion.h"
#include "construction/pointentry.h"
#include "measure/sectionfacts.h"
#include "measure/sectionmeasures.h"
#include "measure/trueshape.h"
#include "lesson/picture.h"
#include "lesson/scene.h"
#include "section/truesection.h"
#include "section/vector3.h"
#include "tests/roundsurface.h"
#include "planepicks.h"
#include "solidscene.h"
#include "tests/namedplaces.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

void pick(gxObject& s, std::initializer_list<PointRef> refs)
{
    for (const PointRef& ref : refs)
        s.PickRef(ref);
    ASSERT_GE(s.SectionCount, 3);
}

// The texts of an SVG picture, each with its box as the canvas measures it: from its baseline up
// by the font's ascent.
std::vector<std::pair<QString, QRectF>> svgTextBoxes(const QString& svg)
{
    static const QRegularExpression text(R"re(x="([-\d.]+)" y="([-\d.]+)"[^>]* font-size="([\d.]+)"[^>]*>([^<]*)</text>)re");
    std::vector<std::pair<QString, QRectF>> boxes;
    for (const QRegularExpressionMatch& m : text.globalMatch(svg)) {
        QFont font;
        font.setPixelSize(m.captured(3).toInt());
        const QFontMetricsF metrics(font);
        boxes.push_back({m.captured(4), QRectF(m.captured(1).toDouble(), m.captured(2).toDouble() - metrics.ascent(),
                                               metrics.horizontalAdvance(m.captured(4)), metrics.height())});
    }
    return boxes;
}

// The filled outline of an SVG picture (its first path), without the closing point.
QPolygonF svgOutline(const QString& svg)
{
    static const QRegularExpression path(R"re(<path [^>]*d="M([^"]*)")re");
    static const QRegularExpression point(R"re(([-\d.]+),([-\d.]+))re");
    QPolygonF outline;
    for (const QRegularExpressionMatch& m : point.globalMatch(path.match(svg).captured(1)))
        outline << QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
    if (outline.size() > 1 && outline.front() == outline.back())
        outline.removeLast();
    return outline;
}

} // namespace

// The textbook's cut of the unit cube through A1, B and D, which cuts off the corner at A.
TEST(CutMeasures, TheCubeThroughA1BDMeasuresAsTheTextbookSays)
{
    Scene scene(CubeEntry, {20, -30, 0});
    gxObject& s = *scene.Solid;
    pick(s, {vertex(s, "A1"), vertex(s, "B"), vertex(s, "D")});
    const std::optional<SectionFacts> facts = FactsOf(s);
    ASSERT_TRUE(facts);
    const double angle = std::atan(std::sqrt(2.0)) * 180 / std::numbers::pi;
    EXPECT_NEAR(facts->BaseAngle, angle, 1e-9);
    EXPECT_EQ(facts->BaseName, "ABCD");
    ASSERT_EQ(facts->FaceAngles.size(), 5u) << "every face but the base";
    for (const SectionFacts::FaceAngle& face : facts->FaceAngles)
        EXPECT_NEAR(face.Degrees, angle, 1e-9) << face.Face.toStdString();
    const auto distance = [&](const char* name) {
        return *std::ranges::find(facts->Distances, QString(name), &SectionFacts::Distance::Vertex);
    };
    EXPECT_NEAR(distance("A").Length, std::sqrt(3.0) / 3, 1e-9);
    EXPECT_EQ(distance("A").Side, 1);
    EXPECT_EQ(distance("B").Side, 0);
    EXPECT_NEAR(distance("C1").Length, 2 * std::sqrt(3.0) / 3, 1e-9);
    EXPECT_EQ(distance("C1").Side, 2);
    EXPECT_NEAR(facts->Volumes[0], 1.0 / 6, 1e-12);
    EXPECT_NEAR(facts->Volumes[1], 5.0 / 6, 1e-12);
    EXPECT_NEAR(facts->ProjectedArea, 0.5, 1e-12);
    const QString text = FactsText(s).join('\n');
    for (const char* line : {"Angle with the base ABCD: arccos(\u221a3/3) = 54.74\u00b0",
                             "Angle with the face AA1D1D: arccos(\u221a3/3) = 54.74\u00b0",
                             "Distances from the plane (side 1 holds A):", "  A: \u221a3/3 a = 0.577 a, side 1",
                             "  D: 0, in the plane",
                             "Volumes: 1/6 a\u00b3 = 0.167 a\u00b3 on side 1, 5/6 a\u00b3 = 0.833 a\u00b3 on side 2",
                             "Ratio of the volumes: 1 : 5", "Projection onto the base: 1/2 a\u00b2 = 0.500 a\u00b2"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
}

// Cuts whose volumes are known in closed form: the true cone and cylinder are measured exactly,
// not as their fifty-sided drawings.
TEST(CutMeasures, VolumesOfTheSolidsOfRevolutionAreExact)
{
    const double pi = std::numbers::pi;
    // The cone (r 1, height 1.4, apex at y 0.7) cut across its axis half-way up leaves an eighth
    // above; the cylinder (r 1, height 2) cut through its middle at any tilt halves.
    // A tilted cut of the cone that misses the base is the base of a cone from the apex, a third
    // of the ellipse's area times the apex's distance from the plane.
    const double c = -0.2, phi = 0.3;
    const auto meet = [&](double side) {
        const double x = side * (0.7 - c) / (1.4 + side * std::tan(phi));
        return std::pair(x, c + x * std::tan(phi));
    };
    const auto [x1, y1] = meet(1);
    const auto [x2, y2] = meet(-1);
    const double a = 0.5 * std::hypot(x1 - x2, y1 - y2), xm = 0.5 * (x1 + x2), ym = 0.5 * (y1 + y2);
    const double b = std::sqrt(std::pow((0.7 - ym) / 1.4, 2) - xm * xm);
    const double apexPart = pi * a * b * (0.7 - c) * std::cos(phi) / 3;
    const double cone = pi * 1.4 / 3;
    struct Case {
        const char* name;
        CatalogueEntry (*entry)();
        Point3D n;
        double d;
        double smaller;
        double whole;
    };
    const Case cases[] = {
        {"cone across", ConeEntry, {0, 1, 0}, 0.0, cone / 8, cone},
        {"cone tilted", ConeEntry, {-std::sin(phi), std::cos(phi), 0}, -c * std::cos(phi), apexPart, cone},
        {"cylinder tilted", CylinderEntry, {std::sin(pi / 3), std::cos(pi / 3), 0}, 0.0, pi, 2 * pi},
        {"truncated cone along", TruncatedConeEntry, {0, 0, 1}, 0.0, pi * 1.5 * (1 + 0.5 + 0.25) / 6,
         pi * 1.5 * (1 + 0.5 + 0.25) / 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const CatalogueEntry entry = k.entry();
        Scene scene(entry, {20, -30, 0});
        pickPlane(*scene.Solid, entry, k.n, k.d);
        const std::optional<SectionFacts> facts = FactsOf(*scene.Solid);
        ASSERT_TRUE(facts);
        EXPECT_NEAR(std::min(facts->Volumes[0], facts->Volumes[1]), k.smaller, 1e-9 * k.whole);
        EXPECT_NEAR(facts->Volumes[0] + facts->Volumes[1], k.whole, 1e-9 * k.whole);
    }
}

// Over every solid and many planes through it, the two parts make up the whole, and the
// projection onto the base is the section's area times the cosine of their angle.
TEST(CutMeasures, TheTwoPartsMakeUpTheSolid)
{
    QRandomGenerator random(21);
    for (const CatalogueMaker make : CatalogueSolids()) {
        const CatalogueEntry entry = make();
        SCOPED_TRACE(entry.Name);
        Scene scene(entry, {20, -30, 0});
        const gxObject& s = *scene.Solid;
        const double whole = SolidVolume(s);
        ASSERT_GT(whole, 0);
        Point3D middle;
        for (const Point3D& v : s.Vertices)
            middle = middle + v;
        middle = (1.0 / s.VertexCount) * middle;
        const double size = Length(s.Vertices[0] - middle);
        for (int k = 0; k < 40; ++k) {
            const Point3D n{random.generateDouble() - 0.5, random.generateDouble() - 0.5, random.generateDouble() - 0.5};
            const Point3D through = middle + (0.8 * size * (random.generateDouble() - 0.5)) * ((1 / Length(n)) * n);
            const std::array<double, 2> parts = VolumesOfCut(s, {n.x, n.y, n.z, -Dot(n, through)});
            EXPECT_GE(parts[0], 0);
            EXPECT_GE(parts[1], 0);
            EXPECT_NEAR(parts[0] + parts[1], whole, 1e-9 * whole) << k;
        }
    }
}

// The plane moved parallel to itself cuts where it is moved to; its picked points give way and
// come back, with their section, on undo. A turn of the solid carries the moved plane along.
TEST(PlaneMotion, TheMovedPlaneCutsItsParallelAndUndoBringsThePointsBack)
{
    Scene scene(CubeEntry, {20, -30, 0});
    gxObject& s = *scene.Solid;
    pick(s, {midpoint(s, "A", "B"), midpoint(s, "C", "C1"), midpoint(s, "A1", "D1")});
    const std::vector<Point3D> before(s.SectionPolygon.begin(), s.SectionPolygon.begin() + s.SectionCount);
    ASSERT_TRUE(CanMovePlane(s));
    const OffsetRange range = OffsetRangeOf(s);
    EXPECT_NEAR(range.low, -range.high, 1e-12) << "the hexagon's plane halves the cube";
    // A quarter of the way to the end the plane still cuts all six faces; the triangles begin at
    // a third.
    MovePlaneTo(s, range.high / 4);
    EXPECT_EQ(s.PickedCount, 0);
    EXPECT_EQ(s.SectionCount, 6);
    EXPECT_NEAR(PlaneOffsetOf(s), range.high / 4, 1e-12);
    const Plane moved = *CuttingPlane(s);
    for (int32_t j = 0; j < s.SectionCount; ++j)
        EXPECT_NEAR(PlaneValue(moved, s.SectionPolygon[j]), 0, 1e-12);
    EXPECT_LT(FactsOf(s)->Area, 3 * std::sqrt(3.0) / 4 - 0.1) << "smaller than the middle's";
    MovePlaneTo(s, 10 * range.high);
    EXPECT_EQ(PlaneOffsetOf(s), range.high) << "kept within the solid";
    MovePlaneTo(s, range.high / 2);
    const double area = FactsOf(s)->Area;
    scene.turn(10, 40, 0);
    EXPECT_NEAR(FactsOf(s)->Area, area, 1e-9) << "the turn took the plane along";
    ASSERT_TRUE(UndoPoint(s));
    EXPECT_EQ(s.PickedCount, 3);
    EXPECT_FALSE(s.Moved);
    EXPECT_EQ(FactsOf(s)->Shape, "regular hexagon");
}

// Along the cube's diagonal the section grows from a point to a triangle through three vertices,
// is a hexagon across the middle third, and shrinks back to a point: an even curve.
TEST(AreaCurveTest, TheCubeAlongItsDiagonal)
{
    Scene scene(CubeEntry, {20, -30, 0});
    gxObject& s = *scene.Solid;
    pick(s, {vertex(s, "A1"), vertex(s, "B"), vertex(s, "D")});
    const AreaCurve curve = AreaCurveOf(s);
    ASSERT_EQ(curve.samples.size(), size_t(DefaultAreaSteps + 1));
    const double diagonal = std::sqrt(3.0);
    EXPECT_NEAR(curve.samples.back().offset, diagonal, 1e-12);
    EXPECT_EQ(curve.samples.front().area, 0);
    EXPECT_EQ(curve.samples.back().area, 0);
    const AreaSample& middle = curve.samples[DefaultAreaSteps / 2];
    EXPECT_NEAR(middle.area, 3 * std::sqrt(3.0) / 4, 1e-12);
    EXPECT_EQ(middle.sides, 6);
    for (size_t k = 0; k < curve.samples.size(); ++k) {
        EXPECT_NEAR(curve.samples[k].area, curve.samples[curve.samples.size() - 1 - k].area, 1e-12) << k;
        EXPECT_LE(curve.samples[k].area, middle.area + 1e-12);
    }
    ASSERT_EQ(curve.changes.size(), 2u);
    // As close as the section takes a vertex into the plane.
    EXPECT_NEAR(curve.changes[0].offset, diagonal / 3, 1e-6);
    EXPECT_EQ(curve.changes[0].shape, "hexagon");
    EXPECT_NEAR(curve.changes[1].offset, 2 * diagonal / 3, 1e-6);
    EXPECT_EQ(curve.changes[1].shape, "triangle");
    EXPECT_EQ(curve.samples[1].shape, "triangle");
    const QStringList csv = AreaCurveCsv(curve).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(csv.front(), "offset,area,sides,shape");
    EXPECT_EQ(csv.size(), DefaultAreaSteps + 2);
    EXPECT_EQ(csv[DefaultAreaSteps / 2 + 1].section(',', 2), "6,hexagon");
}

// The regular hexagon of the textbook, through the midpoints of AB, BC and CC1, lies flat with
// six equal sides and six angles of 120 degrees, its corners named as everywhere.
TEST(TrueShapeTest, TheCubesRegularHexagon)
{
    Scene scene(CubeEntry, {20, -30, 0});
    gxObject& s = *scene.Solid;
    pick(s, {midpoint(s, "A", "B"), midpoint(s, "B", "C"), midpoint(s, "C", "C1")});
    const std::optional<TrueShape> shape = TrueShapeOf(s);
    ASSERT_TRUE(shape);
    ASSERT_EQ(shape->sides.size(), 6u);
    for (size_t j = 0; j < 6; ++j) {
        EXPECT_NEAR(shape->sides[j], std::sqrt(0.5), 1e-9) << j;
        EXPECT_NEAR(shape->angles[j], 120, 1e-7) << j;
    }
    EXPECT_EQ(shape->names, FactsOf(s)->CornerNames);
    EXPECT_EQ(shape->unit, "a");
}

// The parabola's segment has Archimedes' area, two thirds of chord times height, exactly: the
// cone (r 1, height 1.4) cut through (0.5, -0.7, 0) parallel to the generator from (-1, -0.7, 0).
TEST(TrueShapeTest, TheConesParabolicSegmentHasItsExactArea)
{
    const CatalogueEntry entry = ConeEntry();
    Scene scene(entry, {20, -30, 0});
    pickPlane(*scene.Solid, entry, {1.4, -1, 0}, -(1.4 * 0.5 + 0.7));
    const std::optional<SectionFacts> facts = FactsOf(*scene.Solid);
    ASSERT_TRUE(facts);
    ASSERT_EQ(facts->Shape, "parabolic segment");
    const double vx = (0.5 * 1.4 + 1.4) / (1.4 + 1.4), vy = 0.7 - 1.4 * vx;
    const double height = std::hypot(vx - 0.5, vy + 0.7);
    EXPECT_NEAR(facts->SegmentHeight, height, 1e-9 * height);
    EXPECT_NEAR(facts->Area, 2.0 / 3 * std::sqrt(3.0) * height, 1e-9 * height);
    const std::optional<TrueShape> shape = TrueShapeOf(*scene.Solid);
    EXPECT_TRUE(shape->sides.empty()) << "a curve has no sides";
    ASSERT_EQ(shape->axes.size(), 1u) << "a segment's axis of symmetry";
    const auto& [from, to] = shape->axes[0];
    EXPECT_NEAR(std::hypot(to.x() - from.x(), to.y() - from.y()), height, 0.01) << "as far as the drawing's outline";
}

// Over every polyhedron and many planes, the sides laid flat keep their lengths in space, and the
// angles of a convex polygon add up as they must.
TEST(TrueShapeTest, SidesKeepTheirLengths)
{
    QRandomGenerator random(22);
    for (const CatalogueMaker make : CatalogueSolids()) {
        const CatalogueEntry entry = make();
        if (entry.Kind != 0)
            continue;
        SCOPED_TRACE(entry.Name);
        for (int k = 0; k < 10; ++k) {
            Scene scene(entry, {20, -30, 0});
            gxObject& s = *scene.Solid;
            const Point3D n{random.generateDouble() - 0.5, random.generateDouble() - 0.5, random.generateDouble() - 0.5};
            pickPlane(s, entry, n, 0.05 * (random.generateDouble() - 0.5));
            if (s.SectionCount < 3)
                continue;
            const std::optional<TrueShape> shape = TrueShapeOf(s);
            const std::optional<SectionFacts> facts = FactsOf(s);
            ASSERT_TRUE(shape && facts);
            ASSERT_EQ(shape->sides.size(), facts->Sides.size());
            double angles = 0;
            for (size_t j = 0; j < shape->sides.size(); ++j) {
                EXPECT_NEAR(shape->sides[j], facts->Sides[j], 1e-9 * facts->Perimeter) << k << " side " << j;
                angles += shape->angles[j];
            }
            EXPECT_NEAR(angles, 180.0 * (double(shape->sides.size()) - 2), 1e-6) << k;
        }
    }
}

// The true shape is a picture like any other: it is written in each format, and a figure with
// the hexagon's corner names and lengths is painted into the PNG.
TEST(TrueShapeTest, ThePictureIsWrittenInEveryFormat)
{
    Scene scene(CubeEntry, {20, -30, 0});
    gxObject& s = *scene.Solid;
    PictureOptions options;
    options.TrueShape = true;
    const QString folder = QDir::tempPath() + "/vek-true-shape";
    QDir().mkpath(folder);
    EXPECT_THROW(WritePicture(folder + "/none.png", s, {400, 300}, options), std::runtime_error);
    pick(s, {midpoint(s, "A", "B"), midpoint(s, "B", "C"), midpoint(s, "C", "C1")});
    for (const char* name : {"/hexagon.png", "/hexagon.svg", "/hexagon.pdf"}) {
        WritePicture(folder + name, s, {400, 300}, options);
        EXPECT_GT(QFileInfo(folder + name).size(), 500) << name;
    }
    const QByteArray svg = [&] {
        QFile file(folder + "/hexagon.svg");
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    EXPECT_TRUE(svg.contains("0.707 a")) << "the side lengths";
    EXPECT_TRUE(svg.contains("120.00")) << "the angles";
}

// However small the figure, none of its texts (names, lengths, angles) overprints another or runs
// out of the picture: a measure with no room is left out. A roomy figure shows every length and
// every angle.
TEST(TrueShapeTest, NoTextOverprintsAnotherOrRunsOutAndARoomyFigureShowsEveryMeasure)
{
    Scene scene(UPiram4Entry, {20, -30, 0});
    gxObject& s = *scene.Solid;
    pick(s, {vertex(s, "A"), midpoint(s, "C", "D"), vertex(s, "B1")});
    ASSERT_EQ(s.SectionCount, 4);
    const std::unique_ptr<gxObject> figure = TrueShapeFigure(*TrueShapeOf(s), s);
    PictureOptions options;
    options.WholeArea = true;
    const auto textBoxes = [&](QSize area) { return svgTextBoxes(QString::fromUtf8(SvgPicture(*figure, area, options))); };
    for (const QSize area : {QSize(250, 200), QSize(180, 150), QSize(130, 260), QSize(600, 500)}) {
        SCOPED_TRACE(area.width());
        const auto boxes = textBoxes(area);
        for (const auto& [text, box] : boxes)
            EXPECT_TRUE(QRectF(QPointF(), area).contains(box)) << text.toStdString() << " runs out of the picture";
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].second.intersects(boxes[j].second))
                    << boxes[i].first.toStdString() << " and " << boxes[j].first.toStdString();
        if (area.width() == 600) {
            EXPECT_EQ(boxes.size(), 12u) << "four names, four lengths, four angles";
        }
    }
}

// Every angle stands in its own corner: on the corner's bisector, wholly inside the figure. The
// figure is sized for its measures, so that a panel of a projector's size at Large shows them all.
TEST(TrueShapeTest, EveryAngleStandsInItsCornerAlongTheBisector)
{
    struct Case {
        const char* name;
        std::function<std::array<PointRef, 3>(const gxObject&)> picks;
    };
    const Case cases[] = {
        {"worked pentagon",
         [](const gxObject& s) { return std::array{midpoint(s, "A", "A1"), onEdge(s, "B", "B1", 0.25), midpoint(s, "C", "D")}; }},
        {"regular hexagon",
         [](const gxObject& s) { return std::array{midpoint(s, "A", "B"), midpoint(s, "B", "C"), midpoint(s, "C", "C1")}; }},
        {"isosceles triangle",
         [](const gxObject& s) { return std::array{vertex(s, "A"), vertex(s, "C"), onEdge(s, "B", "B1", 1.0 / 3)}; }},
        {"trapezoid",
         [](const gxObject& s) { return std::array{midpoint(s, "A", "B"), midpoint(s, "A", "D"), vertex(s, "B1")}; }},
    };
    struct Look {
        QSize area;
        double scale;
        bool roomy;  // every measure must find room
    };
    const Look looks[] = {{{360, 260}, 1.5, false}, {{250, 200}, 1, false}, {{600, 480}, 1.5, true}, {{500, 400}, 1, true}};
    for (const Case& tc : cases) {
        Scene scene(CubeEntry, {20, -30, 0});
        gxObject& s = *scene.Solid;
        const auto points = tc.picks(s);
        pick(s, {points[0], points[1], points[2]});
        const std::optional<TrueShape> shape = TrueShapeOf(s);
        ASSERT_TRUE(shape) << tc.name;
        for (const Look& look : looks) {
            SCOPED_TRACE(std::string(tc.name) + " in " + std::to_string(look.area.width()));
            PictureOptions options;
            options.WholeArea = true;
            options.PresentationScale = look.scale;
            int leftOut = -1;
            const auto figure = FittedTrueShapeFigure(*shape, s, look.area, options, &leftOut);
            const QString svg = QString::fromUtf8(SvgPicture(*figure, look.area, options));
            const QPolygonF outline = svgOutline(svg);
            ASSERT_EQ(outline.size(), qsizetype(shape->angles.size()));
            int angles = 0;
            for (const auto& [text, box] : svgTextBoxes(svg)) {
                if (!text.endsWith(QString::fromUtf8("\u00b0")))
                    continue;
                ++angles;
                const QRectF inner = box.adjusted(1, 1, -1, -1);
                for (const QPointF corner : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()})
                    EXPECT_TRUE(outline.containsPoint(corner, Qt::OddEvenFill)) << text.toStdString() << " crosses the outline";
                // Its corner: one of that angle whose bisector runs through the text's middle.
                const qsizetype n = outline.size();
                bool onBisector = false;
                for (qsizetype j = 0; j < n; ++j) {
                    if (QString::number(shape->angles[size_t(j)], 'f', 2) + QString::fromUtf8("\u00b0") != text)
                        continue;
                    const QPointF at = outline[j];
                    const QPointF u = outline[(j + n - 1) % n] - at, v = outline[(j + 1) % n] - at;
                    QPointF bisector = u / std::hypot(u.x(), u.y()) + v / std::hypot(v.x(), v.y());
                    bisector /= std::hypot(bisector.x(), bisector.y());
                    const QPointF d = box.center() - at;
                    const double across = std::abs(d.x() * bisector.y() - d.y() * bisector.x());
                    onBisector = onBisector || (QPointF::dotProduct(d, bisector) > 0 && across < 3);
                }
                EXPECT_TRUE(onBisector) << text.toStdString() << " is not in its corner";
            }
            if (look.roomy) {
                EXPECT_EQ(leftOut, 0);
                EXPECT_EQ(angles, int(shape->angles.size()));
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The section's facts

TEST(SectionFactsTest, KnownSectionsAreNamedAndMeasured)
{
    struct Case {
        const char* solid;
        std::function<PointRef(const gxObject&)> picks[3];
        QString shape;
        std::vector<double> sides;
        double area;
        QStringList ratios;
    };
    const auto v = [](const char* l) { return [l](const gxObject& s) { return vertex(s, l); }; };
    const auto at = [](const char* p, const char* q, double t) {
        return [p, q, t](const gxObject& s) { return onEdge(s, p, q, t); };
    };
    const double h = std::sqrt(0.5), r2 = std::sqrt(2.0);
    const Case cases[] = {
        {"cube", {at("A", "A1", 0.5), at("B", "B1", 0.5), at("C", "C1", 0.5)}, "square", {1, 1, 1, 1}, 1,
         {"AA1: AP : PA1 = 1 : 1", "BB1: BQ : QB1 = 1 : 1", "CC1: CR : RC1 = 1 : 1", "DD1: DK : KD1 = 1 : 1"}},
        {"cube", {v("A"), v("C"), v("C1")}, "rectangle", {r2, 1, r2, 1}, r2, {}},
        {"cube", {at("A", "B", 0.5), at("A", "D", 0.5), v("B1")}, "isosceles trapezoid", {}, 9.0 / 8, {}},
        {"cube", {at("A", "B", 0.5), at("C", "C1", 0.5), at("A1", "D1", 0.5)}, "regular hexagon",
         {h, h, h, h, h, h}, 3 * std::sqrt(3.0) / 4, {}},
        {"cube", {at("A", "B", 0.5), at("B", "C", 0.5), at("B", "B1", 0.5)}, "equilateral triangle", {h, h, h},
         std::sqrt(3.0) / 8, {}},
        {"cube", {v("A"), v("C"), at("B", "B1", 1.0 / 3)}, "isosceles triangle", {}, 0, {"BB1: BP : PB1 = 1 : 2"}},
        {"pyramid3", {at("A", "S", 0.5), at("B", "S", 0.5), at("C", "S", 0.5)}, "equilateral triangle",
         {0.5, 0.5, 0.5}, std::sqrt(3.0) / 16, {"AS: AP : PS = 1 : 1", "BS: BQ : QS = 1 : 1", "CS: CR : RS = 1 : 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape.toStdString());
        Scene scene(*FindCatalogueEntry(c.solid), {20, -30, 0});
        gxObject& s = *scene.Solid;
        for (const auto& pick : c.picks)
            s.PickRef(pick(s));
        const std::optional<SectionFacts> facts = FactsOf(s);
        ASSERT_TRUE(facts);
        EXPECT_EQ(facts->Shape, c.shape);
        EXPECT_EQ(facts->Unit, "a = AB");
        if (!c.sides.empty()) {
            std::vector<double> sorted = facts->Sides, expected = c.sides;
            std::ranges::sort(sorted);
            std::ranges::sort(expected);
            ASSERT_EQ(sorted.size(), expected.size());
            for (size_t j = 0; j < sorted.size(); ++j)
                EXPECT_NEAR(sorted[j], expected[j], 1e-9);
        }
        if (c.area > 0) {
            EXPECT_NEAR(facts->Area, c.area, 1e-9);
        }
        for (const QString& ratio : c.ratios)
            EXPECT_TRUE(facts->Ratios.contains(ratio)) << ratio.toStdString() << " in "
                                                       << facts->Ratios.join(", ").toStdString();
    }
}

TEST(SectionFactsTest, RatiosAreWholeNumbersWhereTheyAreSimple)
{
    const std::pair<double, const char*> cases[] = {
        {0.5, "1 : 1"}, {1.0 / 3, "1 : 2"}, {0.9, "9 : 1"}, {0.1, "1 : 9"}, {0.4, "2 : 3"},
        {0.8, "4 : 1"}, {2.0 / 7, "2 : 5"}, {1.0 / 11, "1 : 10"}, {12.0 / 13, "12 : 1"}, {27.0 / 28, "27 : 1"},
        {37.0 / 100, "37 : 63"}, {1.0 / 101, "1 : 100"}, {100.0 / 101, "100 : 1"}, {1.0 / 102, "0.010 : 1"},
        {1 - std::sqrt(0.5), "0.414 : 1"}, {1 / std::numbers::phi, "1.618 : 1"}, {1.0 / 3 + 1e-8, "0.500 : 1"}};
    for (const auto& [t, text] : cases)
        EXPECT_EQ(RatioText(t), text) << t;
}

TEST(SectionFactsTest, ThePanelTextSaysHowToStartAndThenShowsTheFacts)
{
    Scene scene(CubeEntry, {20, -30, 0});
    gxObject& s = *scene.Solid;
    EXPECT_TRUE(FactsText(s).join('\n').startsWith("No section yet."));
    for (const auto& [p, q] : {std::pair{"A", "B"}, {"C", "C1"}, {"A1", "D1"}})
        s.PickRef(midpoint(s, p, q));
    const QString text = FactsText(s).join('\n');
    for (const char* line : {"Shape: regular hexagon", "Unit: a = AB", "Perimeter: 3\u221a2 a = 4.243 a",
                             "Area: 3\u221a3/4 a\u00b2 = 1.299 a\u00b2", "K = \u221a2/2 a = 0.707 a", "CC1: CQ : QC1 = 1 : 1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
}

// ---------------------------------------------------------------------------------------------
// Solids of given sizes: their facts in their own lengths, recomputed by hand

TEST(SizedSolidFacts, TextbookAnswers)
{
    const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0);
    struct Case {
        SolidSizes sizes;
        const char* picks;  // as typed into the point entry
        QString shape;
        std::vector<double> sides;
        double area;
    };
    const Case cases[] = {
        // Through the midpoints of the three edges at D: half the face DAB's size.
        {{SizedKind::Tetrahedron, {2}}, "mid:DA,mid:DB,mid:DC", "equilateral triangle", {1, 1, 1}, r3 / 4},
        // AC = 5 by Pythagoras and CC1 = 5: a rectangle with equal sides, so a square.
        {{SizedKind::Cuboid, {3, 4, 5}}, "A,C,C1", "square", {5, 5, 5, 5}, 25},
        // Through the apex and a diagonal: base AC = 6 sqrt 2, height 4; SA = sqrt(18 + 16).
        {{SizedKind::Pyramid, {4, 6, 4}}, "S,A,C", "isosceles triangle", {std::sqrt(34.0), std::sqrt(34.0), 6 * r2},
         12 * r2},
        // Halfway up a regular pyramid: the base's shape at half its size.
        {{SizedKind::Pyramid, {6, 2, 3}}, "mid:SA,mid:SC,mid:SE", "regular hexagon", {1, 1, 1, 1, 1, 1},
         3 * r3 / 2},
        // The base is right-angled at C (3, 4, 5) and SA stands on it, so BC is perpendicular to
        // the plane SAC: KBC is right-angled at C, with KC = sqrt(4^2 + 3^2) = 5 and KB = sqrt(34).
        {{SizedKind::Pyramid3SA, {3, 4, 5, 6}}, "B,C,mid:SA", "", {3, 5, std::sqrt(34.0)}, 7.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picks);
        const CatalogueEntry entry = SizedEntry(c.sizes);
        gxObject s(entry.VertexTable, entry.VertexCount, entry.FaceList, entry.FaceCount);
        PrepareSolid(s, entry, nullptr, 600, 400);
        s.Rotate(20, -30, 10);
        s.Redraw();
        for (const QString& pick : QString(c.picks).split(','))
            s.PickRef(ParsePointEntry(pick, {s, entry.Name}));
        const std::optional<SectionFacts> facts = FactsOf(s);
        ASSERT_TRUE(facts);
        EXPECT_TRUE(facts->Unit.isEmpty());
        if (!c.shape.isEmpty()) {
            EXPECT_EQ(facts->Shape, c.shape);
        }
        std::vector<double> sides = facts->Sides;
        std::ranges::sort(sides);
        ASSERT_EQ(sides.size(), c.sides.size());
        for (size_t j = 0; j < c.sides.size(); ++j)
            EXPECT_NEAR(sides[j], c.sides[j], 1e-9) << j;
        EXPECT_NEAR(facts->Area, c.area, 1e-9);
    }
}

// Sections of the cone (r = 1, height 1.4), the cylinder (r = 1, height 2) and the truncated cone
// (r = 1 and 0.5, height 1.5) are named and measured as on the true surfaces, whatever the
// 50-sided drawing gives; lengths in units of the base's radius. A curve's perimeter runs along
// it into the corners where it meets a chord, to 1e-9: the parabola's arc in closed form, the
// ellipse's arcs as Legendre's elliptic integrals.
// The picture draws the section the facts measure: its outline lies in the plane and on the true
// surface, an ellipse's widest span and its reach off that span are the facts' axes, and the
// outline's points
// on a base span the facts' chord there.
void expectDrawnAsMeasured(const gxObject& s, const SectionFacts& facts)
{
    const std::vector<OutlinePoint> outline = TrueSectionOutline(s);
    ASSERT_FALSE(outline.empty());
    const Plane plane = *PlaneThroughPoints(s.PickedPoints[0], s.PickedPoints[1], s.PickedPoints[2]);
    const Revolution r = RevolutionOf(s);
    double widest = 0;
    Point3D ends[2];
    std::vector<std::vector<Point3D>> onBase(2);
    for (const OutlinePoint& p : outline) {
        EXPECT_LE(std::abs(PlaneValue(plane, p.at)) / NormalLength(plane), 1e-12 * r.r0);
        // Near the apex a ray meets both generators of a section through it almost at once, and
        // where it leaves is found to some parts in a hundred million.
        EXPECT_LE(offTrueSurface(s, p.at), 1e-7);
        for (const OutlinePoint& q : outline)
            if (Length(q.at - p.at) > widest) {
                widest = Length(q.at - p.at);
                ends[0] = p.at, ends[1] = q.at;
            }
        for (const int base : {0, 1})
            if (std::abs(Dot(p.at - r.onAxis(base), r.axis)) <= 1e-12 * r.r0)
                onBase[base].push_back(p.at);
    }
    const double unit = r.r0;
    if (facts.SemiAxes[0] > 0) {
        const Point3D along = (1 / widest) * (ends[1] - ends[0]);
        double breadth = 0;
        for (const OutlinePoint& p : outline)
            breadth = std::max(breadth, Length(Cross(p.at - ends[0], along)));
        // The outline is as fine as the picture needs: its ends of the axes lie within a few
        // thousandths of the true ones.
        EXPECT_NEAR(widest / 2 / unit, facts.SemiAxes[0], 5e-3 * facts.SemiAxes[0]);
        EXPECT_NEAR(breadth / unit, facts.SemiAxes[1], 5e-3 * facts.SemiAxes[1]);
    }
    std::vector<double> chords;
    for (const std::vector<Point3D>& points : onBase) {
        double span = 0;
        for (const Point3D& p : points)
            for (const Point3D& q : points)
                span = std::max(span, Length(q - p) / unit);
        if (span > 1e-9)
            chords.push_back(span);
    }
    if (facts.Sides.empty()) {
        ASSERT_EQ(chords.size(), facts.Chords.size());
        for (size_t k = 0; k < chords.size(); ++k)
            EXPECT_NEAR(chords[k], facts.Chords[k], 1e-9);
    }
}

TEST(SectionFactsTest, ConesAndCylindersAreCutAsTheirTrueSurfaces)
{
    const double pi = std::numbers::pi, s3 = std::sqrt(3.0);
    // The cone's apex is at y = 0.7, its base at y = -0.7: radius (0.7 - y) / 1.4.
    const auto coneRadius = [](double y) { return (0.7 - y) / 1.4; };
    // A plane through the cone's axis point (0, c, 0), turned by phi from the base about z: its
    // major axis joins the generators x = ±radius in the plane z = 0, its minor axis is a chord of
    // the circle through the middle of that.
    const auto tiltedEllipse = [&](double c, double phi) {
        const auto meet = [&](double side) {  // x = side * (0.7 - y) / 1.4 and y = c + x tan(phi)
            const double x = side * (0.7 - c) / (1.4 + side * std::tan(phi));
            return std::pair(x, c + x * std::tan(phi));
        };
        const auto [x1, y1] = meet(1);
        const auto [x2, y2] = meet(-1);
        const double a = 0.5 * std::hypot(x1 - x2, y1 - y2);
        const double xm = 0.5 * (x1 + x2), ym = 0.5 * (y1 + y2);
        const double b = std::sqrt(coneRadius(ym) * coneRadius(ym) - xm * xm);
        return std::array<double, 3>{a, b, pi * a * b};
    };
    const std::array<double, 3> ellipse = tiltedEllipse(-0.2, 0.3);
    // The plane through (0.5, -0.7, 0) parallel to the generator from (-1, -0.7, 0) to the apex
    // meets the opposite generator at the parabola's vertex.
    const double vx = (0.5 * 1.4 + 1.4) / (1.4 + 1.4), vy = 0.7 - 1.4 * vx;
    const double parabolaHeight = std::hypot(vx - 0.5, vy + 0.7);
    // The plane x = 0.5 cuts the cone in a hyperbola from the base (chord s3) up to y = 0.
    const double rootOf = std::sqrt(0.75);
    const double hyperbolaArea = 2.8 * (0.5 * rootOf - 0.125 * std::log(1 + rootOf) + 0.125 * std::log(0.5));
    // The parabolic segment of chord 2w and height h: y = h (1 - x² / w²) and the chord.
    const auto parabolicSegment = [](double w, double h) {
        const double a = 2 * h / (w * w);
        return w * std::sqrt(1 + a * a * w * w) + std::asinh(a * w) / a + 2 * w;
    };
    // The cylinder (height 2) cut by n = (sin α, cos α, 0) through (0, y0, 0): an ellipse of
    // semi-axes 1 / cos α and 1, its point at parameter t at the height y0 - tan α sin t.
    const auto ellipseArc = [](double alpha, double from, double to) {
        const double a = 1 / std::cos(alpha), e = std::sin(alpha);
        return a * (std::ellint_2(e, to) - std::ellint_2(e, from));
    };
    const double steep = pi / 3, t0 = std::asin(1 / std::tan(steep));
    const double shallow = pi / 6, y0 = -0.7, t1 = std::asin((y0 + 1) / std::tan(shallow));
    struct Case {
        const char* name;
        CatalogueEntry (*entry)();
        Point3D n;
        double d;
        const char* shape;
        double area;
        std::vector<double> figures;  // semi-axes, or chords then height, or sides sorted
        double perimeter = 0;         // of a curve, where a closed form gives it
    };
    const Case cases[] = {
        {"cone across its axis", ConeEntry, {0, 1, 0}, 0.0, "circle", pi / 4, {0.5, 0.5}, pi},
        {"cone, tilted less than its sides", ConeEntry, {-std::sin(0.3), std::cos(0.3), 0},
         0.2 * std::cos(0.3), "ellipse", ellipse[2], {ellipse[0], ellipse[1]}},
        {"cone, parallel to a side", ConeEntry, {1.4, -1, 0}, -(1.4 * 0.5 + 0.7), "parabolic segment",
         2.0 / 3 * s3 * parabolaHeight, {s3, parabolaHeight}, parabolicSegment(s3 / 2, parabolaHeight)},
        {"cone, along its axis", ConeEntry, {1, 0, 0}, -0.5, "hyperbolic segment", hyperbolaArea, {s3, 0.7}},
        {"cone, through its apex", ConeEntry, {1, 0, 0}, 0.0, "triangle through the apex", 1.4,
         {std::sqrt(1 + 1.96), std::sqrt(1 + 1.96), 2}},
        {"cone, through its apex and two of the drawing's vertices", ConeEntry, {0, 0, 1}, 0.0,
         "triangle through the apex", 1.4, {std::sqrt(1 + 1.96), std::sqrt(1 + 1.96), 2}},
        {"cylinder across its axis", CylinderEntry, {0, 1, 0}, -0.3, "circle", pi, {1, 1}},
        {"cylinder, tilted", CylinderEntry, {std::sin(shallow), std::cos(shallow), 0}, 0.0, "ellipse",
         pi / std::cos(shallow), {1 / std::cos(shallow), 1}, ellipseArc(shallow, -pi / 2, 3 * pi / 2)},
        {"cylinder, tilted through both bases", CylinderEntry, {std::sin(steep), std::cos(steep), 0}, 0.0,
         "elliptic segment", 0, {std::sqrt(8.0 / 3), std::sqrt(8.0 / 3)},
         2 * ellipseArc(steep, -t0, t0) + 2 * std::sqrt(8.0 / 3)},
        {"cylinder, tilted through its base", CylinderEntry, {std::sin(shallow), std::cos(shallow), 0},
         -y0 * std::cos(shallow), "elliptic segment", 0, {2 * std::cos(t1), (1 + std::sin(t1)) / std::cos(shallow)},
         ellipseArc(shallow, -pi - t1, t1) + 2 * std::cos(t1)},
        {"cylinder, along its axis", CylinderEntry, {1, 0, 0}, -0.5, "rectangle along the axis", 2 * s3,
         {s3, s3, 2, 2}},
        {"truncated cone, through its axis", TruncatedConeEntry, {0, 0, 1}, 0.0, "trapezoid along the axis",
         1.5 * 1.5, {1, std::hypot(0.5, 1.5), std::hypot(0.5, 1.5), 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CatalogueEntry entry = c.entry();
        Scene scene(entry, {20, -30, 0});
        gxObject& s = *scene.Solid;
        pickPlane(s, entry, c.n, c.d);
        ASSERT_EQ(s.PickedCount, 3);
        ASSERT_GT(s.SectionCount, 2);
        const std::optional<SectionFacts> facts = FactsOf(s);
        ASSERT_TRUE(facts);
        EXPECT_EQ(facts->Shape, c.shape);
        EXPECT_EQ(facts->Unit, "r = radius of the base");
        if (c.area > 0) {
            EXPECT_NEAR(facts->Area, c.area, 1e-4 * c.area);
        }
        if (c.perimeter > 0) {
            EXPECT_NEAR(facts->Perimeter, c.perimeter, 1e-9 * c.perimeter);
        }
        std::vector<double> figures;
        if (facts->SemiAxes[0] > 0)
            figures = {facts->SemiAxes[0], facts->SemiAxes[1]};
        figures.insert(figures.end(), facts->Chords.begin(), facts->Chords.end());
        if (facts->Chords.size() == 1 && facts->SemiAxes[0] == 0)
            figures.push_back(facts->SegmentHeight);
        if (!facts->Sides.empty()) {
            figures = facts->Sides;
            std::ranges::sort(figures);
        }
        ASSERT_EQ(figures.size(), c.figures.size());
        for (size_t k = 0; k < figures.size(); ++k)
            EXPECT_NEAR(figures[k], c.figures[k], 1e-4 * c.figures[k]) << "figure " << k;
        EXPECT_LE(FactsText(s).size(), 16) << "never a list of fifty sides";
        for (const QString& name : facts->CornerNames)
            EXPECT_FALSE(name.startsWith('#')) << "the drawing's vertices are no points to name: " << name.toStdString();
        expectDrawnAsMeasured(s, *facts);
    }
}
