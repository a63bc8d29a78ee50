#include "catalogue/basepolygons.h"
#include "catalogue/polyhedronentry.h"

// The solids that stand on a regular polygon parallel to the x-z plane: prisms, pyramids and
// truncated pyramids. Their vertex tables are built at compile time from the polygon literals, so
// every coordinate is a height, one of those literals, a literal divided by 3 in double
// arithmetic, or one of the rounded thirds 0.333 and 0.3333.
namespace {

template <std::size_t N>
constexpr void placeRing(Point3D* out, const BasePolygon<N>& polygon, double y)
{
    for (std::size_t k = 0; k < N; ++k)
        out[k] = {polygon[k].x, y, polygon[k].z};
}

// Vertices 0 to N - 1 are the bottom ring, N + k is vertex k lifted to the top.
template <std::size_t N>
constexpr std::array<Point3D, 2 * N> prism(const BasePolygon<N>& base, double bottom, double top)
{
    std::array<Point3D, 2 * N> v{};
    placeRing(v.data(), base, bottom);
    placeRing(v.data() + N, base, top);
    return v;
}

// Vertices 0 to N - 1 are the base, N the apex.
template <std::size_t N>
constexpr std::array<Point3D, N + 1> pyramid(const BasePolygon<N>& base, double y, Point3D apex)
{
    std::array<Point3D, N + 1> v{};
    placeRing(v.data(), base, y);
    v[N] = apex;
    return v;
}

// A third of a base coordinate, except that a unit coordinate becomes the rounded literal the
// tables have always used (0.333, or 0.3333 in the truncated tetrahedron) instead of one third.
constexpr double topCoordinate(double c, double unitThird)
{
    return c == 1 ? unitThird : c == -1 ? -unitThird : c / 3;
}

// Base at y = -0.5, top at y = 0.5 with a third of the base's size.
template <std::size_t N>
constexpr std::array<Point3D, 2 * N> truncatedPyramid(const BasePolygon<N>& base, double unitThird)
{
    BasePolygon<N> top{};
    for (std::size_t k = 0; k < N; ++k)
        top[k] = {topCoordinate(base[k].x, unitThird), topCoordinate(base[k].z, unitThird)};
    std::array<Point3D, 2 * N> v{};
    placeRing(v.data(), base, -0.5);
    placeRing(v.data() + N, top, 0.5);
    return v;
}

constexpr auto Prism3Vertices = prism(Triangle, -0.7, 0.7);
constexpr auto Prism5Vertices = prism(Pentagon, -0.7, 0.7);
constexpr auto Prism6Vertices = prism(Hexagon, -0.7, 0.7);

// Not a regular tetrahedron: the apex stands 1.5 above the base, so the lateral edges are a
// little longer than the base edges.
constexpr auto TetraVertices = pyramid(Triangle, -0.5, {0, 1, 0});
constexpr auto Piram4Vertices = pyramid(Square, -0.5, {0, 1.5, 0});
constexpr auto PentaVertices = pyramid(Pentagon, -0.5, {0, 1, 0});
constexpr auto Piram6Vertices = pyramid(Hexagon, -0.5, {0, 1, 0});

// The rounded thirds leave some lateral faces of these slightly out of plane (up to about 0.0002
// units); UPiram4, whose coordinates are all units, stays planar.
constexpr auto UTetraVertices = truncatedPyramid(Triangle, 0.3333);
constexpr auto UPiram4Vertices = truncatedPyramid(Square, 0.333);
constexpr auto UPentaVertices = truncatedPyramid(Pentagon, 0.333);
constexpr auto UPiram6Vertices = truncatedPyramid(Hexagon, 0.333);

// Face lists: per face its vertex count and its vertices counter-clockwise seen from outside;
// closed by 0. Faces and edges are numbered in this order. Prisms and truncated pyramids list
// the base, the top, then the lateral faces; pyramids the base, then the lateral faces.

constexpr int32_t Prism3Faces[] = {
    3, 0, 2, 1,
    3, 3, 4, 5,
    4, 0, 1, 4, 3,
    4, 0, 3, 5, 2,
    4, 1, 2, 5, 4,
    0};

constexpr int32_t Prism5Faces[] = {
    5, 0, 4, 3, 2, 1,
    5, 7, 8, 9, 5, 6,
    4, 0, 5, 9, 4,
    4, 3, 4, 9, 8,
    4, 2, 3, 8, 7,
    4, 1, 2, 7, 6,
    4, 0, 1, 6, 5,
    0};

constexpr int32_t Prism6Faces[] = {
    6, 0, 5, 4, 3, 2, 1,
    6, 6, 7, 8, 9, 10, 11,
    4, 0, 6, 11, 5,
    4, 5, 11, 10, 4,
    4, 4, 10, 9, 3,
    4, 3, 9, 8, 2,
    4, 2, 8, 7, 1,
    4, 1, 7, 6, 0,
    0};

constexpr int32_t TetraFaces[] = {
    3, 0, 2, 1,
    3, 0, 3, 2,
    3, 0, 1, 3,
    3, 1, 2, 3,
    0};

constexpr int32_t Piram4Faces[] = {
    4, 0, 3, 2, 1,
    3, 0, 4, 3,
    3, 0, 1, 4,
    3, 1, 2, 4,
    3, 2, 3, 4,
    0};

constexpr int32_t PentaFaces[] = {
    5, 0, 4, 3, 2, 1,
    3, 0, 1, 5,
    3, 4, 0, 5,
    3, 3, 4, 5,
    3, 2, 3, 5,
    3, 1, 2, 5,
    0};

constexpr int32_t Piram6Faces[] = {
    6, 0, 5, 4, 3, 2, 1,
    3, 0, 1, 6,
    3, 5, 0, 6,
    3, 4, 5, 6,
    3, 3, 4, 6,
    3, 2, 3, 6,
    3, 1, 2, 6,
    0};

// A truncated pyramid is numbered like the prism on the same polygon, except the square one,
// which has no prism of its own.
constexpr auto& UTetraFaces = Prism3Faces;
constexpr auto& UPentaFaces = Prism5Faces;
constexpr auto& UPiram6Faces = Prism6Faces;

constexpr int32_t UPiram4Faces[] = {
    4, 0, 3, 2, 1,
    4, 5, 6, 7, 4,
    4, 0, 4, 7, 3,
    4, 0, 1, 5, 4,
    4, 1, 2, 6, 5,
    4, 3, 7, 6, 2,
    0};

}

constinit const CatalogueEntry Prism3Entry = polyhedronEntry(Prism3Vertices, Prism3Faces, 8, 2.7f, "prism3");
constinit const CatalogueEntry Prism5Entry = polyhedronEntry(Prism5Vertices, Prism5Faces, 8, 2.7f, "prism5");
constinit const CatalogueEntry Prism6Entry = polyhedronEntry(Prism6Vertices, Prism6Faces, 8, 2.7f, "prism6");
constinit const CatalogueEntry Piram4Entry =
    polyhedronEntry(Piram4Vertices, Piram4Faces, 1000, 1.2f, "pyramid4");
constinit const CatalogueEntry PentaEntry = polyhedronEntry(PentaVertices, PentaFaces, 1000, 1.5f, "pyramid5");
constinit const CatalogueEntry Piram6Entry =
    polyhedronEntry(Piram6Vertices, Piram6Faces, 1000, 1.5f, "pyramid6");
constinit const CatalogueEntry UTetraEntry =
    polyhedronEntry(UTetraVertices, UTetraFaces, 1000, 2.0f, "truncatedpyramid3");
constinit const CatalogueEntry UPiram4Entry =
    polyhedronEntry(UPiram4Vertices, UPiram4Faces, 1000, 1.7f, "truncatedpyramid4");
constinit const CatalogueEntry UPentaEntry =
    polyhedronEntry(UPentaVertices, UPentaFaces, 1000, 1.8f, "truncatedpyramid5");
constinit const CatalogueEntry UPiram6Entry =
    polyhedronEntry(UPiram6Vertices, UPiram6Faces, 1000, 1.8f, "truncatedpyramid6");
constinit const CatalogueEntry TetraEntry = polyhedronEntry(TetraVertices, TetraFaces, 1000, 1.5f, "tetrahedron");
