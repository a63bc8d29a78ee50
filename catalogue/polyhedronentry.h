#pragma once
#include "catalogue/catalogue.h"
#include <array>

// Faces before the closing 0 of a face list. Evaluated at compile time, a list that runs past its
// end does not compile.
constexpr int32_t faceCountOf(std::span<const int32_t> faceList)
{
    int32_t count = 0;
    for (std::size_t pos = 0; faceList[pos] != 0; pos += std::size_t(faceList[pos]) + 1)
        ++count;
    return count;
}

// A polyhedron's entry, its counts taken from its own tables so that they cannot disagree with
// them. Every polyhedron opens unturned.
template <std::size_t V, std::size_t L>
constexpr CatalogueEntry polyhedronEntry(const std::array<Point3D, V>& vertices,
                                         const int32_t (&faceList)[L], int32_t eyeDistance,
                                         float scale, const char* name)
{
    return {vertices.data(), int32_t(V), faceList, faceCountOf(faceList), eyeDistance, scale,
            0, 0, 0, 0, name};
}
