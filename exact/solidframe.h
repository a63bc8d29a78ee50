#pragma once
#include "exact/rational.h"
#include "section/pointref.h"
#include "solid/gxobject.h"
#include <QString>
#include <array>
#include <optional>
#include <vector>

// A point's coordinates in a solid's frame, and a frame's Gram matrix (the dot products of its
// axes), as fractions.
using Coords = std::array<Rational, 3>;
using Gram = std::array<Coords, 3>;

// The frame in which a solid of rational sizes has rational vertices: its vertex A at the
// origin, x along AB, y along A's other edge in the base, z along the height of the solid over
// the base (AA1 in a right prism). Where these axes stand at right angles and have rational
// lengths, coordinates are lengths (the cuboid's B is (AB, 0, 0)); otherwise they count the axes'
// own vectors (the tetrahedron's C is (0, 1, 0)), and the Gram matrix carries the lengths.
// All lengths are in the unit the facts use.
struct SolidFrame {
    int32_t Origin = -1;
    // The vertices the x and y axes run to, and the vertex at the z axis's end or -1 where no
    // vertex stands there (a pyramid's height).
    std::array<int32_t, 3> AxisEnds{-1, -1, -1};
    bool Cartesian = false;
    Gram G;
    std::vector<Coords> Vertices;
    // Where a point of these coordinates stands now, in model lengths: Corner + x·Axes[0] + ...
    Point3D Corner;
    std::array<Point3D, 3> Axes;
};

// The solid's frame, or none where its vertices or sizes are not rational in any such frame
// (round solids, pentagons, sizes such as √2). unit is the length the facts measure in.
std::optional<SolidFrame> FrameOf(const gxObject& solid, double unit);

// The place's coordinates: a vertex's, an edge's at a share t that is a fraction, a face point
// that lies at rational coordinates; else none.
std::optional<Coords> CoordsOf(const SolidFrame& frame, const gxObject& solid, const PointRef& place);

// Where the coordinates stand in the solid as it is turned now.
Point3D ModelPoint(const SolidFrame& frame, const Coords& c);
