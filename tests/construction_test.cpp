#include "catalogue/catalogue.h"
#include "catalogue/revolution.h"
#include "construction/labels.h"
#include "section/messages.h"
#include "section/vector3.h"
#include "solidscene.h"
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
        {"truncatedtetrahedron", "A B C A1 B1 C1"},
        {"truncatedpyramid4", "A B C D A1 B1 C1 D1"},
        {"pyramid4", "A B C D S"},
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
    const Case cases[] = {
        {"three corners of the bottom", {v("A"), v("B"), v("C")}, OneFaceErrorText, 2},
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
