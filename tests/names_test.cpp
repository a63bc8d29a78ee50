#include "catalogue/catalogue.h"
#include "catalogue/revolution.h"
#include "construction/dragging.h"
#include "construction/history.h"
#include "names/cellgrid.h"
#include "names/labelplacement.h"
#include "names/labels.h"
#include "construction/pointentry.h"
#include "names/pointnames.h"
#include "catalogue/sizedsolids.h"
#include "lesson/scene.h"
#include "measure/sectionfacts.h"
#include "construction/snapping.h"
#include "section/messages.h"
#include "section/onface.h"
#include "section/vector3.h"
#include "planepicks.h"
#include "solidscene.h"
#include "tests/randomplaces.h"
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "tests/namedplaces.h"

// ---------------------------------------------------------------------------------------------
// Labels

// ---------------------------------------------------------------------------------------------
// Labels

TEST(Labels, EverySolidIsNamedAsTextbooksNameIt)
{
    struct Case {
        const char* name;
        QString labels;
    };
    const Case cases[] = {
        {"prism3", "A B C A1 B1 C1"},
        {"prism6", "A B C D E F A1 B1 C1 D1 E1 F1"},
        {"truncatedpyramid3", "A B C A1 B1 C1"},
        {"truncatedpyramid4", "A B C D A1 B1 C1 D1"},
        {"pyramid4", "A B C D S"},
        {"pyramid3", "A B C S"},
        {"tetrahedron", "A B C S"},
        {"cube", "D A B C D1 A1 B1 C1"},
        {"octahedron", "A B C D E F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<CatalogueEntry> entry = FindCatalogueEntry(c.name);
        ASSERT_TRUE(entry);
        const std::vector<QString> labels = LabelsOf(*entry);
        EXPECT_EQ(QStringList(labels.begin(), labels.end()).join(' '), c.labels);
    }
    const std::vector<QString> cone = LabelsOf(ConeEntry());
    EXPECT_EQ(cone.back(), "S");
    EXPECT_TRUE(std::all_of(cone.begin(), cone.end() - 1, [](const QString& l) { return l.isEmpty(); }));
    const std::vector<QString> cylinder = LabelsOf(CylinderEntry());
    EXPECT_TRUE(std::ranges::all_of(cylinder, [](const QString& l) { return l.isEmpty(); }));
}

// The base runs A, B, C, ... counter-clockwise seen from above, and A1 stands right above A; the
// cube's A is the front left corner of its bottom.
TEST(Labels, BasesRunCounterClockwiseSeenFromAboveWithTheirTopsAboveThem)
{
    for (const CatalogueMaker make : CatalogueSolids()) {
        const CatalogueEntry entry = make();
        SCOPED_TRACE(entry.Name);
        const std::vector<QString> labels = LabelsOf(entry);
        std::vector<Point3D> base;
        for (const QString letter : {"A", "B", "C", "D", "E", "F"})
            for (int32_t v = 0; v < entry.VertexCount; ++v)
                if (labels[v] == letter) {
                    base.push_back(entry.VertexTable[v]);
                    for (int32_t w = 0; w < entry.VertexCount; ++w)
                        if (labels[w] == letter + QString("1")) {
                            EXPECT_GT(entry.VertexTable[w].y, entry.VertexTable[v].y);
                            EXPECT_EQ(entry.VertexTable[w].x == 0, entry.VertexTable[v].x == 0);
                            EXPECT_EQ(entry.VertexTable[w].x > 0, entry.VertexTable[v].x > 0);
                            EXPECT_EQ(entry.VertexTable[w].z > 0, entry.VertexTable[v].z > 0);
                        }
                }
        if (base.size() < 3 || std::string(entry.Name) == "octahedron" ||
            std::string(entry.Name) == "icosahedron" || std::string(entry.Name) == "dodecahedron")
            continue;
        // Seen from above, x runs right and z runs down the page.
        double area = 0;
        for (size_t k = 0; k < base.size(); ++k) {
            const Point3D& p = base[k];
            const Point3D& q = base[(k + 1) % base.size()];
            area += p.x * -q.z - q.x * -p.z;
            EXPECT_DOUBLE_EQ(p.y, base.front().y) << "a base lies level";
        }
        EXPECT_GT(area, 0);
    }
    const std::vector<QString> cube = LabelsOf(CubeEntry);
    const Point3D a = CubeEntry.VertexTable[std::ranges::find(cube, "A") - cube.begin()];
    EXPECT_LT(a.x, 0);
    EXPECT_LT(a.y, 0);
    EXPECT_GT(a.z, 0);
}

// ---------------------------------------------------------------------------------------------
// Names of points and corners

// The picture keeps the corners' names from frame to frame: a turn keeps them where the corners
// go, and a new section, a point taken back or a dragged point names them afresh.
TEST(PointNames, KeptCornerNamesFollowEveryChangeOfTheSection)
{
    Scene scene(CubeEntry, {20, -30, 0});
    gxObject& s = *scene.Solid;
    CornerNameCache cache;
    const auto names = [](const std::vector<gxObject::NamedPoint>& points) {
        QStringList named;
        for (const gxObject::NamedPoint& p : points)
            named << p.name + QString(" %1 %2 %3").arg(p.at.x).arg(p.at.y).arg(p.at.z);
        return named.join(", ").toStdString();
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"hexagon through three midpoints", [&] {
             for (const auto& [p, q] : {std::pair{"A", "B"}, {"C", "C1"}, {"A1", "D1"}})
                 s.PickRef(midpoint(s, p, q));
         }},
        {"turned", [&] { s.Rotate(10, 20, 30); s.Redraw(); }},
        {"a point taken back", [&] { UndoPoint(s); }},
        {"a new third point", [&] { s.PickRef(onEdge(s, "B", "B1", 0.25)); }},
        {"the point dragged", [&] {
             const QPointF to = besides(s, onEdge(s, "B", "B1", 0.75), 3);
             DragPoint(s, 2, to.x(), to.y());
         }},
        {"reset", [&] { s.ResetSection(); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        EXPECT_EQ(names(NamedPointsOf(s, true, cache)), names(NamedPointsOf(s, true)));
    }
}

// ---------------------------------------------------------------------------------------------
// Section facts

// The walk that names a section's corners starts from a named corner, else from the corner on the
// edge that comes first: every corner's edge must be found, or corners tie and the names would
// follow wherever the list of corners happens to start. Three points inside faces leave every
// corner unnamed.
TEST(PointNames, CornerNamesDoNotDependOnWhereTheListStartsOrWhichWayItGoes)
{
    RandomPoints random(20261220);
    for (const CatalogueEntry* entry : {&CubeEntry, &Prism5Entry, &UPiram6Entry, &IcosaEntry, &DodecaEntry}) {
        Scene scene(*entry, {20, -30, 0});
        gxObject& s = *scene.Solid;
        s.VertexLabels = LabelsOf(*entry);
        SCOPED_TRACE(entry->Name);
        for (int k = 0; k < 10; ++k) {
            s.ResetSection();
            for (const PointRef& p : random.input(s, 3).points)
                s.PickRef(p);
            if (s.SectionCount < 3)
                continue;
            const std::vector<Point3D> corners(s.SectionPolygon.begin(), s.SectionPolygon.begin() + s.SectionCount);
            const std::span<const Point3D> picked(s.PickedPoints, size_t(s.PickedCount));
            const QStringList names = CornerNames(s, corners, picked, PickedNames(s));
            for (size_t shift = 0; shift < corners.size(); ++shift)
                for (const bool reversed : {false, true}) {
                    std::vector<Point3D> listed = corners;
                    QStringList expected = names;
                    std::rotate(listed.begin(), listed.begin() + qsizetype(shift), listed.end());
                    std::rotate(expected.begin(), expected.begin() + qsizetype(shift), expected.end());
                    if (reversed) {
                        std::reverse(listed.begin(), listed.end());
                        std::reverse(expected.begin(), expected.end());
                    }
                    EXPECT_EQ(CornerNames(s, listed, picked, PickedNames(s)), expected);
                }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Where the labels go

namespace {

// A crowd: a grid of points 14 pixels apart joined to their neighbours, every point named, two
// of them marked, so that the near places run out and labels must go further.
struct Crowd {
    std::vector<LabelSpot> spots;
    LabelSurroundings around;
};

Crowd crowd(int side)
{
    Crowd c;
    const auto at = [](int i, int j) { return QPointF(100 + 14 * i, 100 + 14 * j); };
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j) {
            c.spots.push_back({at(i, j), QSizeF(22, 15), 3});
            c.around.keepOut.emplace_back(at(i, j) - QPointF(2, 2), QSizeF(4, 4));
            if (i + 1 < side)
                c.around.lines.emplace_back(at(i, j), at(i + 1, j));
            if (j + 1 < side)
                c.around.lines.emplace_back(at(i, j), at(i, j + 1));
        }
    for (const QPointF& marked : {at(1, 1), at(side - 2, side - 3)})
        c.around.keepOut.emplace_back(marked - QPointF(5, 5), QSizeF(10, 10));
    c.around.centre = at(side / 2, side / 2);
    c.around.outline = QPolygonF({at(0, 0), at(side - 1, 0), at(side - 1, side - 1), at(0, side - 1)});
    return c;
}

}

// However crowded, no label covers or touches another, nor covers an edge's end or a marker;
// where there is room a label also keeps off the lines and outside the outline.
TEST(LabelLayout, NoLabelCoversOrTouchesALabelNorCoversAnEndOrAMarker)
{
    for (const int side : {2, 12}) {
        SCOPED_TRACE(side);
        const Crowd c = crowd(side);
        const std::vector<QRectF> boxes = LayOutLabels(c.spots, c.around);
        ASSERT_EQ(boxes.size(), c.spots.size());
        for (size_t k = 0; k < boxes.size(); ++k) {
            EXPECT_EQ(boxes[k].size(), c.spots[k].size);
            for (size_t other = 0; other < k; ++other) {
                const double apart = LabelSpacing * boxes[other].height();
                EXPECT_FALSE(boxes[k].intersects(boxes[other].adjusted(-apart, -apart, apart, apart)))
                    << k << " covers or touches " << other;
            }
            for (const QRectF& kept : c.around.keepOut)
                EXPECT_FALSE(boxes[k].intersects(kept)) << k;
        }
        if (side == 2)
            for (const QRectF& box : boxes) {
                EXPECT_FALSE(c.around.outline.containsPoint(box.center(), Qt::OddEvenFill));
                for (const QLineF& line : c.around.lines)  // all level or upright here
                    EXPECT_FALSE(box.intersects(QRectF(line.p1(), line.p2()).normalized().adjusted(-0.5, -0.5, 0.5, 0.5)));
            }
    }
}

// The layout asks whether a place lies inside the outline through the rows of its grid; the
// answers must be those of QPolygonF::containsPoint over the whole outline, which it asked
// before, or labels would move: on the outline's corners and sides, on the rows' borders, beside
// level and nearly level sides, in a figure that crosses itself.
TEST(LabelLayout, TheOutlinesRowsAnswerAsTheWholeOutlineDoes)
{
    QPolygonF round, star, pentagram;
    for (int k = 0; k < 200; ++k)
        round << QPointF(300 + 211.7 * std::cos(k * std::numbers::pi / 100), 250 + 187.3 * std::sin(k * std::numbers::pi / 100));
    for (int k = 0; k < 26; ++k)
        star << QPointF(150 + (k % 2 ? 40 : 130) * std::cos(k * std::numbers::pi / 13),
                        150 + (k % 2 ? 40 : 130) * std::sin(k * std::numbers::pi / 13));
    for (int k = 0; k < 5; ++k)
        pentagram << QPointF(100 + 90 * std::sin(k * 4 * std::numbers::pi / 5), 100 - 90 * std::cos(k * 4 * std::numbers::pi / 5));
    const struct {
        const char* name;
        QPolygonF outline;
    } outlines[] = {
        {"many-sided", round},
        {"star", star},
        {"crossing itself", pentagram},
        {"level sides on the rows' borders", QPolygonF({{0, 0}, {64, 0}, {64, 32}, {96, 32}, {96, 64}, {0, 64}, {32, 32}})},
        {"nearly level side", QPolygonF({{10, 20}, {90, 20 + 1e-13}, {50, 80}})},
        {"closed", QPolygonF({{10, 10}, {70, 10}, {40, 70}, {10, 10}})},
        {"a line", QPolygonF({{10, 10}, {70, 50}})},
        {"a point", QPolygonF({{10, 10}})},
        {"empty", QPolygonF()},
    };
    for (const auto& o : outlines) {
        SCOPED_TRACE(o.name);
        // The corners, the middles of the sides and a fine grid, offset by nothing, less than a
        // pixel and a little beyond a row's border.
        std::vector<QPointF> asked;
        for (qsizetype i = 0; i < o.outline.size(); ++i)
            for (const QPointF& p : {o.outline[i], (o.outline[i] + o.outline[(i + 1) % o.outline.size()]) / 2})
                for (const QPointF& d : {QPointF(0, 0), QPointF(0.25, -0.25), QPointF(-1e-9, 1e-9)})
                    asked.push_back(p + d);
        for (double y = -20; y <= 520; y += 4)
            for (double x = -20; x <= 540; x += 5)
                asked.emplace_back(x, y);
        for (const double rowHeight : {16.0, 7.3, 1000.0}) {
            const OutlineRows rows(o.outline, rowHeight);
            for (const QPointF& p : asked)
                ASSERT_EQ(rows.contains(p), o.outline.containsPoint(p, Qt::OddEvenFill))
                    << "at " << p.x() << ", " << p.y() << ", rows " << rowHeight << " high";
        }
    }
}

// While the points move, labels keep their offsets from them; they are laid out anew when the
// labels change, when the picture comes to rest, and once the last layout is RelayoutMs old.
TEST(LabelLayout, AMovingPictureKeepsItsLabelsOffsetsUntilALayoutIsDue)
{
    const Crowd c = crowd(2);
    long long now = 0;
    LabelPlacement placement([&] { return now; });
    int layouts = 0, printed = 0;
    const auto print = [&](const QString& name) {
        ++printed;
        return name.toLower();
    };
    const auto frame = [&](std::vector<QStringView> names, double dx, double firstGap = 0) {
        EXPECT_EQ(placement.texts(names, print).back(), names.back().toString().toLower());
        std::vector<LabelSpot> spots = c.spots;
        for (LabelSpot& s : spots)
            s.at += QPointF(dx, dx / 2);
        spots[0].gap += firstGap;
        return placement.boxes(spots, [&] {
            ++layouts;
            return c.around;
        });
    };
    const std::vector<QRectF> first = frame({u"A", u"B", u"C", u"D"}, 0);
    ASSERT_EQ(layouts, 1);
    EXPECT_EQ(frame({u"A", u"B", u"C", u"D"}, 0), first) << "an unchanged picture keeps its layout";
    const std::vector<QRectF> moving = frame({u"A", u"B", u"C", u"D"}, 7);
    EXPECT_EQ(layouts, 1) << "a moving picture is not laid out at every frame";
    EXPECT_EQ(printed, 4) << "the names are printed once";
    for (size_t k = 0; k < first.size(); ++k)
        EXPECT_EQ(moving[k], first[k].translated(7, 3.5));
    frame({u"A", u"B", u"C", u"D"}, 7);
    EXPECT_EQ(layouts, 2) << "the picture came to rest";
    frame({u"A", u"B", u"C", u"E"}, 7);
    EXPECT_EQ(layouts, 3) << "the labels changed";
    EXPECT_EQ(printed, 5) << "only the changed name is printed again";
    now += LabelPlacement::RelayoutMs - 1;
    frame({u"A", u"B", u"C", u"E"}, 9);
    EXPECT_EQ(layouts, 3);
    now += 1;
    frame({u"A", u"B", u"C", u"E"}, 11);
    EXPECT_EQ(layouts, 4) << "the motion went on past the interval";
    frame({u"A", u"B", u"C", u"E"}, 11, 5);
    EXPECT_EQ(layouts, 5) << "a marker came to the first point, and its name must keep clear of it";
}
