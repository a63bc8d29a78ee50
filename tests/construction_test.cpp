#include "catalogue/catalogue.h"
#include "catalogue/revolution.h"
#include "construction/dragging.h"
#include "construction/history.h"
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

namespace {

// The vertex named label.
int32_t vertexNamed(const gxObject& s, const QString& label)
{
    for (int32_t v = 0; v < s.VertexCount; ++v)
        if (s.VertexLabels[v] == label)
            return v;
    ADD_FAILURE() << "no vertex " << label.toStdString();
    return 0;
}

// The edge named by its two end labels, in either order ("AB", "CC1", "A1D1").
int32_t edgeNamed(const gxObject& s, const QString& first, const QString& second)
{
    const int32_t p = vertexNamed(s, first), q = vertexNamed(s, second);
    for (int32_t e = 0; e < s.EdgeCount; ++e)
        if ((s.Edges[e].Vertex1 == p && s.Edges[e].Vertex2 == q) ||
            (s.Edges[e].Vertex1 == q && s.Edges[e].Vertex2 == p))
            return e;
    ADD_FAILURE() << "no edge " << first.toStdString() << second.toStdString();
    return 0;
}

PointRef vertex(const gxObject& s, const QString& label)
{
    return {PointRef::Kind::Vertex, vertexNamed(s, label), 0, {}};
}

// The point of edge from-to at the fraction t of the way from `from`.
PointRef onEdge(const gxObject& s, const QString& from, const QString& to, double t)
{
    const int32_t e = edgeNamed(s, from, to);
    const bool forward = s.Edges[e].Vertex1 == vertexNamed(s, from);
    return {PointRef::Kind::Edge, e, forward ? t : 1 - t, {}};
}

PointRef midpoint(const gxObject& s, const QString& from, const QString& to)
{
    return onEdge(s, from, to, 0.5);
}

double cubeEdge(const gxObject& s)
{
    return Length(s.Vertices[vertexNamed(s, "A")] - s.Vertices[vertexNamed(s, "B")]);
}

std::vector<double> sideLengths(const gxObject& s)
{
    std::vector<double> sides;
    for (int32_t j = 0; j < s.SectionCount; ++j)
        sides.push_back(Length(s.SectionPolygon[(j + 1) % s.SectionCount] - s.SectionPolygon[j]));
    return sides;
}

} // namespace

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
    // Halfway up, a little beyond the front face ABB1A1, on no face at all (given as a point of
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

QPointF imageOf(const gxObject& s, const Point3D& p)
{
    double x = p.x, y = p.y;
    s.Project(x, y, p.z);
    return {x, y};
}

// A pixel at the distance from the place's image, off in a direction across the edge it lies on
// (or anywhere for a vertex).
QPointF besides(const gxObject& s, const PointRef& ref, double distance)
{
    const QPointF at = imageOf(s, s.PointAt(ref));
    if (ref.kind != PointRef::Kind::Edge)
        return at + QPointF(0.6, 0.8) * distance;
    const QPointF d = imageOf(s, s.Vertices[s.Edges[ref.index].Vertex2]) -
                      imageOf(s, s.Vertices[s.Edges[ref.index].Vertex1]);
    return at + QPointF(-d.y(), d.x()) / std::hypot(d.x(), d.y()) * distance;
}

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
        {"cube", {v("A"), v("C"), at("B", "B1", 1.0 / 3)}, "isosceles triangle", {}, 0, {"BB1: BR : RB1 = 1 : 2"}},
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
        {1.0 / 11, "0.100 : 1"}, {1 - std::sqrt(0.5), "0.414 : 1"}, {1.0 / 3 + 1e-8, "0.500 : 1"}};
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
    for (const char* line : {"Shape: regular hexagon", "Unit: a = AB", "Perimeter: 4.243 a", "Area: 1.299 a\u00b2",
                             "K = 0.707 a", "CC1: CQ : QC1 = 1 : 1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
}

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
// 50-sided drawing gives; lengths in units of the base's radius.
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
    struct Case {
        const char* name;
        CatalogueEntry (*entry)();
        Point3D n;
        double d;
        const char* shape;
        double area;
        std::vector<double> figures;  // semi-axes, or chords then height, or sides sorted
    };
    const Case cases[] = {
        {"cone across its axis", ConeEntry, {0, 1, 0}, 0.0, "circle", pi / 4, {0.5, 0.5}},
        {"cone, tilted less than its sides", ConeEntry, {-std::sin(0.3), std::cos(0.3), 0},
         0.2 * std::cos(0.3), "ellipse", ellipse[2], {ellipse[0], ellipse[1]}},
        {"cone, parallel to a side", ConeEntry, {1.4, -1, 0}, -(1.4 * 0.5 + 0.7), "parabolic segment",
         2.0 / 3 * s3 * parabolaHeight, {s3, parabolaHeight}},
        {"cone, along its axis", ConeEntry, {1, 0, 0}, -0.5, "hyperbolic segment", hyperbolaArea, {s3, 0.7}},
        {"cone, through its apex", ConeEntry, {1, 0, 0}, 0.0, "triangle through the apex", 1.4,
         {std::sqrt(1 + 1.96), std::sqrt(1 + 1.96), 2}},
        {"cone, through its apex and two of the drawing's vertices", ConeEntry, {0, 0, 1}, 0.0,
         "triangle through the apex", 1.4, {std::sqrt(1 + 1.96), std::sqrt(1 + 1.96), 2}},
        {"cylinder across its axis", CylinderEntry, {0, 1, 0}, -0.3, "circle", pi, {1, 1}},
        {"cylinder, tilted", CylinderEntry, {std::sin(pi / 6), std::cos(pi / 6), 0}, 0.0, "ellipse",
         pi / std::cos(pi / 6), {1 / std::cos(pi / 6), 1}},
        {"cylinder, tilted through both bases", CylinderEntry, {std::sin(pi / 3), std::cos(pi / 3), 0}, 0.0,
         "elliptic segment", 0, {std::sqrt(8.0 / 3), std::sqrt(8.0 / 3)}},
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
    }
}
