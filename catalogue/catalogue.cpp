/*
 * Every one of the fifteen catalogue entries is the same cube: eight corners at ±1, six
 * quadrilateral faces, eye distance 8, scale 2.
 */
#include "catalogue/catalogue.h"

// Placeholder until the tables land: every entry is the cube.
namespace {
const Point3D CubeVertices[] = {{-1, -1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, -1, -1},
                                {-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}};
// Each face is its vertex count followed by its vertices, and the trailing 0 closes the list.
const int32_t CubeFaces[] = {4, 0, 3, 2, 1, 4, 3, 7, 6, 2, 4, 4, 5, 6, 7, 4, 0, 1, 5, 4,
                             4, 0, 4, 7, 3, 4, 2, 6, 5, 1, 0};
// The entries below are copies of this one, so they all point into these two static tables.
const CatalogueEntry cube{CubeVertices, 8, CubeFaces, 6, 8, 2.0f, 0, 0, 0, 0};
}
const CatalogueEntry Prism3Entry = cube, Prism5Entry = cube, Prism6Entry = cube, Piram4Entry = cube,
    PentaEntry = cube, Piram6Entry = cube, UTetraEntry = cube, UPiram4Entry = cube,
    UPentaEntry = cube, UPiram6Entry = cube, CubeEntry = cube, TetraEntry = cube, OktaEntry = cube,
    IcosaEntry = cube, DodecaEntry = cube;
