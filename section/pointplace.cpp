#include "section/pointplace.h"
#include "section/messages.h"
#include "section/onface.h"
#include "section/plane.h"
#include "section/revolution.h"
#include "section/sectioncut.h"
#include "section/vector3.h"
#include <algorithm>

Point3D gxObject::PointAt(const PointRef& ref) const
{
    switch (ref.kind) {
    case PointRef::Kind::Vertex:
        return Vertices[ref.index];
    case PointRef::Kind::Edge: {
        const Point3D& p = Vertices[Edges[ref.index].Vertex1];
        const Point3D& q = Vertices[Edges[ref.index].Vertex2];
        return p + ref.t * (q - p);
    }
    case PointRef::Kind::Face:
        break;
    case PointRef::Kind::Rim:
        return RevolutionOf(*this).at(ref.t, ref.index);
    case PointRef::Kind::Side:
        return RevolutionOf(*this).at(ref.t, ref.share);
    case PointRef::Kind::Centre:
        return RevolutionOf(*this).onAxis(ref.index);
    }
    return ref.point;
}

std::vector<int32_t> FacesThrough(const gxObject& solid, const PointRef& ref)
{
    switch (ref.kind) {
    case PointRef::Kind::Vertex: {
        std::vector<int32_t> faces;
        for (int32_t f = 0; f < solid.FaceCount; ++f) {
            const FaceRecord& face = solid.Faces[f];
            if (std::find(face.Index, face.Index + face.Count, ref.index) != face.Index + face.Count)
                faces.push_back(f);
        }
        return faces;
    }
    case PointRef::Kind::Edge:
        return {solid.Edges[ref.index].Face1, solid.Edges[ref.index].Face2};
    case PointRef::Kind::Face:
        break;
    case PointRef::Kind::Rim:
    case PointRef::Kind::Centre:
        return {ref.index == 0 ? BaseFace : TopFace};
    case PointRef::Kind::Side:
        return {LateralFace(solid, ref.t)};
    }
    return {ref.index};
}

namespace {

bool onEdge(const gxObject& solid, const PointRef& ref, int32_t edge)
{
    const EdgeRecord& e = solid.Edges[edge];
    switch (ref.kind) {
    case PointRef::Kind::Vertex:
        return ref.index == e.Vertex1 || ref.index == e.Vertex2;
    case PointRef::Kind::Edge:
        return ref.index == edge;
    case PointRef::Kind::Face:
    case PointRef::Kind::Rim:
    case PointRef::Kind::Side:
    case PointRef::Kind::Centre:
        break;
    }
    return false;
}

}

int32_t CommonEdge(const gxObject& solid, std::span<const PointRef> refs)
{
    for (int32_t e = 0; e < solid.EdgeCount; ++e)
        if (std::ranges::all_of(refs, [&](const PointRef& r) { return onEdge(solid, r, e); }))
            return e;
    return -1;
}

PointRef Simplified(const gxObject& solid, PointRef ref)
{
    if (ref.kind == PointRef::Kind::Edge && (ref.t <= 0 || ref.t >= 1)) {
        const EdgeRecord& e = solid.Edges[ref.index];
        return {PointRef::Kind::Vertex, ref.t <= 0 ? e.Vertex1 : e.Vertex2, 0, {}};
    }
    // The ends of a generator are on the rims, or the apex.
    if (ref.kind == PointRef::Kind::Side && (ref.share <= 0 || ref.share >= 1)) {
        if (ref.share >= 1 && solid.Kind == 1)
            return {PointRef::Kind::Vertex, solid.VertexCount - 1, 0, {}};
        return {PointRef::Kind::Rim, ref.share <= 0 ? 0 : 1, ref.t, {}};
    }
    return ref;
}

namespace {

// By where the points are, not by the faces they were picked on: a point of one face may lie on
// the edge it shares with the next.
bool shareFace(const gxObject& solid)
{
    std::vector<int32_t> common = FacesHolding(solid, solid.PickedRefs[0]);
    for (int32_t i = 1; i < 3; ++i) {
        const std::vector<int32_t> faces = FacesHolding(solid, solid.PickedRefs[i]);
        std::erase_if(common, [&](int32_t f) { return std::ranges::find(faces, f) == faces.end(); });
    }
    return !common.empty();
}

}

// Points on one edge line share its faces too, but their fault is that they lie on one line.
const char* PickFault(const gxObject& solid)
{
    const bool onOneEdge = CommonEdge(solid, solid.PickedRefs) >= 0;
    if (!onOneEdge && shareFace(solid))
        return OneFaceErrorText;
    const Point3D p[3] = {solid.PointAt(solid.PickedRefs[0]), solid.PointAt(solid.PickedRefs[1]),
                          solid.PointAt(solid.PickedRefs[2])};
    const std::optional<Plane> plane = PlaneThroughPoints(p[0], p[1], p[2]);
    if (onOneEdge || !plane)
        return OneLineErrorText;
    // A plane section of a convex solid has at most one side in each face; data that is not a
    // convex solid could give more points than the section arrays hold.
    const size_t corners = CutSurface(solid, *plane).size();
    if (corners < 3 || corners > size_t(solid.FaceCount))
        return NoSectionErrorText;
    return nullptr;
}
