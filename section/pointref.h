#pragma once
#include "solid/transformmatrix.h"
#include <cstdint>

// Where a picked point lies on the solid, exactly: a vertex, a place along an edge, or a point
// of a face; on a cone, cylinder or truncated cone also a place on its true round surface, which
// the many-sided drawing only comes near. The section is built from these, so a point on an edge
// stays on it to the last bit, and a point on a rim on the true circle.
struct PointRef {
    enum class Kind : uint8_t {
        Vertex,
        Edge,
        Face,
        Rim,     // on a base's circle: index 0 the base, 1 the top; t the turn
        Side,    // on the lateral surface: t the turn of its generator, share the height's
        Centre,  // a base's centre: index 0 the base, 1 the top
    };
    Kind kind = Kind::Face;
    int32_t index = -1;   // vertex index, edge index (into gxObject::Edges) or face index; 0 for Side
    double t = 0;         // Edge: 0 at Vertex1, 1 at Vertex2; Rim and Side: the share of a full
                          // turn round the axis, from 0 up to 1
    Point3D point;        // Face only: the 3D point on the face (turns with the solid)
    double share = 0;     // Side only: the share of the way up the generator, 0 at the base
};

// A vertex or a base's centre: a place that cannot move along anything.
inline bool IsFixed(const PointRef& ref)
{
    return ref.kind == PointRef::Kind::Vertex || ref.kind == PointRef::Kind::Centre;
}
