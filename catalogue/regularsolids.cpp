#include "catalogue/polyhedronentry.h"

// The cube, the octahedron, the icosahedron and the dodecahedron. (The tetrahedron is a pyramid on
// the triangle and lives with the pyramids.) The icosahedron and the dodecahedron are centred at
// the origin in a general position, no vertex on an axis, with ten significant digits; opposite
// vertices are negatives of each other digit for digit.
namespace {

constexpr auto CubeVertices = std::to_array<Point3D>({
    {-1, -1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, -1, -1},
    {-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1},
});

constexpr auto OktaVertices = std::to_array<Point3D>({
    {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, -1, 0},
});

// Edge length about 1.2360680; opposite pairs (0, 8), (1, 9), (2, 11), (3, 10), (4, 7), (5, 6).
constexpr auto IcosaVertices = std::to_array<Point3D>({
    {-0.606226178, -0.9588891243, -0.3082004095},
    {-0.5999406907, 0.05914133178, -1.009227189},
    {0.4249358858, -0.6234212591, -0.9015217494},
    {0.4980672604, 0.6101449501, -0.8727073784},
    {1.170388007, -0.067346542, -0.08730671586},
    {0.4878971283, -1.037062929, 0.2615777778},
    {-0.4878971283, 1.037062929, -0.2615777778},
    {-1.170388007, 0.067346542, 0.08730671586},
    {0.606226178, 0.9588891243, 0.3082004095},
    {0.5999406907, -0.05914133178, 1.009227189},
    {-0.4980672604, -0.6101449501, 0.8727073784},
    {-0.4249358858, 0.6234212591, 0.9015217494},
});

// Edge length about 0.7639320; opposite pairs (0, 19), (1, 18), (2, 17), (3, 15), (4, 16),
// (5, 11), (6, 12), (7, 10), (8, 13), (9, 14).
constexpr auto DodecaVertices = std::to_array<Point3D>({
    {0.7957196239, -0.6599726123, -0.2777850443},
    {0.1171133902, -1.000511576, -0.3621589273},
    {-0.2984036824, -0.5817988071, -0.8475632316},
    {0.1233988775, 0.0175188798, -1.063185707},
    {0.7996042687, -0.03079518882, -0.711043421},
    {-0.8625655112, 0.4444368592, -0.4520561062},
    {-0.2252723079, 0.651767402, -0.8187488606},
    {-0.9077631863, -0.3179489854, -0.4698643669},
    {0.2354424399, 0.9954404775, -0.3155362957},
    {0.8688509985, 0.5735935969, -0.2489706733},
    {0.9077631863, 0.3179489854, 0.4698643669},
    {0.8625655112, -0.4444368592, 0.4520561062},
    {0.2252723079, -0.651767402, 0.8187488606},
    {-0.2354424399, -0.9954404775, 0.3155362957},
    {-0.8688509985, -0.5735935969, 0.2489706733},
    {-0.1233988775, -0.0175188798, 1.063185707},
    {-0.7996042687, 0.03079518882, 0.711043421},
    {0.2984036824, 0.5817988071, 0.8475632316},
    {-0.1171133902, 1.000511576, 0.3621589273},
    {-0.7957196239, 0.6599726123, 0.2777850443},
});

// Face lists: per face its vertex count and its vertices counter-clockwise seen from outside;
// closed by 0. Faces and edges are numbered in this order.

constexpr int32_t CubeFaces[] = {
    4, 0, 3, 2, 1,
    4, 3, 7, 6, 2,
    4, 4, 5, 6, 7,
    4, 0, 1, 5, 4,
    4, 0, 4, 7, 3,
    4, 2, 6, 5, 1,
    0};

constexpr int32_t OktaFaces[] = {
    3, 0, 4, 3,
    3, 2, 3, 4,
    3, 1, 2, 4,
    3, 0, 1, 4,
    3, 0, 3, 5,
    3, 2, 5, 3,
    3, 1, 5, 2,
    3, 0, 5, 1,
    0};

constexpr int32_t IcosaFaces[] = {
    3, 2, 0, 1,
    3, 2, 1, 3,
    3, 2, 3, 4,
    3, 2, 4, 5,
    3, 2, 5, 0,
    3, 1, 6, 3,
    3, 1, 0, 7,
    3, 1, 7, 6,
    3, 3, 8, 4,
    3, 3, 6, 8,
    3, 4, 9, 5,
    3, 4, 8, 9,
    3, 5, 10, 0,
    3, 5, 9, 10,
    3, 0, 10, 7,
    3, 11, 10, 9,
    3, 11, 7, 10,
    3, 11, 6, 7,
    3, 11, 8, 6,
    3, 11, 9, 8,
    0};

constexpr int32_t DodecaFaces[] = {
    5, 0, 1, 2, 3, 4,
    5, 5, 6, 3, 2, 7,
    5, 8, 9, 4, 3, 6,
    5, 10, 11, 0, 4, 9,
    5, 12, 13, 1, 0, 11,
    5, 14, 7, 2, 1, 13,
    5, 13, 12, 15, 16, 14,
    5, 11, 10, 17, 15, 12,
    5, 9, 8, 18, 17, 10,
    5, 6, 5, 19, 18, 8,
    5, 7, 14, 16, 19, 5,
    5, 19, 16, 15, 17, 18,
    0};

}

constinit const CatalogueEntry CubeEntry = polyhedronEntry(CubeVertices, CubeFaces, 8, 2.0f, "cube");
constinit const CatalogueEntry OktaEntry = polyhedronEntry(OktaVertices, OktaFaces, 1000, 1.8f, "octahedron");
constinit const CatalogueEntry IcosaEntry = polyhedronEntry(IcosaVertices, IcosaFaces, 1000, 1.8f, "icosahedron");
constinit const CatalogueEntry DodecaEntry =
    polyhedronEntry(DodecaVertices, DodecaFaces, 1000, 1.8f, "dodecahedron");
