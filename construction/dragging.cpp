#include "construction/dragging.h"
#include "construction/snapping.h"
#include "section/onface.h"
#include "section/picking.h"
#include "section/pointplace.h"
#include <algorithm>

namespace {

std::optional<PointRef> movedTo(const gxObject& solid, PointRef ref, double x, double y)
{
    switch (ref.kind) {
    case PointRef::Kind::Vertex:
        return std::nullopt;
    case PointRef::Kind::Edge: {
        const EdgeRecord& e = solid.Edges[ref.index];
        const std::optional<QPointF> p = ImageOf(solid, solid.Vertices[e.Vertex1]);
        const std::optional<QPointF> q = ImageOf(solid, solid.Vertices[e.Vertex2]);
        if (!p || !q)
            return std::nullopt;
        ref.t = EdgeParameter(solid, ref.index, std::clamp(FractionAlong(*p, *q, {x, y}), 0.0, 1.0));
        return ref;
    }
    case PointRef::Kind::Face:
        break;
    }
    const std::optional<Point3D> p = SightOnFace(solid, x, y, ref.index);
    if (!p)
        return std::nullopt;
    ref.point = NearestOnFace(solid, ref.index, *p);
    return ref;
}

}

bool DragPoint(gxObject& solid, int32_t index, double x, double y)
{
    if (index < 0 || index >= solid.PickedCount)
        return false;
    const PointRef before = solid.PickedRefs[index];
    const std::optional<PointRef> after = movedTo(solid, before, x, y);
    if (!after)
        return false;
    solid.PickedRefs[index] = *after;
    if (solid.PickedCount == 3 && PickFault(solid)) {
        solid.PickedRefs[index] = before;
        return false;
    }
    solid.PickedPoints[index] = solid.PointAt(*after);
    if (solid.PickedCount == 3)
        solid.BuildSection();
    else
        solid.PaintPicture();
    return true;
}
