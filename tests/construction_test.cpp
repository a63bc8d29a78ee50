#include "catalogue/catalogue.h"
#include "catalogue/revolution.h"
#include "construction/dragging.h"
#include "construction/history.h"
#include "construction/planemotion.h"
#include "construction/roundplaces.h"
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
#include "section/pointplace.h"
#include "section/revolution.h"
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
#include "tests/roundsurface.h"

// ---------------------------------------------------------------------------------------------
// Sections through exact places

TEST(ExactPlaces, CubeSectionsThroughEdgeMidpointsAreExact)
{
    struct Case {
        const char* name;
        QString edges[3][2];
        int sides;
    };
    const Case cases[] = {
        {"midpoints of AB, BC and BB1: the equilateral triangle", {{"A", "B"}, {"B", "C"}, {"B", "B1"}}, 3},
        {"midpoints of AB, CC1 and A1D1: the regular hexagon", {{"A", "B"}, {"C", "C1"}, {"A1", "D1"}}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene(CubeEntry, {17, -23, 5});
        gxObject& s = *scene.Solid;
        for (const auto& edge : c.edges)
            s.PickRef(midpoint(s, edge[0], edge[1]));
        EXPECT_EQ(scene.status(), SectionOkText);
        ASSERT_EQ(s.SectionCount, c.sides);
        const double a = cubeEdge(s);
        for (const double side : sideLengths(s))
            EXPECT_NEAR(side / a, std::sqrt(0.5), 1e-12);
        // Every corner is the midpoint of an edge to the last bits.
        for (int32_t j = 0; j < s.SectionCount; ++j) {
            double nearest = a;
            for (const EdgeRecord& e : s.Edges)
                nearest = std::min(nearest, Length(s.SectionPolygon[j] -
                                                   0.5 * (s.Vertices[e.Vertex1] + s.Vertices[e.Vertex2])));
            EXPECT_LT(nearest, 1e-12 * a) << "corner " << j;
        }
    }
}

// A point on an edge or a vertex lies on every face through it; three points on one edge line
// lie on one line, whatever faces they share.
TEST(ExactPlaces, ThePlacesOfThreePointsDecideWhetherTheyMakeASection)
{
    struct Case {
        const char* name;
        std::function<PointRef(const gxObject&)> picks[3];
        const char* status;
        int32_t kept;
    };
    const auto v = [](const char* l) { return [l](const gxObject& s) { return vertex(s, l); }; };
    const auto mid = [](const char* p, const char* q) {
        return [p, q](const gxObject& s) { return midpoint(s, p, q); };
    };
    const auto face = [](int32_t f) {
        return [f](const gxObject& s) {
            const FaceRecord& r = s.Faces[f];
            const Point3D p = 0.25 * (s.Vertices[r.Index[0]] + s.Vertices[r.Index[1]] +
                                      s.Vertices[r.Index[2]] + s.Vertices[r.Index[3]]);
            return PointRef{PointRef::Kind::Face, f, 0, p};
        };
    };
    // A point of the bottom a quarter of the way from A to B, on the bottom's edge with the front.
    const auto bottomOnAB = [](const gxObject& s) {
        const Point3D a = s.PointAt(vertex(s, "A")), b = s.PointAt(vertex(s, "B"));
        return PointRef{PointRef::Kind::Face, 0, 0, a + 0.25 * (b - a)};
    };
    // Halfway up, a little beyond the front face AA1B1B, on no face at all (given as a point of
    // the top).
    const auto beyondTheFront = [](const gxObject& s) {
        const Point3D a = s.PointAt(vertex(s, "A")), b = s.PointAt(vertex(s, "B"));
        const Point3D up = s.PointAt(vertex(s, "A1")) - a, out = a - s.PointAt(vertex(s, "D"));
        return PointRef{PointRef::Kind::Face, 2, 0, 0.5 * (a + b) + 0.5 * up + 0.05 * out};
    };
    const Case cases[] = {
        {"three corners of the bottom", {v("A"), v("B"), v("C")}, OneFaceErrorText, 2},
        // Which face a point was picked on does not matter, only where it lies.
        {"a point of the bottom on its edge AB, and A1 and B1", {bottomOnAB, v("A1"), v("B1")}, OneFaceErrorText, 2},
        // The plane turns about AB just outside the solid and touches it along that edge only.
        {"A, B and a point just beyond the front", {v("A"), v("B"), beyondTheFront}, NoSectionErrorText, 2},
        {"a midpoint, a corner and the centre of the bottom", {mid("A", "B"), v("C"), face(0)}, OneFaceErrorText, 2},
        {"two ends of an edge and its midpoint", {v("A"), v("B"), mid("A", "B")}, OneLineErrorText, 2},
        {"a point of AA1 between its ends", {v("A"), mid("A", "A1"), v("A1")}, OneLineErrorText, 2},
        {"one corner twice", {v("C"), v("C"), v("A1")}, OneLineErrorText, 1},
        {"the diagonal plane AA1C1C", {v("A"), v("C1"), mid("C", "C1")}, SectionOkText, 3},
        {"corners of two faces", {v("A"), v("C"), v("B1")}, SectionOkText, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene(CubeEntry, {17, -23, 5});
        gxObject& s = *scene.Solid;
        for (const auto& pick : c.picks)
            s.PickRef(pick(s));
        EXPECT_EQ(scene.status(), c.status);
        EXPECT_EQ(s.PickedCount, c.kept);
    }
}

// ---------------------------------------------------------------------------------------------
// Snapping

namespace {

bool samePlace(const PointRef& a, const PointRef& b)
{
    return a.kind == b.kind && a.index == b.index && std::abs(a.t - b.t) < 1e-9;
}

} // namespace

TEST(Snapping, AClickNearAVertexOrEdgeTakesItExactly)
{
    struct Case {
        const char* name;
        std::function<PointRef(const gxObject&)> place;
        double off;
        bool snap;
        PointRef::Kind picked;
    };
    const Case cases[] = {
        {"5 px from the midpoint of AB", [](const gxObject& s) { return midpoint(s, "A", "B"); }, 5, true, PointRef::Kind::Edge},
        {"6 px from vertex B1", [](const gxObject& s) { return vertex(s, "B1"); }, 6, true, PointRef::Kind::Vertex},
        {"4 px from BC, a third of the way", [](const gxObject& s) { return onEdge(s, "B", "C", 0.3); }, 4, true, PointRef::Kind::Edge},
        {"4 px from the hidden edge DD1", [](const gxObject& s) { return onEdge(s, "D", "D1", 0.6); }, 4, true, PointRef::Kind::Edge},
        {"the hidden vertex D", [](const gxObject& s) { return vertex(s, "D"); }, 2, true, PointRef::Kind::Vertex},
        {"snapping off, 3 px inside the front face from the midpoint of AB", [](const gxObject& s) { return midpoint(s, "A", "B"); }, 3, false, PointRef::Kind::Face},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene(CubeEntry, {20, -30, 0});
        gxObject& s = *scene.Solid;
        s.SetHiddenPen(psDash, clGray, 1);
        s.PaintPicture();
        const PointRef place = c.place(s);
        const QPointF at = besides(s, place, c.off);
        ASSERT_EQ(PickAt(s, at.x(), at.y(), c.snap), 1);
        EXPECT_EQ(s.PickedRefs[0].kind, c.picked);
        if (c.picked != PointRef::Kind::Face) {
            EXPECT_TRUE(samePlace(s.PickedRefs[0], place));
            // Exactly on the edge in space, not merely under the cursor.
            EXPECT_LT(Length(s.PickedPoints[0] - s.PointAt(place)), 0.05 * cubeEdge(s));
        }
    }
}

// Pixels of a face's image at its outline may lie beyond the face itself, far beyond on a face
// seen almost edge-on; the point picked there is kept on the face.
TEST(Snapping, EveryPointPickedOnAFaceLiesOnIt)
{
    Scene scene(CubeEntry, {0, 88.5, 0}, 300, 200);
    const gxObject& s = *scene.Solid;
    int picked = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            const std::optional<PointRef> ref = PlaceAt(s, x, y, false);
            if (!ref)
                continue;
            ++picked;
            ASSERT_TRUE(LiesOnFace(s, ref->index, ref->point)) << x << ", " << y << " on face " << ref->index;
        }
    EXPECT_GT(picked, 1000);
}

// Under perspective the true midpoint lies off the middle of the edge's image: on the edge, a
// click within 10 px of its tick takes it, and hovering the edge shows the tick.
TEST(Snapping, OnAnEdgeAClickNearTheMidpointsTickTakesTheMidpoint)
{
    Scene scene(CubeEntry, {20, -30, 0});
    gxObject& s = *scene.Solid;
    s.SetCamera(4.0, 8);
    s.Redraw();
    const PointRef middle = midpoint(s, "A", "B");
    const QPointF tick = imageOf(s, s.PointAt(middle));
    const QPointF along = imageOf(s, s.PointAt(vertex(s, "B"))) - imageOf(s, s.PointAt(vertex(s, "A")));
    const QPointF unit = along / std::hypot(along.x(), along.y());
    const QPointF across(-unit.y(), unit.x());
    struct Case {
        QPointF at;
        bool midpoint;
    };
    for (const Case& c : {Case{tick + 9 * unit, true}, Case{tick - 9 * unit + 2 * across, true},
                          Case{tick + 12 * unit, false}, Case{tick + 9 * across, false}}) {
        s.PickedCount = 0;
        PickAt(s, c.at.x(), c.at.y(), true);
        EXPECT_EQ(s.PickedCount == 1 && samePlace(s.PickedRefs[0], middle), c.midpoint) << c.at.x() << "," << c.at.y();
    }
    s.PickedCount = 0;
    const auto redNear = [&](QPointF p) {
        int red = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                red += scene.picture().pixel(p.toPoint() + QPoint(dx, dy)) == qRgb(255, 0, 0);
        return red > 0;
    };
    s.PaintPicture();
    EXPECT_FALSE(redNear(tick + 4 * across));
    s.Hover = *PlaceAt(s, (tick + 20 * unit).x(), (tick + 20 * unit).y(), true);
    ASSERT_EQ(s.Hover.kind, PointRef::Kind::Edge);
    s.PaintPicture();
    EXPECT_TRUE(redNear(tick + 4 * across));
    EXPECT_TRUE(redNear(tick - 4 * across));
}

TEST(Snapping, TheStatusTextNamesThePlace)
{
    Scene scene(CubeEntry, {20, -30, 0});
    gxObject& s = *scene.Solid;
    EXPECT_EQ(PlaceText(s, vertex(s, "D1")), "vertex D1");
    EXPECT_EQ(PlaceText(s, midpoint(s, "B", "A")), "midpoint of AB");
    EXPECT_EQ(PlaceText(s, onEdge(s, "C1", "C", 2.0 / 3)), "edge CC1, 0.33 from C");
    EXPECT_EQ(PlaceText(s, {PointRef::Kind::Face, 0, 0, {}}), "point on a face");
    // A cone's drawn lines are its base's rim, drawn as a many-sided polygon, and its generators;
    // only the apex has a name.
    const CatalogueEntry coneEntry = ConeEntry();
    const Scene coneScene(coneEntry, {20, -30, 0});
    const gxObject& cone = *coneScene.Solid;
    const int32_t apex = cone.VertexCount - 1;
    const auto edge = [&](int32_t a, int32_t b, double t) {
        for (int32_t i = 0; i < cone.EdgeCount; ++i)
            if (std::minmax(cone.Edges[i].Vertex1, cone.Edges[i].Vertex2) == std::minmax(a, b))
                return PointRef{PointRef::Kind::Edge, i, t, {}};
        ADD_FAILURE() << "no edge " << a << "-" << b;
        return PointRef{};
    };
    EXPECT_EQ(PlaceText(cone, {PointRef::Kind::Vertex, apex, 0, {}}), "vertex S");
    EXPECT_EQ(PlaceText(cone, {PointRef::Kind::Vertex, 3, 0, {}}), "point on the rim of a base");
    EXPECT_EQ(PlaceText(cone, edge(3, 4, 0.5)), "point on the rim of a base");
    EXPECT_EQ(PlaceText(cone, edge(3, apex, 0.3)), "point on a generator");
}

// On a cone or cylinder a click takes places of the true surface: the rim where the drawing shows
// it (its drawn corners and sides are no places of the true rim), the rim at every eighth of a
// turn, where the outline generators meet it and their midpoints, and the centres.
TEST(Snapping, OnARoundSolidAClickTakesAPlaceOfItsTrueSurface)
{
    using Kind = PointRef::Kind;
    for (const auto make : {ConeEntry, CylinderEntry, TruncatedConeEntry}) {
        const CatalogueEntry entry = make();
        SCOPED_TRACE(entry.Name);
        Scene scene(entry, {20, -30, 0});
        gxObject& s = *scene.Solid;
        s.SetHiddenPen(psDash, clGray, 1);
        s.PaintPicture();
        std::vector<PointRef> offered = RoundSnapPlaces(s);
        EXPECT_EQ(std::ranges::count(offered, Kind::Centre, &PointRef::kind), s.Kind == 2 ? 2 : 1);
        EXPECT_GE(std::ranges::count(offered, Kind::Rim, &PointRef::kind), 8) << "a rim is drawn all round";
        int32_t outline = -1;
        for (int32_t i = 0; i < s.EdgeCount && outline < 0; ++i)
            if (IsGenerator(s, s.Edges[i]) && s.LookOf(s.Edges[i]) == gxObject::EdgeLook::Visible)
                outline = i;
        ASSERT_GE(outline, 0);
        const EdgeRecord& e = s.Edges[outline];
        const int32_t foot = std::min(e.Vertex1, e.Vertex2);
        const double footTurn = RevolutionOf(s).turnOf(s.Vertices[foot]);
        offered.push_back({Kind::Side, 0, footTurn, {}, 0.5});
        offered.push_back({Kind::Rim, 0, footTurn, {}});
        for (const PointRef& place : offered) {
            SCOPED_TRACE(PlaceText(s, place).toStdString() + " at " + std::to_string(place.t));
            s.PickedCount = 0;
            // Half a pixel off: an eighth of a turn may lie a pixel or two from an outline's foot.
            const QPointF at = besides(s, place, 0.5);
            ASSERT_EQ(PickAt(s, at.x(), at.y(), true), 1);
            EXPECT_TRUE(SamePlace(s.PickedRefs[0], place));
            EXPECT_LE(offTrueSurface(s, s.PickedPoints[0]), 1e-12);
        }
        // Between two corners of the drawn rim, a click takes the true rim, not the drawn side.
        const Point3D side = 0.5 * (s.Vertices[3] + s.Vertices[4]);
        s.PickedCount = 0;
        const QPointF at = imageOf(s, side);
        ASSERT_EQ(PickAt(s, at.x(), at.y(), true), 1);
        EXPECT_EQ(s.PickedRefs[0].kind, Kind::Rim);
        EXPECT_LE(offTrueSurface(s, s.PickedPoints[0]), 1e-12);
        EXPECT_GT(Length(s.PickedPoints[0] - side), 1e-4 * RevolutionOf(s).r0) << "off the drawn side";
    }
    ReleaseGeneratedBuffers();
}

// ---------------------------------------------------------------------------------------------
// Undo, redo and dragging

TEST(History, UndoTakesTheSectionAndItsLastPointAndRedoBringsThemBack)
{
    Scene scene(CubeEntry, {20, -30, 0});
    gxObject& s = *scene.Solid;
    const QImage empty = scene.picture().copy();
    for (const auto& [p, q] : {std::pair{"A", "B"}, {"C", "C1"}, {"A1", "D1"}})
        s.PickRef(midpoint(s, p, q));
    ASSERT_EQ(s.SectionCount, 6);
    const std::vector<Point3D> section(s.SectionPolygon.begin(), s.SectionPolygon.begin() + 6);
    const QImage built = scene.picture().copy();

    ASSERT_TRUE(UndoPoint(s));
    EXPECT_EQ(s.PickedCount, 2);
    EXPECT_EQ(s.SectionCount, 0);
    EXPECT_EQ(scene.status(), "");
    ASSERT_TRUE(RedoPoint(s));
    EXPECT_EQ(s.PickedCount, 3);
    ASSERT_EQ(s.SectionCount, 6);
    EXPECT_TRUE(std::equal(section.begin(), section.end(), s.SectionPolygon.begin()));
    EXPECT_EQ(scene.picture(), built);
    EXPECT_FALSE(RedoPoint(s));

    // Undo to the start leaves the bare solid; a new pick forgets what could be redone.
    while (UndoPoint(s)) {
    }
    EXPECT_EQ(scene.picture(), empty);
    EXPECT_TRUE(CanRedoPoint(s));
    const QPointF a = imageOf(s, s.PointAt(vertex(s, "A")));
    PickAt(s, a.x(), a.y(), true);
    EXPECT_FALSE(CanRedoPoint(s));
}

// Reset clears the points and the section, or a plane moved off them, and one undo brings back
// exactly what was there; a Reset with nothing picked leaves nothing to undo.
TEST(History, UndoBringsBackWhatResetCleared)
{
    struct Case {
        const char* name;
        int points;     // picked before the Reset
        double offset;  // the plane moved by this share of the solid's range after the third point
    };
    for (const Case& c : {Case{"a section", 3, 0}, Case{"two points", 2, 0}, Case{"a moved plane", 3, 0.2}}) {
        SCOPED_TRACE(c.name);
        Scene scene(CubeEntry, {20, -30, 0});
        gxObject& s = *scene.Solid;
        const QImage empty = scene.picture().copy();
        EXPECT_FALSE(CanUndoPoint(s));
        ResetSectionUndoably(s);
        EXPECT_FALSE(CanUndoPoint(s)) << "nothing was cleared";
        const PointRef points[] = {midpoint(s, "A", "B"), midpoint(s, "C", "C1"), midpoint(s, "A1", "D1")};
        for (int i = 0; i < c.points; ++i)
            s.PickRef(points[i]);
        if (c.offset != 0) {
            const OffsetRange range = OffsetRangeOf(s);
            MovePlaneTo(s, range.low + c.offset * range.span());
        }
        const int32_t picked = s.PickedCount, corners = s.SectionCount;
        const std::vector<Point3D> section(s.SectionPolygon.begin(), s.SectionPolygon.begin() + corners);
        const QImage before = scene.picture().copy();

        ResetSectionUndoably(s);
        EXPECT_EQ(s.PickedCount, 0);
        EXPECT_EQ(s.SectionCount, 0);
        EXPECT_EQ(scene.picture(), empty);
        ASSERT_TRUE(CanUndoPoint(s));
        ASSERT_TRUE(UndoPoint(s));
        EXPECT_EQ(s.PickedCount, picked);
        ASSERT_EQ(s.SectionCount, corners);
        EXPECT_TRUE(std::equal(section.begin(), section.end(), s.SectionPolygon.begin()));
        EXPECT_EQ(PlaneOffsetOf(s) != 0, c.offset != 0);
        EXPECT_EQ(scene.picture(), before);
        // And the undo goes on from there as it would have before the Reset.
        while (UndoPoint(s)) {
        }
        EXPECT_EQ(s.PickedCount, 0);
        EXPECT_EQ(scene.picture(), empty);
    }
}

// Each move rebuilds the section with the point where the cursor is, and the picture is the one
// a fresh pick of that place paints: nothing of the earlier places is left.
TEST(Dragging, APointOnAnEdgeFollowsTheCursorAlongItAndLeavesNoTraces)
{
    const auto pickAll = [](gxObject& s, double t) {
        s.PickRef(midpoint(s, "A", "B"));
        s.PickRef(midpoint(s, "A1", "D1"));
        s.PickRef(onEdge(s, "C", "C1", t));
    };
    Scene scene(CubeEntry, {20, -30, 0});
    gxObject& s = *scene.Solid;
    pickAll(s, 0.5);
    const PointRef& dragged = s.PickedRefs[2];
    std::vector<Point3D> previous(s.SectionPolygon.begin(), s.SectionPolygon.begin() + s.SectionCount);
    for (const double t : {0.4, 0.2, 0.1, 0.7}) {
        SCOPED_TRACE(t);
        const QPointF at = besides(s, onEdge(s, "C", "C1", t), 3);
        ASSERT_EQ(MarkerAt(s, imageOf(s, s.PickedPoints[2]).x(), imageOf(s, s.PickedPoints[2]).y()), 2);
        ASSERT_TRUE(DragPoint(s, 2, at.x(), at.y()));
        EXPECT_EQ(dragged.kind, PointRef::Kind::Edge);
        EXPECT_NEAR(Length(s.PickedPoints[2] - s.PointAt(onEdge(s, "C", "C1", t))) / cubeEdge(s), 0, 0.02);
        const std::vector<Point3D> now(s.SectionPolygon.begin(), s.SectionPolygon.begin() + s.SectionCount);
        EXPECT_NE(now, previous);
        previous = now;
        Scene fresh(CubeEntry, {20, -30, 0});
        gxObject& f = *fresh.Solid;
        f.PickRef(midpoint(f, "A", "B"));
        f.PickRef(midpoint(f, "A1", "D1"));
        f.PickRef(dragged);
        EXPECT_EQ(scene.picture(), fresh.picture());
    }
    // Past the end of the edge the point stops at the end.
    const QPointF beyond = imageOf(s, s.PointAt(vertex(s, "C1"))) * 2 - imageOf(s, s.PointAt(vertex(s, "C")));
    DragPoint(s, 2, beyond.x(), beyond.y());
    EXPECT_LT(Length(s.PickedPoints[2] - s.PointAt(vertex(s, "C1"))), 1e-12);
}

// ---------------------------------------------------------------------------------------------
// Points by name

TEST(PointEntry, GoodLinesNameTheirPlacesExactly)
{
    const Scene scene(CubeEntry);
    const gxObject& s = *scene.Solid;
    struct Case {
        const char* Text;
        PointRef Expected;
    };
    const Case cases[] = {
        {"D1", vertex(s, "D1")},
        {"  A ", vertex(s, "A")},
        {"mid:AB", midpoint(s, "A", "B")},
        {"BB1@1/4", onEdge(s, "B", "B1", 0.25)},
        {"B1B@1/4", onEdge(s, "B1", "B", 0.25)},
        {"CC1@0.3", onEdge(s, "C", "C1", 0.3)},
        {"BB1 1:3", onEdge(s, "B", "B1", 0.25)},
        {"B1B 1:3", onEdge(s, "B1", "B", 0.25)},
        {"BB1  2 : 1", onEdge(s, "B", "B1", 2.0 / 3)},
        {"A1D1 1.5:0.5", onEdge(s, "A1", "D1", 0.75)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const PointRef got = ParsePointEntry(c.Text, {s, "cube"});
        EXPECT_EQ(got.kind, c.Expected.kind);
        EXPECT_EQ(got.index, c.Expected.index);
        EXPECT_DOUBLE_EQ(got.t, c.Expected.t);
    }
}

// A round solid's places go by names of their own, and name what a click on them snaps to.
TEST(PointEntry, RoundSolidsNameThePlacesSnappingOffers)
{
    using Kind = PointRef::Kind;
    for (const auto make : {ConeEntry, CylinderEntry}) {
        const CatalogueEntry entry = make();
        SCOPED_TRACE(entry.Name);
        Scene scene(entry, {20, -30, 0});
        const gxObject& s = *scene.Solid;
        const auto turn = [](double t) { return QString::number(t, 'g', 17); };
        for (const PointRef& place : RoundSnapPlaces(s)) {
            const QString text = place.kind == Kind::Centre ? (place.index == 0 ? "O" : "O1")
                                                            : (place.index == 0 ? "rim:" : "rim1:") + turn(place.t);
            SCOPED_TRACE(text.toStdString());
            EXPECT_TRUE(SamePlace(ParsePointEntry(text, {s, entry.Name}), place));
        }
        const struct {
            const char* Text;
            PointRef Expected;
        } cases[] = {
            {"rim:1/8", {Kind::Rim, 0, 0.125, {}}},
            {"rim:1", {Kind::Rim, 0, 0, {}}},
            {"gen:1/8 1:2", {Kind::Side, 0, 0.125, {}, 1.0 / 3}},
            {"gen:0.3@0.25", {Kind::Side, 0, 0.3, {}, 0.25}},
            {"gen:0.3 1:1", {Kind::Side, 0, 0.3, {}, 0.5}},
            {"gen:1/4@0", {Kind::Rim, 0, 0.25, {}}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Text);
            EXPECT_TRUE(SamePlace(ParsePointEntry(c.Text, {s, entry.Name}), c.Expected));
        }
    }
    // The apex is the cone's vertex S, the end of every generator.
    const Scene cone(ConeEntry());
    const PointRef apex{Kind::Vertex, cone.Solid->VertexCount - 1, 0, {}};
    EXPECT_TRUE(SamePlace(ParsePointEntry("S", {*cone.Solid, "cone"}), apex));
    EXPECT_TRUE(SamePlace(ParsePointEntry("gen:1/3@1", {*cone.Solid, "cone"}), apex));
    const struct {
        const char* Text;
        const char* Why;
    } bad[] = {
        {"rim:3/2", "the turn in 'rim:3/2' is not a number from 0 to 1"},
        {"gen:1/8@2", "the height in 'gen:1/8@2' is not a number from 0 to 1"},
        {"gen:1/8 0:1", "a ratio needs two positive numbers"},
        {"rim1:1/4", "'rim1:1/4' is no place of the cone"},
        {"O1", "'O1' is no place of the cone"},
    };
    const Scene plainCone(ConeEntry());
    for (const auto& c : bad) {
        SCOPED_TRACE(c.Text);
        try {
            ParsePointEntry(c.Text, {*plainCone.Solid, "cone"});
            ADD_FAILURE() << "accepted";
        } catch (const PointEntryError& e) {
            EXPECT_TRUE(QString(e.what()).contains(c.Why)) << e.what();
        }
    }
    ReleaseGeneratedBuffers();
}

TEST(PointEntry, BadLinesSayWhatIsWrong)
{
    const Scene scene(CubeEntry);
    const struct {
        const char* Text;
        const char* Why;
    } cases[] = {
        {"", "type a point"},
        {"Q", "'Q' is no vertex of the cube"},
        {"AE", "'AE' is no vertex of the cube"},
        {"mid:AC", "'AC' is no edge of the cube"},
        {"AE 1:3", "'AE' is no edge of the cube"},
        {"BB1@3/2", "not a number from 0 to 1"},
        {"BB1@x", "not a number from 0 to 1"},
        {"BB1 0:3", "a ratio needs two positive numbers"},
        {"BB1 -1:3", "a ratio needs two positive numbers"},
        {"BB1 1:3:4", "a ratio needs two positive numbers"},
        {"BB1 1/3", "a ratio needs two positive numbers"},
        {"BB1 inf:1", "a ratio needs two positive numbers"},
        {"BB1 1e308:1e308", "the numbers of the ratio '1e308:1e308' are too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        try {
            ParsePointEntry(c.Text, {*scene.Solid, "cube"});
            ADD_FAILURE() << "accepted";
        } catch (const PointEntryError& e) {
            EXPECT_TRUE(QString(e.what()).contains(c.Why)) << e.what();
        }
    }
    const Scene cylinder(CylinderEntry());
    EXPECT_THROW(ParsePointEntry("A", {*cylinder.Solid, "cylinder"}), PointEntryError);
}
