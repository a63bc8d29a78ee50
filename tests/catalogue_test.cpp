/*
 * Tests the solid catalogue. A parameterised suite runs over the Solids table and checks, for each
 * of the eighteen menu solids, its load parameters, that its surface is closed and consistently
 * oriented, that its faces wind outward, and that its glyph is drawn centred. Further tests pin
 * the polyhedra's vertex literals and face order, the regularity of the icosahedron and
 * dodecahedron, and the cone and cylinder face lists and ring vertices that fill the shared
 * GeneratedVertices and GeneratedFaces buffers. They also cover the lookup of solids by name, and
 * solids built from sizes along with the sizes refused. Round entries point into those shared
 * buffers and each call replaces them, so several tests end with ReleaseGeneratedBuffers.
 */
#include "catalogue/catalogue.h"
#include "catalogue/glyph.h"
#include "catalogue/revolution.h"
#include "catalogue/sizedsolids.h"
#include <gtest/gtest.h>
#include <set>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

// One row of the expected load parameters of a menu solid.
struct SolidCase {
    const char* name;
    // A function pointer, so the fixed polyhedra are wrapped in captureless lambdas, while the
    // round solids pass their makers, which regenerate the shared buffers on each call.
    CatalogueEntry (*entry)();
    int32_t vertices, faces, eyeDistance;
    float scale;
    SolidKind kind;
};

// The eighteen solids in the order of the Objects menu, with the load parameters they must have.
const SolidCase Solids[] = {
    {"Prism3", [] { return Prism3Entry; }, 6, 5, 8, 2.7f, 0},
    {"Prism5", [] { return Prism5Entry; }, 10, 7, 8, 2.7f, 0},
    {"Prism6", [] { return Prism6Entry; }, 12, 8, 8, 2.7f, 0},
    {"Piram4", [] { return Piram4Entry; }, 5, 5, 1000, 1.2f, 0},
    {"Penta", [] { return PentaEntry; }, 6, 6, 1000, 1.5f, 0},
    {"Piram6", [] { return Piram6Entry; }, 7, 7, 1000, 1.5f, 0},
    {"UTetra", [] { return UTetraEntry; }, 6, 5, 1000, 2.0f, 0},
    {"UPiram4", [] { return UPiram4Entry; }, 8, 6, 1000, 1.7f, 0},
    {"UPenta", [] { return UPentaEntry; }, 10, 7, 1000, 1.8f, 0},
    {"UPiram6", [] { return UPiram6Entry; }, 12, 8, 1000, 1.8f, 0},
    {"Cube", [] { return CubeEntry; }, 8, 6, 8, 2.0f, 0},
    {"Tetra", [] { return TetraEntry; }, 4, 4, 1000, 1.5f, 0},
    {"Okta", [] { return OktaEntry; }, 6, 8, 1000, 1.8f, 0},
    {"Icosa", [] { return IcosaEntry; }, 12, 20, 1000, 1.8f, 0},
    {"Dodeca", [] { return DodecaEntry; }, 20, 12, 1000, 1.8f, 0},
    {"Cone", ConeEntry, 51, 51, 1000, 1.8f, 1},
    {"Cylinder", CylinderEntry, 100, 52, 12, 1.8f, 2},
    {"TruncatedCone", TruncatedConeEntry, 100, 52, 12, 2.2f, 2},
};

// gtest calls this to print a failing parameter by its name instead of as raw bytes.
void PrintTo(const SolidCase& c, std::ostream* os)
{
    *os << c.name;
}

Point3D operator-(const Point3D& a, const Point3D& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// Right-handed cross product, e.g. cross((1,0,0),(0,1,0)) = (0,0,1); the winding tests rely on
// this handedness.
Point3D cross(const Point3D& a, const Point3D& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double dot(const Point3D& a, const Point3D& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Length of a - b, taken as the square root of its dot product with itself.
double distance(const Point3D& a, const Point3D& b)
{
    return std::sqrt(dot(a - b, a - b));
}

Point3D mean(const std::vector<Point3D>& points)
{
    Point3D sum;
    for (const Point3D& p : points)
        sum = {sum.x + p.x, sum.y + p.y, sum.z + p.z};
    const double n = double(points.size());
    return {sum.x / n, sum.y / n, sum.z / n};
}

// Builds the gxObject whose derived Edges and Faces the topology checks inspect.
gxObject build(const CatalogueEntry& e)
{
    return gxObject(e.VertexTable, e.VertexCount, e.FaceList, e.FaceCount);
}

// face.Index holds face.Count vertex indices in winding order, so the points come out in that
// order.
std::vector<Point3D> faceVertices(const gxObject& solid, const FaceRecord& face)
{
    std::vector<Point3D> points;
    for (int32_t j = 0; j < face.Count; ++j)
        points.push_back(solid.Vertices[face.Index[j]]);
    return points;
}

// Parameterised fixture; each TEST_P below runs once per row of Solids.
class CatalogueSolid : public ::testing::TestWithParam<SolidCase> {};

TEST_P(CatalogueSolid, LoadParameters)
{
    const SolidCase& c = GetParam();
    const CatalogueEntry e = c.entry();
    EXPECT_EQ(e.VertexCount, c.vertices);
    EXPECT_EQ(e.FaceCount, c.faces);
    EXPECT_EQ(e.EyeDistance, c.eyeDistance);
    // Exact float comparison; both sides come from the same float literal.
    EXPECT_EQ(e.Scale, c.scale);
    EXPECT_EQ(e.AngleX, 0.0);
    EXPECT_EQ(e.AngleY, 0.0);
    EXPECT_EQ(e.AngleZ, 0.0);
    EXPECT_EQ(e.Kind, c.kind);
}

// Every edge is shared by exactly two faces that run through it in opposite directions, and
// Euler's formula fills the edge table exactly.
TEST_P(CatalogueSolid, ClosedSurface)
{
    // Euler's formula V - E + F = 2 gives E = V + F - 2, e.g. a cube has 8 + 6 - 2 = 12 edges, so
    // an edge found twice or missed breaks the count.
    const gxObject solid = build(GetParam().entry());
    EXPECT_EQ(solid.EdgeCount, solid.VertexCount + solid.FaceCount - 2);
    for (const EdgeRecord& e : solid.Edges) {
        // Each edge must name a real first face and a second face that differs from it.
        EXPECT_GE(e.Face1, 0);
        EXPECT_NE(e.Face1, e.Face2) << "edge " << e.Vertex1 << "-" << e.Vertex2;
    }
    // Counts each consecutive vertex pair of every face as a directed edge, with the modulo
    // wrapping the last vertex back to the first.
    std::map<std::pair<int32_t, int32_t>, int> directed;
    for (const FaceRecord& face : solid.Faces)
        for (int32_t j = 0; j < face.Count; ++j)
            ++directed[{face.Index[j], face.Index[(j + 1) % face.Count]}];
    for (const auto& [edge, uses] : directed) {
        // Each directed edge appears once and its reverse exists, so every edge borders exactly
        // two faces wound in opposite senses.
        EXPECT_EQ(uses, 1) << "directed edge " << edge.first << "-" << edge.second;
        EXPECT_EQ(directed.count({edge.second, edge.first}), 1u)
            << "edge " << edge.first << "-" << edge.second << " has no opposite";
    }
}

// The painting decides a face's visibility from its first three vertices alone, so those must
// turn counter-clockwise as seen from outside.
TEST_P(CatalogueSolid, FacesWoundOutward)
{
    const gxObject solid = build(GetParam().entry());
    // The mean of the vertices lies inside each of these convex solids, so it serves as a
    // reference for "outside".
    const Point3D centre = mean(solid.Vertices);
    for (int32_t f = 0; f < solid.FaceCount; ++f) {
        const FaceRecord& face = solid.Faces[f];
        const Point3D& a = solid.Vertices[face.Index[0]];
        const Point3D& b = solid.Vertices[face.Index[1]];
        const Point3D& c = solid.Vertices[face.Index[2]];
        // Equals (b - a) × (c - a), since c - b differs from c - a by b - a; only the first three
        // vertices count, just as in painting.
        const Point3D normal = cross(b - a, c - b);
        // A positive dot product with the offset from the solid's centre to the face's centre
        // means the normal points outward.
        EXPECT_GT(dot(normal, mean(faceVertices(solid, face)) - centre), 0) << "face " << f;
    }
}

TEST_P(CatalogueSolid, GlyphShowsTheSolidCentred)
{
    const QImage glyph = SolidGlyph(GetParam().entry());
    ASSERT_EQ(glyph.size(), QSize(SolidGlyphSize, SolidGlyphSize));
    // The bounds start inverted, so the first non-white pixel sets all four.
    int left = SolidGlyphSize, right = -1, top = SolidGlyphSize, bottom = -1;
    bool black = false, grey = false;
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x) {
            const QRgb p = glyph.pixel(x, y);
            // White is the background and is left out of the bounds.
            if (p == qRgb(255, 255, 255))
                continue;
            // Black marks visible edges and mid-grey marks hidden ones; every solid must show
            // both.
            black = black || p == qRgb(0, 0, 0);
            grey = grey || p == qRgb(128, 128, 128);
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    EXPECT_TRUE(black) << "no visible edge";
    EXPECT_TRUE(grey) << "no hidden edge";
    // Nothing cut off at the border, the picture's middle near the centre, and the solid big
    // enough to recognise.
    EXPECT_GE(std::min(left, top), 1);
    EXPECT_LE(std::max(right, bottom), SolidGlyphSize - 2);
    // left + right equals SolidGlyphSize - 1 when the picture is exactly centred; a tolerance of 6
    // lets its middle sit up to 3 px off.
    EXPECT_LE(std::abs(left + right - (SolidGlyphSize - 1)), 6);
    EXPECT_LE(std::abs(top + bottom - (SolidGlyphSize - 1)), 6);
    // The larger extent must reach two thirds of the glyph, rounded down by integer division.
    EXPECT_GE(std::max(right - left, bottom - top), SolidGlyphSize * 2 / 3);
}

// Names each instance after its row, so a failure reads as
// AllSolids/CatalogueSolid.ClosedSurface/Cube.
INSTANTIATE_TEST_SUITE_P(AllSolids, CatalogueSolid, ::testing::ValuesIn(Solids),
                         [](const auto& info) { return std::string(info.param.name); });

// The coordinates that are not plain polygon literals: heights, apexes, and the truncated tops
// with their rounded unit thirds and double-precision quotients.
TEST(PolyhedronCatalogue, VertexLiterals)
{
    // Reads VertexTable directly without building a gxObject; the expected values are written as
    // the same expressions, e.g. -0.5 / 3, so an exact match is required.
    const struct {
        const CatalogueEntry& entry;
        int vertex;
        Point3D expected;
    } cases[] = {
        {Prism3Entry, 0, {0, -0.7, 1}},
        {Prism3Entry, 4, {0.866025403, 0.7, -0.5}},
        {Prism5Entry, 7, {-0.809, 0.7, -0.5878}},
        {Prism6Entry, 11, {0.5, 0.7, 0.866025403}},
        {Piram4Entry, 0, {1, -0.5, -1}},
        {Piram4Entry, 4, {0, 1.5, 0}},
        {PentaEntry, 4, {0.309016994, -0.5, 0.951056516}},
        {PentaEntry, 5, {0, 1, 0}},
        {Piram6Entry, 6, {0, 1, 0}},
        {TetraEntry, 1, {0.866025403, -0.5, -0.5}},
        {TetraEntry, 3, {0, 1, 0}},
        {UTetraEntry, 3, {0, 0.5, 0.3333}},
        {UTetraEntry, 5, {-0.866025403 / 3, 0.5, -0.5 / 3}},
        {UPiram4Entry, 6, {-0.333, 0.5, 0.333}},
        {UPentaEntry, 5, {0.333, 0.5, 0}},
        {UPentaEntry, 7, {-0.809 / 3, 0.5, -0.5878 / 3}},
        {UPentaEntry, 9, {0.309016994 / 3, 0.5, 0.951056516 / 3}},
        {UPiram6Entry, 9, {-0.333, 0.5, 0}},
        {UPiram6Entry, 10, {-0.5 / 3, 0.5, 0.866025403 / 3}},
        {CubeEntry, 1, {-1, -1, 1}},
        {OktaEntry, 1, {0, 0, -1}},
        {IcosaEntry, 4, {1.170388007, -0.067346542, -0.08730671586}},
        {DodecaEntry, 16, {-0.7996042687, 0.03079518882, 0.711043421}},
    };
    for (const auto& c : cases) {
        const Point3D& v = c.entry.VertexTable[c.vertex];
        EXPECT_EQ(v, c.expected) << "vertex " << c.vertex << " is (" << v.x << ", " << v.y
                                 << ", " << v.z << ")";
    }
}

TEST(PolyhedronCatalogue, FaceOrder)
{
    const CatalogueEntry cube = CubeEntry;
    // Format: a vertex count followed by that many indices, for each face, and then a closing 0;
    // six quads of 5 entries plus the 0 make 31.
    const std::vector<int32_t> expected{4, 0, 3, 2, 1, 4, 3, 7, 6, 2, 4, 4, 5, 6, 7, 4, 0,
                                        1, 5, 4, 4, 0, 4, 7, 3, 4, 2, 6, 5, 1, 0};
    EXPECT_EQ(std::vector<int32_t>(cube.FaceList.begin(), cube.FaceList.end()), expected);

    // The solids on a polygon list their base first, and the prisms and truncated pyramids their
    // top second.
    const auto facesAt = [](const CatalogueEntry& entry, int f, bool below) {
        const gxObject solid = build(entry);
        const std::vector<Point3D> points = faceVertices(solid, solid.Faces[f]);
        return std::all_of(points.begin(), points.end(),
                           [&](const Point3D& p) { return below ? p.y < 0 : p.y > 0; });
    };
    const std::pair<const char*, const CatalogueEntry*> stacked[] = {
        {"Prism3", &Prism3Entry}, {"Prism5", &Prism5Entry},   {"Prism6", &Prism6Entry},
        {"UTetra", &UTetraEntry}, {"UPiram4", &UPiram4Entry}, {"UPenta", &UPentaEntry},
        {"UPiram6", &UPiram6Entry}};
    for (const auto& [name, entry] : stacked) {
        EXPECT_TRUE(facesAt(*entry, 0, true)) << name << ": face 0 is not the base";
        EXPECT_TRUE(facesAt(*entry, 1, false)) << name << ": face 1 is not the top";
    }
    const std::pair<const char*, const CatalogueEntry*> pyramids[] = {
        {"Piram4", &Piram4Entry}, {"Penta", &PentaEntry}, {"Piram6", &Piram6Entry},
        {"Tetra", &TetraEntry}};
    for (const auto& [name, entry] : pyramids)
        EXPECT_TRUE(facesAt(*entry, 0, true)) << name << ": face 0 is not the base";
}

// The ten-digit tables describe regular solids: a digit typed wrong shows as an edge of another
// length or a vertex off the sphere.
TEST(PolyhedronCatalogue, IcosahedronAndDodecahedronAreRegular)
{
    // Each case gives one edge length, one radius from the origin, and vertex pairs that are exact
    // mirror images through the origin.
    const struct {
        const CatalogueEntry& entry;
        double edge, radius;
        std::vector<std::pair<int, int>> opposite;
    } cases[] = {
        {IcosaEntry, 1.2360680, 1.1755705, {{0, 8}, {1, 9}, {2, 11}, {3, 10}, {4, 7}, {5, 6}}},
        {DodecaEntry, 0.7639320, 1.0704663,
         {{0, 19}, {1, 18}, {2, 17}, {3, 15}, {4, 16}, {5, 11}, {6, 12}, {7, 10}, {8, 13},
          {9, 14}}},
    };
    for (const auto& c : cases) {
        const gxObject solid = build(c.entry);
        // A single wrong digit changes some edge's length by more than the 1e-6 tolerance.
        for (const EdgeRecord& e : solid.Edges)
            EXPECT_NEAR(distance(solid.Vertices[e.Vertex1], solid.Vertices[e.Vertex2]), c.edge,
                        1e-6)
                << "edge " << e.Vertex1 << "-" << e.Vertex2;
        for (int v = 0; v < solid.VertexCount; ++v)
            EXPECT_NEAR(distance(solid.Vertices[v], {}), c.radius, 1e-6) << "vertex " << v;
        for (const auto& [a, b] : c.opposite) {
            const Point3D& p = solid.Vertices[a];
            // Exact equality, so the table must repeat the same digits with their signs flipped.
            EXPECT_EQ(solid.Vertices[b], (Point3D{-p.x, -p.y, -p.z})) << a << " and " << b;
        }
    }
}

// There is no bounds check; from + count must stay within the list.
std::vector<int32_t> slice(const std::vector<int32_t>& list, size_t from, size_t count)
{
    return {list.begin() + from, list.begin() + from + count};
}

// countingFrom(49, -1, 50) gives 49, 48, …, 0.
std::vector<int32_t> countingFrom(int32_t first, int32_t step, int32_t count)
{
    std::vector<int32_t> values;
    for (int32_t i = 0; i < count; ++i)
        values.push_back(first + i * step);
    return values;
}

TEST(Revolution, ConeFaceList)
{
    MakeCone(50);
    const std::vector<int32_t>& list = GeneratedFaces;
    // The base polygon (count plus 50 indices), 50 triangles of 4 entries each and the closing 0
    // make 1 + 50 + 200 + 1 = 252.
    ASSERT_EQ(list.size(), 5u * 50 + 2);
    EXPECT_EQ(list[0], 50);
    EXPECT_EQ(slice(list, 1, 50), countingFrom(49, -1, 50));
    // Each side triangle is 3, k, k + 1, 50, where vertex 50 is the apex.
    EXPECT_EQ(slice(list, 51, 8), (std::vector<int32_t>{3, 0, 1, 50, 3, 1, 2, 50}));
    // The last triangle wraps from 49 back to 0 before the closing 0.
    EXPECT_EQ(slice(list, list.size() - 5, 5), (std::vector<int32_t>{3, 49, 0, 50, 0}));
}

TEST(Revolution, CylinderFaceList)
{
    MakeCylinder(50, 1.0);
    const std::vector<int32_t>& list = GeneratedFaces;
    // Bottom (51 entries), top (51), 50 quads of 5 entries and the closing 0 make 353.
    ASSERT_EQ(list.size(), 7u * 50 + 3);
    EXPECT_EQ(list[0], 50);
    EXPECT_EQ(slice(list, 1, 50), countingFrom(49, -1, 50));
    EXPECT_EQ(list[51], 50);
    EXPECT_EQ(slice(list, 52, 50), countingFrom(50, 1, 50));
    EXPECT_EQ(slice(list, 102, 5), (std::vector<int32_t>{4, 0, 1, 51, 50}));
    EXPECT_EQ(slice(list, list.size() - 6, 6), (std::vector<int32_t>{4, 49, 0, 50, 99, 0}));
}

// Ring vertex k lies at the angle k times the step, each formed on its own, running from +x
// towards -z; the factor r scales the whole top ring, height included.
TEST(Revolution, RingVertices)
{
    // The exact comparisons below hold only if the generator forms each angle from this same step
    // as k times step.
    const double step = 6.283185308 / 50;
    const auto ringPoint = [&](int k, double r, double y) {
        // z takes -sin, so the angle grows from +x towards -z; k = 12 is 86.4 degrees, where z is
        // about -0.998.
        return Point3D{r * std::cos(k * step), y, r * -std::sin(k * step)};
    };

    MakeCone(50);
    ASSERT_EQ(GeneratedVertices.size(), 51u);
    // The cone's ring sits at y = -0.7, and vertex 50 is the apex at y = 0.7.
    EXPECT_EQ(GeneratedVertices[0], (Point3D{1, -0.7, 0}));
    EXPECT_EQ(GeneratedVertices[50], (Point3D{0, 0.7, 0}));
    for (int k = 0; k < 50; ++k)
        EXPECT_EQ(GeneratedVertices[k], ringPoint(k, 1, -0.7)) << "cone vertex " << k;
    EXPECT_LT(GeneratedVertices[12].z, -0.99) << "a quarter turn from +x must reach -z";

    for (double r : {1.0, 0.5}) {
        MakeCylinder(50, r);
        ASSERT_EQ(GeneratedVertices.size(), 100u);
        EXPECT_EQ(GeneratedVertices[0], (Point3D{1, -1, 0}));
        // The top ring has radius r at height r, e.g. (0.5, 0.5, 0) for r = 0.5.
        EXPECT_EQ(GeneratedVertices[50], (Point3D{r, r, 0}));
        for (int k = 0; k < 50; ++k) {
            EXPECT_EQ(GeneratedVertices[k], ringPoint(k, 1, -1)) << "bottom vertex " << k;
            EXPECT_EQ(GeneratedVertices[50 + k], ringPoint(k, r, r)) << "top vertex " << k;
        }
    }
}

TEST(Revolution, BuffersAreReplacedAndReleased)
{
    // Starts from empty buffers whatever earlier tests left in them.
    ReleaseGeneratedBuffers();
    EXPECT_TRUE(GeneratedVertices.empty());
    EXPECT_TRUE(GeneratedFaces.empty());

    const CatalogueEntry cone = ConeEntry();
    // The entry points into the buffers themselves, so it stays valid only until the next maker
    // call or release.
    EXPECT_EQ(cone.VertexTable, GeneratedVertices.data());
    EXPECT_EQ(cone.FaceList.data(), GeneratedFaces.data());
    EXPECT_EQ(cone.FaceList.size(), GeneratedFaces.size());

    CylinderEntry();
    EXPECT_EQ(GeneratedVertices.size(), 100u);
    EXPECT_EQ(GeneratedFaces.size(), 353u);
    // After the cylinder's 100 and 353 entries, the cone's 51 and 252 show that the buffers are
    // replaced, not appended to.
    ConeEntry();
    EXPECT_EQ(GeneratedVertices.size(), 51u);
    EXPECT_EQ(GeneratedFaces.size(), 252u);

    ReleaseGeneratedBuffers();
    // Zero capacity means the memory is freed, not only cleared.
    EXPECT_EQ(GeneratedVertices.capacity(), 0u);
    EXPECT_EQ(GeneratedFaces.capacity(), 0u);
    // A second release on empty buffers is allowed.
    ReleaseGeneratedBuffers();
    EXPECT_TRUE(GeneratedVertices.empty());
}

TEST(CatalogueIndex, EveryNameFindsItsOwnSolidAndNoOther)
{
    std::set<std::string> names;
    for (const CatalogueMaker make : CatalogueSolids()) {
        const CatalogueEntry entry = make();
        const std::string name = entry.Name;
        // insert reports false on a duplicate, which flags a name given twice.
        EXPECT_TRUE(names.insert(name).second) << name << " is not unique";
        const std::optional<CatalogueEntry> found = FindCatalogueEntry(name);
        ASSERT_TRUE(found) << name;
        EXPECT_EQ(found->VertexCount, entry.VertexCount) << name;
        EXPECT_EQ(found->FaceCount, entry.FaceCount) << name;
        EXPECT_EQ(found->Kind, entry.Kind) << name;
    }
    EXPECT_EQ(names.size(), 18u);
    // Lookup must match the whole name exactly: "Cube" is refused, so the catalogue's names are
    // not these test labels, and case and trailing spaces count.
    for (const char* unknown : {"", "Cube", "sphere", "cube "})
        EXPECT_FALSE(FindCatalogueEntry(unknown)) << '"' << unknown << '"';
    // The round makers called above filled the shared buffers.
    ReleaseGeneratedBuffers();
}

}

// ---------------------------------------------------------------------------------------------
// Solids of given sizes

TEST(SizedSolids, AreClosedPlanarOutwardSolidsOfTheirSizes)
{
    // Thin cases such as 0.2 against 5 make nearly flat faces, where winding and planarity are
    // most easily lost.
    const SolidSizes cases[] = {
        {SizedKind::Cuboid, {3, 4, 5}},      {SizedKind::Cuboid, {0.2, 5, 0.2}},
        {SizedKind::Prism, {3, 1, 2}},       {SizedKind::Prism, {12, 0.2, 5}},
        {SizedKind::Pyramid, {4, 6, 4}},     {SizedKind::Pyramid, {12, 5, 0.2}},
        {SizedKind::Tetrahedron, {2}},       {SizedKind::Pyramid3SA, {3, 4, 5, 6}},
        {SizedKind::Frustum, {5, 2, 1, 3}},  {SizedKind::Frustum, {3, 5, 0.2, 0.2}},
        {SizedKind::Cone, {1, 2}},           {SizedKind::Cylinder, {0.2, 5}},
        {SizedKind::ConeFrustum, {2, 1, 3}},
    };
    for (const SolidSizes& sizes : cases) {
        SCOPED_TRACE(SizesText(sizes).toStdString());
        // An ASSERT, so a case that is refused never reaches SizedEntry.
        ASSERT_TRUE(SizesProblem(sizes).isEmpty()) << SizesProblem(sizes).toStdString();
        const CatalogueEntry entry = SizedEntry(sizes);
        EXPECT_TRUE(entry.OwnLengths);
        const gxObject solid = build(entry);
        EXPECT_EQ(solid.EdgeCount, solid.VertexCount + solid.FaceCount - 2);
        const Point3D centre = mean(solid.Vertices);
        for (int32_t f = 0; f < solid.FaceCount; ++f) {
            const std::vector<Point3D> corners = faceVertices(solid, solid.Faces[f]);
            // The normal comes from the first three corners, the same rule as in
            // FacesWoundOutward.
            const Point3D normal = cross(corners[1] - corners[0], corners[2] - corners[1]);
            EXPECT_GT(dot(normal, mean(corners) - centre), 0) << "face " << f;
            for (const Point3D& p : corners)
                EXPECT_NEAR(dot(normal, p - corners[0]) / std::sqrt(dot(normal, normal)), 0, 1e-12) << "face " << f;
        }
    }
    // The sizes are the solid's own: edges and heights measure what was asked.
    const auto edge = [](const CatalogueEntry& e, int p, int q) { return distance(e.VertexTable[p], e.VertexTable[q]); };
    const CatalogueEntry cuboid = SizedEntry({SizedKind::Cuboid, {3, 4, 5}});
    // Vertex 0 is A, 1 is B, 3 is D and 4 is A1, so the three sizes are AB, AD and AA1.
    EXPECT_NEAR(edge(cuboid, 0, 1), 3, 1e-12);  // AB
    EXPECT_NEAR(edge(cuboid, 0, 3), 4, 1e-12);  // AD
    EXPECT_NEAR(edge(cuboid, 0, 4), 5, 1e-12);  // AA1
    const CatalogueEntry tetrahedron = SizedEntry({SizedKind::Tetrahedron, {2}});
    for (int p = 0; p < 4; ++p)
        for (int q = p + 1; q < 4; ++q)
            EXPECT_NEAR(edge(tetrahedron, p, q), 2, 1e-12) << p << q;
    const CatalogueEntry pyramid = SizedEntry({SizedKind::Pyramid3SA, {3, 4, 5, 6}});
    // For Pyramid3SA the sizes are BC, CA, AB and SA in that order.
    EXPECT_NEAR(edge(pyramid, 1, 2), 3, 1e-12);  // BC
    EXPECT_NEAR(edge(pyramid, 2, 0), 4, 1e-12);  // CA
    EXPECT_NEAR(edge(pyramid, 0, 1), 5, 1e-12);  // AB
    EXPECT_NEAR(edge(pyramid, 0, 3), 6, 1e-12);  // SA
    // SA is perpendicular to both AB and AC, so it stands upright over A.
    EXPECT_NEAR(dot(pyramid.VertexTable[3] - pyramid.VertexTable[0], pyramid.VertexTable[1] - pyramid.VertexTable[0]), 0, 1e-12);
    EXPECT_NEAR(dot(pyramid.VertexTable[3] - pyramid.VertexTable[0], pyramid.VertexTable[2] - pyramid.VertexTable[0]), 0, 1e-12);
    const CatalogueEntry frustum = SizedEntry({SizedKind::Frustum, {6, 4, 2, 3}});
    // With sizes {6, 4, 2, 3}, six lower vertices come first, so vertices 6 and 7 begin the upper
    // ring; 4 is the lower edge, 2 the upper and 3 the height.
    EXPECT_NEAR(edge(frustum, 0, 1), 4, 1e-12);
    EXPECT_NEAR(edge(frustum, 6, 7), 2, 1e-12);
    EXPECT_NEAR(frustum.VertexTable[6].y - frustum.VertexTable[0].y, 3, 1e-12);
    ReleaseGeneratedBuffers();
}

TEST(SizedSolids, SizesThatMakeNoSolidAreRefusedWithTheReason)
{
    const struct {
        SolidSizes sizes;
        const char* why;
    } cases[] = {
        {{SizedKind::Cuboid, {3, 4}}, "takes 3 sizes"},
        {{SizedKind::Cuboid, {3, 0, 5}}, "AD must be a length from 0.001 to 1000, not 0"},
        {{SizedKind::Cuboid, {3, -1, 5}}, "must be a length from 0.001 to 1000"},
        {{SizedKind::Cuboid, {3, NAN, 5}}, "must be a length from 0.001 to 1000"},
        {{SizedKind::Cuboid, {3, INFINITY, 5}}, "must be a length from 0.001 to 1000"},
        {{SizedKind::Cuboid, {1e-300, 1e-300, 1e-300}}, "AB must be a length from 0.001 to 1000, not 1e-300"},
        {{SizedKind::Cuboid, {1000, 1000.001, 1000}}, "AD must be a length from 0.001 to 1000, not 1000.001"},
        {{SizedKind::Cone, {0.0009, 0.5}}, "the radius must be a length from 0.001 to 1000, not 0.0009"},
        {{SizedKind::Tetrahedron, {2000}}, "the edge must be a length from 0.001 to 1000, not 2000"},
        {{SizedKind::Prism, {2, 1, 1}}, "whole number from 3 to 12"},
        {{SizedKind::Prism, {13, 1, 1}}, "whole number from 3 to 12"},
        {{SizedKind::Pyramid, {4.5, 1, 1}}, "whole number from 3 to 12"},
        {{SizedKind::Pyramid, {4, 6, 0}}, "the height must be a length from 0.001 to 1000, not 0"},
        {{SizedKind::Pyramid3SA, {3, 4, 8, 6}}, "make no triangle"},
        {{SizedKind::Pyramid3SA, {3, 4, 7, 6}}, "make no triangle"},
        {{SizedKind::Pyramid3SA, {3, 4, 5, 0}}, "SA must be a length from 0.001 to 1000"},
        {{SizedKind::Frustum, {4, 2, 2, 1}}, "upper edge must be shorter"},
        {{SizedKind::ConeFrustum, {1, 2, 1}}, "upper radius must be smaller"},
        {{SizedKind::Cylinder, {0.001, 5}}, "too flat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SizesText(c.sizes).toStdString());
        // Only the given part of each message is fixed; the rest may change.
        EXPECT_TRUE(SizesProblem(c.sizes).contains(c.why)) << SizesProblem(c.sizes).toStdString();
    }
}
