#pragma once
#include <array>

// The regular polygons that the prisms, pyramids and truncated pyramids stand on, as (x, z) pairs
// in the x-z plane. They are decimal literals of limited precision, not computed from sine and
// cosine, so that every build yields the same geometry digit for digit; the pentagon's vertices 2
// and 3 carry only four significant digits.
struct PlanePoint {
    double x, z;
};

template <std::size_t N>
using BasePolygon = std::array<PlanePoint, N>;

// (sin 120k, cos 120k)
constexpr BasePolygon<3> Triangle{{{0, 1}, {0.866025403, -0.5}, {-0.866025403, -0.5}}};

// Corners at distance 1 from both axes.
constexpr BasePolygon<4> Square{{{1, -1}, {-1, -1}, {-1, 1}, {1, 1}}};

// (cos 72k, -sin 72k)
constexpr BasePolygon<5> Pentagon{{{1, 0},
                                   {0.309016994, -0.951056516},
                                   {-0.809, -0.5878},
                                   {-0.809, 0.5878},
                                   {0.309016994, 0.951056516}}};

// (cos 60k, -sin 60k)
constexpr BasePolygon<6> Hexagon{{{1, 0},
                                  {0.5, -0.866025403},
                                  {-0.5, -0.866025403},
                                  {-1, 0},
                                  {-0.5, 0.866025403},
                                  {0.5, 0.866025403}}};
