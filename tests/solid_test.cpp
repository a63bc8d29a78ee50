#include "solid/gxobject.h"
#include <gtest/gtest.h>

namespace {
const Point3D CubeVertices[] = {{-1, -1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, -1, -1},
                                {-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}};
const int32_t CubeFaces[] = {4, 0, 3, 2, 1, 4, 3, 7, 6, 2, 4, 4, 5, 6, 7, 4, 0, 1, 5, 4,
                             4, 0, 4, 7, 3, 4, 2, 6, 5, 1, 0};
}

TEST(SolidModel, CubeEdgeTable)
{
    gxObject cube(CubeVertices, 8, CubeFaces, 6);
    const int expected[12][4] = {{0, 4, 0, 3}, {0, 1, 3, 2}, {0, 5, 2, 1}, {0, 3, 1, 0},
                                 {1, 4, 3, 7}, {1, 2, 7, 6}, {1, 5, 6, 2}, {2, 3, 4, 5},
                                 {2, 5, 5, 6}, {2, 4, 7, 4}, {3, 5, 1, 5}, {3, 4, 4, 0}};
    ASSERT_EQ(cube.EdgeCount, 12);
    for (int i = 0; i < 12; ++i) {
        const EdgeRecord& e = cube.Edges[i];
        EXPECT_EQ((std::array{e.Face1, e.Face2, e.Vertex1, e.Vertex2}),
                  (std::array{expected[i][0], expected[i][1], expected[i][2], expected[i][3]}))
            << "edge " << i;
    }
}
