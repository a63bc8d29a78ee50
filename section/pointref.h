#pragma once
#include "solid/transformmatrix.h"
#include <cstdint>

// Where a picked point lies on the solid, exactly: a vertex, a place along an edge, or a point
// of a face. The section is built from these, so a point on an edge stays on it to the last bit.
struct PointRef {
    enum class Kind : uint8_t { Vertex, Edge, Face };
    Kind kind = Kind::Face;
    int32_t index = -1;   // vertex index, edge index (into gxObject::Edges) or face index
    double t = 0;         // Edge only: 0 at Vertex1, 1 at Vertex2
    Point3D point;        // Face only: the 3D point on the face (turns with the solid)
};
