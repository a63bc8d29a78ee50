#include "catalogue/catalogue.h"
#include "catalogue/revolution.h"
#include "platform/tcanvas.h"
#include "platform/tstatuspanel.h"
#include "namedplaces.h"
#include "section/messages.h"
#include "section/onface.h"
#include "section/picking.h"
#include "section/planedefinition.h"
#include "section/plane.h"
#include "section/pointplace.h"
#include "section/revolution.h"
#include "section/sectioncut.h"
#include "section/vector3.h"
#include "solidscene.h"
#include "solid/gxobject.h"
#include <QImage>
#include <algorithm>
#include <functional>
#include <limits>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// Solids

// A solid with tables of its own, for shapes the catalogue lacks.
struct OwnedSolid {
    std::string Name;
    std::vector<Point3D> Vertices;
    std::vector<int32_t> FaceList;
    int32_t FaceCount = 0;
    SolidKind Kind = 0;

    CatalogueEntry entry() const
    {
        return {Vertices.data(), int32_t(Vertices.size()), FaceList, FaceCount, 8, 1.5f, 0, 0, 0,
                Kind};
    }
};

// Faces may be listed in either winding; each is turned counter-clockwise as seen from outside.
OwnedSolid convexSolid(std::string name, std::vector<Point3D> vertices,
                       std::vector<std::vector<int32_t>> faces, SolidKind kind = 0)
{
    Point3D centre;
    for (const Point3D& v : vertices)
        centre = centre + v;
    centre = (1.0 / double(vertices.size())) * centre;
    OwnedSolid solid{std::move(name), vertices, {}, int32_t(faces.size()), kind};
    for (std::vector<int32_t>& face : faces) {
        const Point3D& v0 = vertices[face[0]];
        if (Dot(Cross(vertices[face[1]] - v0, vertices[face[2]] - v0), v0 - centre) < 0)
            std::ranges::reverse(face);
        solid.FaceList.push_back(int32_t(face.size()));
        solid.FaceList.insert(solid.FaceList.end(), face.begin(), face.end());
    }
    solid.FaceList.push_back(0);
    return solid;
}

Point3D onCircle(double radius, double y, int j, int n)
{
    const double a = 2 * std::numbers::pi * j / n;
    return {radius * std::cos(a), y, radius * std::sin(a)};
}

// Two rings of n vertices, vertex j joined to vertex j + n, laid out as the cylinder-like solids.
OwnedSolid prismoid(std::string name, int n, double bottomRadius, double topRadius, double height)
{
    std::vector<Point3D> vertices;
    std::vector<std::vector<int32_t>> faces(2);
    for (int j = 0; j < n; ++j) {
        vertices.push_back(onCircle(bottomRadius, -height / 2, j, n));
        faces[0].push_back(j);
    }
    for (int j = 0; j < n; ++j) {
        vertices.push_back(onCircle(topRadius, height / 2, j, n));
        faces[1].push_back(n + j);
        faces.push_back({j, (j + 1) % n, n + (j + 1) % n, n + j});
    }
    return convexSolid(std::move(name), vertices, faces, 2);
}

// A base ring and the apex last, laid out as the cone.
OwnedSolid pyramid(std::string name, int n, double radius, double height)
{
    std::vector<Point3D> vertices;
    std::vector<std::vector<int32_t>> faces(1);
    for (int j = 0; j < n; ++j) {
        vertices.push_back(onCircle(radius, -height / 2, j, n));
        faces[0].push_back(j);
        faces.push_back({j, (j + 1) % n, n});
    }
    vertices.push_back({0, height / 2, 0});
    return convexSolid(std::move(name), vertices, faces, 1);
}

const std::vector<OwnedSolid>& ownSolids()
{
    static const std::vector<OwnedSolid> solids = [] {
        std::vector<OwnedSolid> s;
        s.push_back(convexSolid("tetrahedron", {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}},
                                {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}}));
        s.push_back(convexSolid("octahedron",
                                {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}},
                                {{0, 2, 4}, {0, 2, 5}, {0, 3, 4}, {0, 3, 5},
                                 {1, 2, 4}, {1, 2, 5}, {1, 3, 4}, {1, 3, 5}}));
        s.push_back(prismoid("triangular prism", 3, 1.2, 1.2, 2));
        // The catalogue's truncated pyramids have faces warped by up to 2e-4.
        OwnedSolid warped = prismoid("warped truncated hexagonal pyramid", 6, 1.2, 0.6, 1.5);
        warped.Vertices[6].y += 2e-4;
        s.push_back(warped);
        s.push_back(pyramid("heptagonal pyramid", 7, 1.2, 2));
        s.push_back(prismoid("24-sided cylinder", 24, 1, 1, 2.4));
        return s;
    }();
    return solids;
}

struct NamedEntry {
    std::string Name;
    std::function<CatalogueEntry()> Make;
};

// Every solid the user can load, and the small ones above. The generators replace their buffers at
// every call, so an entry is made just before it is used.
std::vector<NamedEntry> allSolids()
{
    const std::pair<const char*, const CatalogueEntry*> tables[] = {
        {"Prism3", &Prism3Entry}, {"Prism5", &Prism5Entry}, {"Prism6", &Prism6Entry},
        {"Piram4", &Piram4Entry}, {"Penta", &PentaEntry}, {"Piram6", &Piram6Entry},
        {"UTetra", &UTetraEntry}, {"UPiram4", &UPiram4Entry}, {"UPenta", &UPentaEntry},
        {"UPiram6", &UPiram6Entry}, {"Cube", &CubeEntry}, {"Tetra", &TetraEntry},
        {"Okta", &OktaEntry}, {"Icosa", &IcosaEntry}, {"Dodeca", &DodecaEntry}};
    std::vector<NamedEntry> all;
    for (const auto& [name, entry] : tables)
        all.push_back({name, [entry] { return *entry; }});
    all.push_back({"Cone", ConeEntry});
    all.push_back({"Cylinder", CylinderEntry});
    all.push_back({"TruncatedCone", TruncatedConeEntry});
    for (const OwnedSolid& s : ownSolids())
        all.push_back({s.Name, [&s] { return s.entry(); }});
    return all;
}

// ---------------------------------------------------------------------------------------------

// A point inside a face: the weighted mean of its vertices.
Point3D facePoint(const gxObject& s, int32_t face, const std::vector<double>& weights)
{
    const FaceRecord& f = s.Faces[face];
    Point3D p;
    double total = 0;
    for (int32_t j = 0; j < f.Count; ++j) {
        const double w = j < int32_t(weights.size()) ? weights[j] : weights.back();
        p = p + w * s.Vertices[f.Index[j]];
        total += w;
    }
    return (1.0 / total) * p;
}

Point3D faceCentre(const gxObject& s, int32_t face) { return facePoint(s, face, {1.0}); }

// Three points taken as points of the given faces, as clicks on those faces would take them.
void setFacePicks(gxObject& s, const Point3D (&points)[3], const int32_t (&faces)[3])
{
    for (int i = 0; i < 3; ++i)
        s.PickedRefs[i] = {PointRef::Kind::Face, faces[i], 0, points[i]};
    s.PickedCount = 3;
}

std::vector<Point3D> polygonOf(const gxObject& s)
{
    return {s.SectionPolygon.begin(), s.SectionPolygon.begin() + s.SectionCount};
}

double distance(const Point3D& p, const Point3D& q) { return Length(p - q); }

// The cube's faces in its table: 1 is x = +1, 2 is y = +1, 4 is z = -1, 5 is z = +1.
constexpr int32_t CubeRight = 1, CubeTop = 2, CubeBack = 4, CubeFront = 5;

// A turn of the cube that shows its right, top and front faces.
constexpr std::array<double, 3> ShowsRightTopFront{25, -35, 0};

} // namespace

// ---------------------------------------------------------------------------------------------
// The plane through three points

TEST(PlaneThroughPoints, EveryTripleNotOnOneLineGivesItsPlane)
{
    struct Case {
        const char* name;
        Point3D p0, p1, p2;
        bool hasPlane;
    };
    const Case cases[] = {
        {"oblique", {1, 2, 3}, {-2, 0.5, 1}, {0.3, -1, 4}, true},
        // Parallel to the line of sight, first two points differing in depth only, first and
        // third at one depth: the form normalised to c = 1 or to a or b = 1 has no case for it.
        {"along the line of sight", {0, 0, 0}, {0, 0, 5}, {1, 1, 0}, true},
        {"far from the origin", {1e6, 1e6, 1e6}, {1e6 + 1, 1e6, 1e6}, {1e6, 1e6 + 1, 1e6 + 1}, true},
        {"tiny", {1e-6, 0, 0}, {0, 1e-6, 0}, {0, 0, 1e-6}, true},
        {"coincident", {1, 2, 3}, {1, 2, 3}, {4, 5, 6}, false},
        {"all three equal", {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, false},
        {"on one line", {0, 0, 0}, {1, 2, 3}, {-0.5, -1, -1.5}, false},
        {"on one line, far out", {1e6, 0, 0}, {1e6 + 0.1, 0.2, 0.3}, {1e6 + 0.3, 0.6, 0.9}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Plane> plane = PlaneThroughPoints(c.p0, c.p1, c.p2);
        ASSERT_EQ(plane.has_value(), c.hasPlane);
        if (!plane)
            continue;
        const double n = NormalLength(*plane);
        ASSERT_GT(n, 0);
        const double span = std::max({distance(c.p0, c.p1), distance(c.p0, c.p2), 1.0});
        for (const Point3D& p : {c.p0, c.p1, c.p2})
            EXPECT_NEAR(PlaneValue(*plane, p) / n, 0, 1e-9 * span);
    }
}

// ---------------------------------------------------------------------------------------------
// Section construction on the cube as loaded (edges at x, y, z = +-2)

TEST(SectionConstruction, CubeSectionsFollowTheFacesAroundTheBoundary)
{
    struct Case {
        const char* name;
        Point3D picks[3];
        int32_t faces[3];
        std::vector<Point3D> polygon;
        std::vector<std::array<int32_t, 2>> foundFaces;
    };
    const Case cases[] = {
        {"centres of top, front and back: the rectangle through the middle on the edges along x",
         {{0, 2, 0}, {0, 0, 2}, {0, 0, -2}},
         {CubeTop, CubeFront, CubeBack},
         {{0, -2, -2}, {0, -2, 2}, {0, 2, 2}, {0, 2, -2}},
         {{0, 4}, {0, 5}, {2, 5}, {2, 4}}},
        {"x + y = 3 cuts edges 4, 6, 8 and 9",
         {{2, 1, 0}, {1, 2, 0.5}, {1.5, 1.5, 2}},
         {CubeRight, CubeTop, CubeFront},
         {{2, 1, -2}, {2, 1, 2}, {1, 2, 2}, {1, 2, -2}},
         {{1, 4}, {1, 5}, {2, 5}, {2, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene(CubeEntry);
        gxObject& s = *scene.Solid;
        setFacePicks(s, c.picks, c.faces);
        s.BuildSection();
        EXPECT_EQ(scene.status(), "OK");
        EXPECT_EQ(s.PickedCount, 3);
        ASSERT_EQ(s.SectionCount, int32_t(c.polygon.size()));
        for (int32_t j = 0; j < s.SectionCount; ++j) {
            EXPECT_LT(distance(s.SectionPolygon[j], c.polygon[j]), 1e-12) << "vertex " << j;
            EXPECT_LT(distance(s.SectionPoints[j], c.polygon[j]), 1e-12) << "found " << j;
            EXPECT_EQ(s.SectionFaces[j], c.foundFaces[j]) << "found " << j;
        }
    }
}

TEST(SectionConstruction, ClicksNearACornerOnItsThreeFacesCutOffATriangle)
{
    Scene scene(CubeEntry, ShowsRightTopFront);
    gxObject& s = *scene.Solid;
    const int32_t corner = 6;
    const int32_t faces[3] = {CubeRight, CubeTop, CubeFront};
    for (const int32_t f : faces) {
        ASSERT_EQ(s.Faces[f].Visible, 1);
        std::vector<double> weights;
        for (int32_t j = 0; j < 4; ++j)
            weights.push_back(s.Faces[f].Index[j] == corner ? 0.7 : 0.1);
        ASSERT_EQ(scene.clickAt(facePoint(s, f, weights)), 1);
    }
    EXPECT_EQ(scene.status(), "OK");
    ASSERT_EQ(s.SectionCount, 3);
    // One vertex on each of the three edges that meet at the corner.
    std::vector<int32_t> cutEdges;
    for (const Point3D& p : polygonOf(s)) {
        for (int32_t e = 0; e < s.EdgeCount; ++e) {
            const EdgeRecord& edge = s.Edges[e];
            if (edge.Vertex1 != corner && edge.Vertex2 != corner)
                continue;
            const Point3D a = s.Vertices[edge.Vertex1], b = s.Vertices[edge.Vertex2];
            if (Length(Cross(p - a, b - a)) < 1e-9 * Length(b - a) && Dot(p - a, b - p) > 0)
                cutEdges.push_back(e);
        }
        EXPECT_LT(distance(p, s.Vertices[corner]), 0.5 * distance(s.Vertices[5], s.Vertices[6]));
    }
    std::ranges::sort(cutEdges);
    EXPECT_EQ(cutEdges, (std::vector<int32_t>{5, 6, 8}));
}

// Three vertices of one face lie on that face, whichever faces they were taken as points of: the
// third is withdrawn, on every solid, also where the catalogue's faces are warped by a little.
TEST(SectionConstruction, ThreeVerticesOfAFaceAreOnOneFaceWhateverFacesTheyWerePickedOn)
{
    for (const NamedEntry& named : allSolids()) {
        SCOPED_TRACE(named.Name);
        Scene scene(named.Make(), {17, -29, 41}, 300, 200);
        gxObject& s = *scene.Solid;
        for (int32_t f = 0; f < s.FaceCount; ++f) {
            SCOPED_TRACE("face " + std::to_string(f));
            const FaceRecord& face = s.Faces[f];
            s.ResetSection();
            setFacePicks(s, {s.Vertices[face.Index[0]], s.Vertices[face.Index[1]], s.Vertices[face.Index[2]]},
                         {f, f, (f + 1) % s.FaceCount});
            s.BuildSection();
            EXPECT_EQ(scene.status(), OneFaceErrorText);
            EXPECT_EQ(s.PickedCount, 2);
            EXPECT_EQ(s.SectionCount, 0);
        }
    }
}

// Two faces on one pentagon close a surface whose plane section has five vertices, more than the
// two entries the section arrays hold. The points lie on both faces, and the third goes with the
// reason.
TEST(SectionConstruction, DataThatIsNotAConvexSolidNeverOverrunsTheSectionArrays)
{
    std::vector<Point3D> pentagon;
    for (int j = 0; j < 5; ++j)
        pentagon.push_back(onCircle(1, 0, j, 5));
    const OwnedSolid pillow{"pillow", pentagon, {5, 0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 0}, 2, 0};
    Scene scene(pillow.entry());
    gxObject& s = *scene.Solid;
    setFacePicks(s, {s.Vertices[0], s.Vertices[1], s.Vertices[2]}, {0, 0, 1});
    s.BuildSection();
    EXPECT_EQ(s.SectionCount, 0);
    EXPECT_EQ(s.PickedCount, 2);
    EXPECT_EQ(scene.status(), OneFaceErrorText);
}

// ---------------------------------------------------------------------------------------------
// Point picking and the third point's rejection

TEST(PointPicking, AThirdPointThatDefinesNoSectionIsWithdrawn)
{
    struct Case {
        const char* name;
        int32_t faces[3];
        std::vector<double> weights[3];
        const char* message;
        int32_t kept;
        std::vector<int32_t> completion;  // faces clicked afterwards to finish a section
    };
    const Case cases[] = {
        {"three points on the front face",
         {CubeFront, CubeFront, CubeFront},
         {{0.7, 0.1, 0.1, 0.1}, {0.1, 0.7, 0.1, 0.1}, {0.1, 0.1, 0.1, 0.7}},
         "ERROR: three points can't be on one facet",
         2,
         {CubeTop}},
        // The first two points coincide, so no third point could give a plane: both go.
        {"two presses on one pixel",
         {CubeTop, CubeTop, CubeRight},
         {{1.0}, {1.0}, {0.1, 0.1, 0.7, 0.1}},
         "ERROR: three points must not lie on one line",
         1,
         {CubeRight, CubeFront}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene(CubeEntry, ShowsRightTopFront);
        gxObject& s = *scene.Solid;
        QPoint pixels[3];
        for (int i = 0; i < 3; ++i) {
            const QPointF pixel = scene.pixelOf(facePoint(s, c.faces[i], c.weights[i]));
            pixels[i] = QPoint(int(pixel.x()), int(pixel.y()));
            EXPECT_EQ(s.PickPoint(pixels[i].x(), pixels[i].y()), i < 2 ? 1 : 0);
        }
        EXPECT_EQ(scene.status(), c.message);
        EXPECT_EQ(s.PickedCount, c.kept);
        EXPECT_EQ(s.SectionCount, 0);
        EXPECT_GT(scene.pixelsOf(clRed, pixels[0], 4), 0);
        EXPECT_GT(scene.pixelsOf(clRed, pixels[1], 4), 0);
        EXPECT_EQ(scene.pixelsOf(clRed, pixels[2], 4), 0);

        for (const int32_t f : c.completion)
            EXPECT_EQ(scene.clickAt(faceCentre(s, f)), 1);
        EXPECT_EQ(s.PickedCount, 3);
        EXPECT_GE(s.SectionCount, 3);
        EXPECT_EQ(scene.status(), "OK");

        s.ResetSection();
        EXPECT_EQ(scene.status(), "");
        EXPECT_EQ(scene.pixelsOf(clRed, {300, 200}, 300), 0);
    }
}

TEST(PointPicking, ClicksAreIgnoredOnceThreePointsStand)
{
    Scene scene(CubeEntry, ShowsRightTopFront);
    gxObject& s = *scene.Solid;
    for (const int32_t f : {CubeRight, CubeTop, CubeFront})
        ASSERT_EQ(scene.clickAt(faceCentre(s, f)), 1);
    ASSERT_EQ(scene.status(), "OK");
    const QImage before = scene.picture().copy();
    const std::vector<Point3D> polygon = polygonOf(s);
    const QPointF onFace = scene.pixelOf(facePoint(s, CubeFront, {0.1, 0.1, 0.7, 0.1}));
    EXPECT_EQ(s.PickPoint(int(onFace.x()), int(onFace.y())), 0);
    EXPECT_EQ(s.PickPoint(0, 0), 0);
    EXPECT_EQ(s.PickedCount, 3);
    EXPECT_EQ(polygonOf(s), polygon);
    EXPECT_EQ(scene.status(), "OK");
    EXPECT_EQ(scene.picture(), before);
}

TEST(PointPicking, ClicksBesideTheVisibleFacesAddNothing)
{
    Scene scene(CubeEntry, ShowsRightTopFront);
    gxObject& s = *scene.Solid;
    const QImage before = scene.picture().copy();
    for (const QPoint pixel : {QPoint(0, 0), QPoint(599, 399), QPoint(300, 20)})
        EXPECT_EQ(s.PickPoint(pixel.x(), pixel.y()), 0);
    EXPECT_EQ(s.PickedCount, 0);
    EXPECT_EQ(scene.status(), "");
    EXPECT_EQ(scene.picture(), before);
}

// A face that reaches past the eye has no usable image: clicking where it would show picks
// nothing, and the same face in front of the eye can be picked.
TEST(PointPicking, FacesReachingTheEyeCannotBePicked)
{
    CatalogueEntry entry = CubeEntry;
    entry.EyeDistance = 6;
    Scene scene(entry);
    gxObject& s = *scene.Solid;
    constexpr int32_t Left = 3;
    // x from 1 to 5, z from 2.5 to 6.5: every face but the back one, which is turned away,
    // reaches past the eye at z = 6, so their visibility flags, made from mirrored images, mean
    // nothing either.
    s.Move(3, 0, 4.5);
    s.Redraw();
    for (int x = 0; x < 600; x += 5)
        for (int y = 0; y < 400; y += 5)
            ASSERT_EQ(s.PickPoint(x, y), 0) << x << ", " << y;
    EXPECT_EQ(s.PickedCount, 0);

    s.Move(0, 0, -3);
    s.Redraw();
    EXPECT_EQ(scene.clickAt(faceCentre(s, Left)), 1);
    EXPECT_EQ(s.PickedFaces[0], Left);
}

// ---------------------------------------------------------------------------------------------
// Section reset

TEST(SectionReset, ResetLeavesThePictureOfTheSolidAlone)
{
    Scene scene(CubeEntry, ShowsRightTopFront);
    gxObject& s = *scene.Solid;
    for (const int32_t f : {CubeRight, CubeTop, CubeFront})
        ASSERT_EQ(scene.clickAt(faceCentre(s, f)), 1);
    ASSERT_EQ(scene.status(), "OK");
    ASSERT_GT(scene.pixelsOf(clSilver, {300, 200}, 300), 0);
    ASSERT_GT(scene.pixelsOf(clRed, {300, 200}, 300), 0);

    s.ResetSection();
    EXPECT_EQ(scene.status(), "");
    EXPECT_EQ(s.PickedCount, 0);
    EXPECT_EQ(s.SectionCount, 0);
    Scene bare(CubeEntry, ShowsRightTopFront);
    EXPECT_EQ(scene.picture(), bare.picture());

    EXPECT_EQ(scene.clickAt(faceCentre(s, CubeTop)), 1);
    EXPECT_EQ(s.PickedCount, 1);
}

// ---------------------------------------------------------------------------------------------
// Sections of every solid in many positions

namespace {

// Where the section's checks stand on the solid's surface: the faces, with their planes, and the
// solid's radius, the scale of every tolerance below.
class Surface {
public:
    explicit Surface(const gxObject& s) : solid_(s)
    {
        Point3D centre;
        for (const Point3D& v : s.Vertices)
            centre = centre + v;
        centre = (1.0 / s.VertexCount) * centre;
        for (const Point3D& v : s.Vertices)
            radius_ = std::max(radius_, distance(v, centre));
    }

    double radius() const { return radius_; }

    // On a face: near its plane and inside all its sides. The faces' first three vertices make
    // their plane, as for picking; warped faces stray from it by far less than the tolerance.
    bool contains(const Point3D& p) const
    {
        const double tolerance = 2e-3 * radius_;
        for (const FaceRecord& face : solid_.Faces) {
            const Point3D& v0 = solid_.Vertices[face.Index[0]];
            Point3D n = Cross(solid_.Vertices[face.Index[1]] - v0, solid_.Vertices[face.Index[2]] - v0);
            n = (1.0 / Length(n)) * n;
            if (std::abs(Dot(p - v0, n)) > tolerance)
                continue;
            bool inside = true;
            for (int32_t j = 0; j < face.Count && inside; ++j) {
                const Point3D& a = solid_.Vertices[face.Index[j]];
                const Point3D& b = solid_.Vertices[face.Index[(j + 1) % face.Count]];
                inside = Dot(Cross(b - a, p - a), n) >= -tolerance * Length(b - a);
            }
            if (inside)
                return true;
        }
        return false;
    }

    // The number of section vertices the plane must give: one for each edge whose ends lie on
    // opposite sides, one for each vertex in the plane. None when some vertex lies so near the
    // plane that whether it counts as in it is a matter of tolerance.
    std::optional<int32_t> expectedCount(const Plane& plane) const
    {
        const double inPlane = 1e-7 * radius_, offPlane = 2e-3 * radius_;
        std::vector<double> d;
        int32_t count = 0;
        for (const Point3D& v : solid_.Vertices) {
            d.push_back(PlaneValue(plane, v) / NormalLength(plane));
            const double a = std::abs(d.back());
            if (a > inPlane && a < offPlane)
                return std::nullopt;
            count += a <= inPlane;
        }
        for (const EdgeRecord& e : solid_.Edges)
            count += (d[e.Vertex1] > offPlane && d[e.Vertex2] < -offPlane) ||
                     (d[e.Vertex1] < -offPlane && d[e.Vertex2] > offPlane);
        return count;
    }

private:
    const gxObject& solid_;
    double radius_ = 0;
};

// Whether the section polygon of the three picked points is the closed convex boundary of the
// solid's section: every vertex in the plane and on the surface, no two alike, each side on a
// face, turning one way once around, and as many vertices as the plane meets edges and vertices.
// Returns whether the vertex count could be checked.
bool expectSoundSection(const gxObject& s)
{
    const Surface surface(s);
    const double r = surface.radius();
    const std::optional<Plane> plane =
        PlaneThroughPoints(s.PickedPoints[0], s.PickedPoints[1], s.PickedPoints[2]);
    EXPECT_TRUE(plane);
    if (!plane)
        return false;
    const std::vector<Point3D> polygon = polygonOf(s);
    const size_t n = polygon.size();
    EXPECT_GE(n, 3u);
    EXPECT_LE(s.SectionCount, s.FaceCount);
    Point3D normal{plane->a, plane->b, plane->c};
    normal = (1.0 / Length(normal)) * normal;
    for (size_t i = 0; i < n; ++i) {
        EXPECT_LT(std::abs(PlaneValue(*plane, polygon[i])) / NormalLength(*plane), 1.5e-3 * r)
            << "vertex " << i;
        EXPECT_TRUE(surface.contains(polygon[i])) << "vertex " << i;
        const Point3D& next = polygon[(i + 1) % n];
        EXPECT_TRUE(surface.contains(0.5 * (polygon[i] + next))) << "side from vertex " << i;
        for (size_t j = i + 1; j < n; ++j)
            EXPECT_GT(distance(polygon[i], polygon[j]), 1e-9 * r) << i << " and " << j;
    }
    if (n >= 3) {
        double turning = 0, lowest = 0, highest = 0;
        for (size_t i = 0; i < n; ++i) {
            const Point3D a = polygon[(i + 1) % n] - polygon[i];
            const Point3D b = polygon[(i + 2) % n] - polygon[(i + 1) % n];
            const double cross = Dot(Cross(a, b), normal);
            const double slack = 2e-3 * r * (Length(a) + Length(b));
            lowest = std::min(lowest, cross + slack);
            highest = std::max(highest, cross - slack);
            turning += std::atan2(cross, Dot(a, b));
        }
        // Once round: a wrong order turns by a multiple of pi more; near-collinear sides of
        // the many-sided mantles add only rounding noise.
        EXPECT_NEAR(std::abs(turning), 2 * std::numbers::pi, 1e-3);
        EXPECT_FALSE(lowest < 0 && highest > 0) << "turns both ways";
    }
    const std::optional<int32_t> expected = surface.expectedCount(*plane);
    if (expected) {
        EXPECT_EQ(s.SectionCount, *expected);
    }
    return expected.has_value();
}

class RandomPicks {
public:
    explicit RandomPicks(unsigned seed) : rng_(seed) {}

    double uniform(double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(rng_); }
    int32_t below(int32_t n) { return std::uniform_int_distribution<int32_t>(0, n - 1)(rng_); }

    Point3D onFace(const gxObject& s, int32_t face)
    {
        std::vector<double> weights(s.Faces[face].Count);
        for (double& w : weights)
            w = uniform(0.05, 1);
        return facePoint(s, face, weights);
    }

    int32_t faceAround(const gxObject& s, int32_t vertex)
    {
        for (;;) {
            const int32_t f = below(s.FaceCount);
            const FaceRecord& face = s.Faces[f];
            if (std::find(face.Index, face.Index + face.Count, vertex) != face.Index + face.Count)
                return f;
        }
    }

    // Three points on the surface: on random faces, or through a vertex, or along an edge (where
    // a third point on one of the edge's faces makes the plane of that face).
    void choose(gxObject& s, int mode)
    {
        Point3D p[3];
        int32_t f[3];
        for (int i = 0; i < 3; ++i) {
            f[i] = below(s.FaceCount);
            p[i] = onFace(s, f[i]);
        }
        if (mode == 1) {
            const int32_t v = below(s.VertexCount);
            p[0] = s.Vertices[v];
            f[0] = faceAround(s, v);
        } else if (mode == 2) {
            const EdgeRecord& e = s.Edges[below(s.EdgeCount)];
            p[0] = s.Vertices[e.Vertex1];
            p[1] = s.Vertices[e.Vertex2];
            f[0] = e.Face1;
            f[1] = e.Face2;
        }
        if (f[0] == f[1] && f[1] == f[2])
            f[2] = (f[2] + 1) % s.FaceCount;
        setFacePicks(s, p, f);
    }

private:
    std::mt19937 rng_;
};

// Clicks random pixels until three points stand, checking that every point taken lies under its
// pixel and in the plane of a visible face that shows there. A solid seen with one face only
// takes no third point.
void clickUntilThreePointsStand(Scene& scene, RandomPicks& random)
{
    gxObject& s = *scene.Solid;
    const double r = Surface(s).radius();
    for (int attempt = 0; attempt < 5000 && s.PickedCount < 3; ++attempt) {
        const int x = random.below(s.CanvasWidth), y = random.below(s.CanvasHeight);
        if (s.PickPoint(x, y) != 1)
            continue;
        const int32_t k = s.PickedCount - 1;
        const Point3D& p = s.PickedPoints[k];
        const QPointF back = scene.pixelOf(p);
        const std::optional<Point3D> sight = SightOnFace(s, x, y, s.PickedFaces[k]);
        ASSERT_TRUE(sight);
        // A pixel of the face's image whose line of sight meets the face's plane just beyond the
        // face takes the face's point nearest to it on the picture.
        EXPECT_TRUE(LiesOnFace(s, s.PickedFaces[k], p));
        const double off = LiesOnFace(s, s.PickedFaces[k], *sight) ? 1e-6 : 1.5;
        EXPECT_NEAR(back.x(), x, off);
        EXPECT_NEAR(back.y(), y, off);
        const FaceRecord& face = s.Faces[s.PickedFaces[k]];
        EXPECT_EQ(face.Visible, 1);
        const std::optional<Plane> plane = PlaneThroughPoints(
            s.Vertices[face.Index[0]], s.Vertices[face.Index[1]], s.Vertices[face.Index[2]]);
        ASSERT_TRUE(plane);
        EXPECT_LT(std::abs(PlaneValue(*plane, p)) / NormalLength(*plane), 1e-9 * r);
    }
}

} // namespace

TEST(SectionConstruction, EverySectionIsTheClosedConvexBoundaryOfTheCut)
{
    constexpr int Positions = 40;
    RandomPicks random(20240611);
    for (const NamedEntry& named : allSolids()) {
        SCOPED_TRACE(named.Name);
        Scene scene(named.Make(), {}, 300, 200);
        gxObject& s = *scene.Solid;
        int counted = 0;
        for (int i = 0; i < Positions; ++i) {
            SCOPED_TRACE("position " + std::to_string(i));
            scene.turn(random.uniform(-180, 180), random.uniform(-180, 180), random.uniform(-180, 180));
            s.ResetSection();
            const int mode = i % 4;
            if (mode == 3) {
                clickUntilThreePointsStand(scene, random);
            } else {
                random.choose(s, mode);
                if (!PlaneThroughPoints(s.PickedPoints[0], s.PickedPoints[1], s.PickedPoints[2]))
                    continue;
                s.BuildSection();
            }
            if (s.PickedCount < 3)
                continue;
            EXPECT_EQ(scene.status(), "OK");
            counted += expectSoundSection(s);
        }
        // The vertex count is left unchecked only where a vertex lies at the tolerance's edge.
        EXPECT_GT(counted, Positions / 2);
    }
}

// ---------------------------------------------------------------------------------------------
// Vertices near the plane

// Vertex a lies a third of the tolerance above the plane z = 0, but its edge to b runs so nearly
// along the plane that the two cross it a sixth of the way to b. Taking a into the plane would put
// that corner of the section onto a.
TEST(SectionTolerance, AVertexNearThePlaneStaysOffItWhereItsEdgeCrossesFarAway)
{
    const std::vector<Point3D> v = {{0, 0, 1e-3}, {4, 0, -5e-3}, {2, 3, -2}, {-2, -1, 2}};
    const OwnedSolid fixture = convexSolid("near-parallel edge", v, {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}});
    Scene scene(fixture.entry());
    const gxObject& s = *scene.Solid;
    // The scene has scaled the table; the plane through the scaled images of the crossings.
    const auto image = [&](const Point3D& p, const Point3D& q) {
        const Point3D a = s.Vertices[std::ranges::find(v, p) - v.begin()];
        const Point3D b = s.Vertices[std::ranges::find(v, q) - v.begin()];
        const double t = p.z / (p.z - q.z);
        return a + t * (b - a);
    };
    const std::vector<Point3D> expected = {image(v[0], v[1]), image(v[0], v[2]), image(v[1], v[3]),
                                           image(v[2], v[3])};
    const std::optional<Plane> plane = PlaneThroughPoints(expected[0], expected[2], expected[3]);
    ASSERT_TRUE(plane);
    const std::vector<SectionCut> cuts = CutSurface(s, *plane);
    ASSERT_EQ(cuts.size(), expected.size());
    for (const Point3D& corner : expected)
        EXPECT_TRUE(std::ranges::any_of(cuts, [&](const SectionCut& c) {
            return distance(c.Point, corner) < 1e-9;
        })) << corner.x << " " << corner.y << " " << corner.z;
}

namespace {

// The largest distance from a point of the set to the nearest side of the closed polygon.
double farthestFromBoundary(const std::vector<Point3D>& points, const std::vector<Point3D>& polygon)
{
    double worst = 0;
    for (const Point3D& p : points) {
        double nearest = std::numeric_limits<double>::infinity();
        for (size_t j = 0; j < polygon.size(); ++j) {
            const Point3D& a = polygon[j];
            const Point3D d = polygon[(j + 1) % polygon.size()] - a;
            const double t = std::clamp(Dot(p - a, d) / Dot(d, d), 0.0, 1.0);
            nearest = std::min(nearest, distance(p, a + t * d));
        }
        worst = std::max(worst, nearest);
    }
    return worst;
}

// A random exact place: a vertex, an edge's midpoint, a point along an edge, or a face point.
PointRef randomPlace(const gxObject& s, RandomPicks& random)
{
    switch (random.below(4)) {
    case 0:
        return {PointRef::Kind::Vertex, random.below(s.VertexCount), 0, {}};
    case 1:
        return {PointRef::Kind::Edge, random.below(s.EdgeCount), 0.5, {}};
    case 2:
        return {PointRef::Kind::Edge, random.below(s.EdgeCount), random.uniform(0.01, 0.99), {}};
    default:
        const int32_t f = random.below(s.FaceCount);
        return {PointRef::Kind::Face, f, 0, random.onFace(s, f)};
    }
}

}

// Planes through vertices, midpoints and edge points of every solid: every point where the plane
// crosses an edge, taking only vertices exactly in the plane into it, lies on the section's
// boundary to within the tolerance, far below a pixel, and nearly always to rounding. (The
// section's own corners lie in the plane and on the surface: see the test above.)
TEST(SectionTolerance, SectionsThroughExactPlacesAgreeWithTheSectionWithoutTolerance)
{
    RandomPicks random(7031);
    for (const NamedEntry& named : allSolids()) {
        SCOPED_TRACE(named.Name);
        Scene scene(named.Make(), {}, 300, 200);
        gxObject& s = *scene.Solid;
        const double r = Surface(s).radius();
        int exact = 0, built = 0;
        for (int i = 0; i < 150; ++i) {
            scene.turn(random.uniform(-180, 180), random.uniform(-180, 180), random.uniform(-180, 180));
            s.ResetSection();
            for (int k = 0; k < 3; ++k)
                s.PickedRefs[k] = randomPlace(s, random);
            s.PickedCount = 3;
            s.BuildSection();
            if (s.PickedCount < 3 || s.SectionCount == 0)
                continue;
            const std::optional<Plane> plane =
                PlaneThroughPoints(s.PickedPoints[0], s.PickedPoints[1], s.PickedPoints[2]);
            std::vector<Point3D> strict;
            for (const SectionCut& cut : CutSurface(s, *plane, 0))
                strict.push_back(cut.Point);
            expectSoundSection(s);
            const double apart = farthestFromBoundary(strict, polygonOf(s));
            EXPECT_LE(apart, 1e-6 * r) << "planes " << i;
            exact += apart <= 1e-9 * r;
            ++built;
        }
        EXPECT_GT(built, 50);
        EXPECT_GT(exact, built * 9 / 10);
    }
}

// Planes through exact places that graze a ring of vertices. A vertex taken into the plane moved
// corners of these sections by pixels and gave them corners the exact section does not have.
TEST(SectionTolerance, PlanesThatGrazeARingKeepEveryCornerWhereTheExactPlanePutsIt)
{
    using Kind = PointRef::Kind;
    struct Case {
        const char* name;
        std::function<CatalogueEntry()> solid;
        PointRef places[3];
        int32_t corners;
    };
    const Case cases[] = {
        {"truncated cone through vertices 68 and 90 and edge 108 near its end", TruncatedConeEntry,
         {{Kind::Vertex, 68, 0, {}}, {Kind::Vertex, 90, 0, {}}, {Kind::Edge, 108, 0.99348, {}}}, 29},
        {"cone through vertex 28 and edges 28 and 94", ConeEntry,
         {{Kind::Edge, 28, 0.84342158132223921, {}}, {Kind::Vertex, 28, 0, {}}, {Kind::Edge, 94, 0.026625740604405763, {}}},
         44},

    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene(c.solid(), {}, 300, 200);
        gxObject& s = *scene.Solid;
        for (const PointRef& place : c.places)
            s.PickRef(place);
        ASSERT_EQ(s.PickedCount, 3);
        const std::optional<Plane> plane =
            PlaneThroughPoints(s.PickedPoints[0], s.PickedPoints[1], s.PickedPoints[2]);
        ASSERT_TRUE(plane);
        std::vector<Point3D> exact;
        for (const SectionCut& cut : CutSurface(s, *plane, 1e-12))
            exact.push_back(cut.Point);
        EXPECT_EQ(s.SectionCount, c.corners);
        EXPECT_EQ(s.SectionCount, int32_t(exact.size()));
        EXPECT_LE(farthestFromBoundary(exact, polygonOf(s)), 1e-6 * Surface(s).radius());
    }
}

// ---------------------------------------------------------------------------------------------
// Places on the true surface of a round solid

// The rims, the generators and the centres are places of the true solid, exact to the last bits
// however the solid is turned; a turn of k/50 is the drawn ring's vertex k.
TEST(TrueSurface, RoundPlacesLieOnTheTrueSolidWhereverItStands)
{
    using Kind = PointRef::Kind;
    struct Case {
        const char* name;
        CatalogueEntry (*entry)();
        PointRef place;
        double height;  // where the place must be: its share of the height
        bool onAxis;    // and on the axis, else on the surface
    };
    const Case cases[] = {
        {"cone's rim at 1/8", ConeEntry, {Kind::Rim, 0, 0.125, {}}, 0, false},
        {"cone's generator at 0.3, a third up", ConeEntry, {Kind::Side, 0, 0.3, {}, 1.0 / 3}, 1.0 / 3, false},
        {"cone's centre", ConeEntry, {Kind::Centre, 0, 0, {}}, 0, true},
        {"cylinder's top rim at 3/4", CylinderEntry, {Kind::Rim, 1, 0.75, {}}, 1, false},
        {"cylinder's top centre", CylinderEntry, {Kind::Centre, 1, 0, {}}, 1, true},
        {"truncated cone's generator at 0.9, half way", TruncatedConeEntry, {Kind::Side, 0, 0.9, {}, 0.5}, 0.5, false},
        {"truncated cone's top rim at 0.999", TruncatedConeEntry, {Kind::Rim, 1, 0.999, {}}, 1, false},
    };
    for (const Case& c : cases)
        for (const std::array<double, 3> turn : {std::array<double, 3>{}, {37, -58, 11}}) {
            SCOPED_TRACE(std::string(c.name) + (turn[0] ? ", turned" : ""));
            Scene scene(c.entry(), turn, 300, 200);
            const gxObject& s = *scene.Solid;
            const Revolution r = RevolutionOf(s);
            const Point3D p = s.PointAt(c.place) - r.base;
            const double z = Dot(p, r.axis), across = Length(p - z * r.axis);
            EXPECT_NEAR(z, c.height * r.height, 1e-12 * r.r0);
            EXPECT_NEAR(across, c.onAxis ? 0 : r.radiusAt(z), 1e-12 * r.r0);
            if (!c.onAxis) {
                EXPECT_NEAR(r.turnOf(s.PointAt(c.place)), c.place.t, 1e-12);
            }
            for (const int32_t k : {0, 7, 31})
                EXPECT_LT(Length(s.PointAt({Kind::Rim, 0, k / 50.0, {}}) - s.Vertices[k]), 1e-9 * r.r0) << "vertex " << k;
        }
    ReleaseGeneratedBuffers();
}

// Three places of the true surface cut it as three points of the drawn solid do: not where one
// base holds them all, nor along one generator.
TEST(TrueSurface, ThreeRoundPlacesMakeASectionUnlessABaseOrALineHoldsThem)
{
    using Kind = PointRef::Kind;
    const PointRef apex{Kind::Vertex, 50, 0, {}};
    const struct {
        const char* name;
        PointRef places[3];
        const char* fault;
    } cases[] = {
        {"two rim points and the apex", {{Kind::Rim, 0, 0.1, {}}, {Kind::Rim, 0, 0.6, {}}, apex}, nullptr},
        {"the centre, a rim point and a generator's midpoint",
         {{Kind::Centre, 0, 0, {}}, {Kind::Rim, 0, 0.25, {}}, {Kind::Side, 0, 0.5, {}, 0.5}}, nullptr},
        {"three rim points", {{Kind::Rim, 0, 0.1, {}}, {Kind::Rim, 0, 0.4, {}}, {Kind::Rim, 0, 0.7, {}}}, OneFaceErrorText},
        {"the centre and two rim points", {{Kind::Centre, 0, 0, {}}, {Kind::Rim, 0, 0.4, {}}, {Kind::Rim, 0, 0.7, {}}},
         OneFaceErrorText},
        {"along one generator", {{Kind::Rim, 0, 0.2, {}}, {Kind::Side, 0, 0.2, {}, 0.5}, apex}, OneLineErrorText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene(ConeEntry(), {20, -30, 0}, 300, 200);
        gxObject& s = *scene.Solid;
        std::ranges::copy(c.places, s.PickedRefs);
        const char* fault = PickFault(s);
        EXPECT_EQ(fault ? std::string(fault) : "", c.fault ? std::string(c.fault) : "");
    }
    ReleaseGeneratedBuffers();
}

// A generator ends on its rim and, on a cone, at the apex.
TEST(TrueSurface, TheEndsOfAGeneratorAreItsRimPointsOrTheApex)
{
    using Kind = PointRef::Kind;
    const Scene cone(ConeEntry(), {}, 300, 200), cylinder(CylinderEntry(), {}, 300, 200);
    EXPECT_TRUE(SamePlace(Simplified(*cone.Solid, {Kind::Side, 0, 0.3, {}, 0}), {Kind::Rim, 0, 0.3, {}}));
    EXPECT_TRUE(SamePlace(Simplified(*cone.Solid, {Kind::Side, 0, 0.3, {}, 1}), {Kind::Vertex, 50, 0, {}}));
    EXPECT_TRUE(SamePlace(Simplified(*cylinder.Solid, {Kind::Side, 0, 0.3, {}, 1}), {Kind::Rim, 1, 0.3, {}}));
    EXPECT_TRUE(SamePlace(Simplified(*cylinder.Solid, {Kind::Side, 0, 0.3, {}, 0.5}), {Kind::Side, 0, 0.3, {}, 0.5}));
    ReleaseGeneratedBuffers();
}

// ---------------------------------------------------------------------------------------------
// Planes given as textbooks give them

namespace {

// A place of a textbook figure by its vertices' names: "B", the midpoint "CC1/2", or a place "SA@0.75"
// at that share of the way from S to A.
PointRef placeNamed(const gxObject& s, const QString& name)
{
    const qsizetype at = name.indexOf('@');
    if (name.endsWith("/2") || at > 0) {
        const QString edge = name.left(at > 0 ? at : name.size() - 2);
        const qsizetype split = edge.size() > 2 && edge[1].isDigit() ? 2 : 1;
        return onEdge(s, edge.left(split), edge.mid(split), at > 0 ? name.mid(at + 1).toDouble() : 0.5);
    }
    return vertex(s, name);
}

std::vector<PointRef> placesNamed(const gxObject& s, const QStringList& names)
{
    std::vector<PointRef> places;
    for (const QString& name : names)
        places.push_back(placeNamed(s, name));
    return places;
}

// Gives the solid the plane as the window and the lessons do: the line or plane first, then the
// points picked.
void giveDefinedPlane(gxObject& s, PlaneKind kind, const QStringList& through, const QStringList& reference)
{
    s.PlaneBy = kind;
    s.PlaneReference = placesNamed(s, reference);
    for (const PointRef& p : placesNamed(s, through))
        s.PickRef(p);
}

}

TEST(DefinedPlane, EachDefinitionCutsTheSectionTextbooksGive)
{
    struct Case {
        const char* name;
        const CatalogueEntry* solid;
        PlaneKind kind;
        QStringList through, reference;
        QStringList corners;
    };
    const Case cases[] = {
        // The plane x - y + 2z = 1: a rhombus whose side NK runs parallel to AC.
        {"cube through B and the midpoint of CC1 parallel to the diagonal AC", &CubeEntry,
         PlaneKind::TwoPointsParallelToLine, {"B", "CC1/2"}, {"A", "C"}, {"B", "CC1/2", "D1", "AA1/2"}},
        {"regular quadrilateral pyramid through the midpoints of AB and AD parallel to the lateral edge SC",
         &Piram4Entry, PlaneKind::TwoPointsParallelToLine, {"AB/2", "AD/2"}, {"S", "C"}, {"AB/2", "AD/2", "SA@0.75"}},
        {"triangular prism through a point of AA1 parallel to the base: the base again", &Prism3Entry,
         PlaneKind::PointParallelToPlane, {"AA1@0.25"}, {"A", "B", "C"}, {"AA1@0.25", "BB1@0.25", "CC1@0.25"}},
        {"cube through B perpendicular to the diagonal AC1", &CubeEntry, PlaneKind::PointPerpendicularToLine,
         {"B"}, {"A", "C1"}, {"B", "D", "A1"}},
        {"cube through A and C1 perpendicular to the base: the diagonal section", &CubeEntry,
         PlaneKind::TwoPointsPerpendicularToPlane, {"A", "C1"}, {"A", "B", "C"}, {"A", "C", "C1", "A1"}},
        {"three points, as always", &CubeEntry, PlaneKind::ThreePoints, {"B", "D", "A1"}, {}, {"B", "D", "A1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene(*c.solid, {20, -30, 10});
        gxObject& s = *scene.Solid;
        giveDefinedPlane(s, c.kind, c.through, c.reference);
        EXPECT_EQ(scene.status(), "OK");
        EXPECT_EQ(s.PickedCount, c.through.size());
        ASSERT_EQ(s.SectionCount, c.corners.size());
        for (const QString& corner : c.corners) {
            const Point3D p = s.PointAt(placeNamed(s, corner));
            EXPECT_TRUE(std::ranges::any_of(polygonOf(s), [&](const Point3D& q) { return distance(p, q) < 1e-9; }))
                << corner.toStdString();
        }
    }
}

TEST(DefinedPlane, ADefinitionThatGivesNoSectionSaysWhyAndTakesTheLineOrPlaneBack)
{
    struct Case {
        PlaneKind kind;
        QStringList through, reference;
        const char* message;
        int32_t kept;
    };
    const Case cases[] = {
        {PlaneKind::TwoPointsParallelToLine, {"B", "B"}, {"A", "C"}, PointsCoincideText, 1},
        {PlaneKind::TwoPointsParallelToLine, {"B", "C1"}, {"A", "A"}, NoLineText, 2},
        {PlaneKind::PointParallelToPlane, {"C1"}, {"A", "B", "AB/2"}, NoReferencePlaneText, 1},
        {PlaneKind::TwoPointsParallelToLine, {"B", "D"}, {"A", "C"}, LineInPlaneText, 2},
        {PlaneKind::TwoPointsParallelToLine, {"A", "B"}, {"D", "C"}, ParallelLinesText, 2},
        {PlaneKind::PointParallelToPlane, {"AB/2"}, {"A", "B", "C"}, PointInPlaneText, 1},
        {PlaneKind::TwoPointsPerpendicularToPlane, {"A", "A1"}, {"A", "B", "C"}, PerpendicularLineText, 2},
        // Along a face, and through a corner only: the plane meets the surface and cuts nothing.
        {PlaneKind::PointParallelToPlane, {"A1"}, {"A", "B", "C"}, MissesSolidText, 1},
        {PlaneKind::PointPerpendicularToLine, {"C1"}, {"A", "C1"}, MissesSolidText, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Scene scene(CubeEntry);
        gxObject& s = *scene.Solid;
        giveDefinedPlane(s, c.kind, c.through, c.reference);
        EXPECT_EQ(scene.status(), c.message);
        EXPECT_EQ(s.SectionCount, 0);
        EXPECT_EQ(s.PickedCount, c.kept);
        EXPECT_TRUE(s.PlaneReference.empty());
    }
}
