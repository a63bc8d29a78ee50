#include "construction/dragging.h"
#include "construction/snapping.h"
#include "section/picking.h"
#include "section/pointplace.h"
#include "section/vector3.h"
#include <algorithm>

namespace {

// The point of the segment nearest to p.
Point3D nearestOnSegment(const Point3D& a, const Point3D& b, const Point3D& p)
{
    const Point3D d = b - a;
    const double length2 = Dot(d, d);
    const double t = length2 > 0 ? std::clamp(Dot(p - a, d) / length2, 0.0, 1.0) : 0.0;
    return a + t * d;
}

// p itself where it lies inside the face, else the nearest point of the face's boundary. The
// faces are convex and wound counter-clockwise seen from outside.
Point3D keptOnFace(const gxObject& solid, int32_t face, const Point3D& p)
{
    const FaceRecord& f = solid.Faces[face];
    const auto corner = [&](int32_t j) { return solid.Vertices[f.Index[j % f.Count]]; };
    const Point3D normal = Cross(corner(1) - corner(0), corner(2) - corner(0));
    bool inside = true;
    for (int32_t j = 0; j < f.Count; ++j)
        inside = inside && Dot(Cross(corner(j + 1) - corner(j), p - corner(j)), normal) >= 0;
    if (inside)
        return p;
    Point3D best = corner(0);
    for (int32_t j = 0; j < f.Count; ++j) {
        const Point3D q = nearestOnSegment(corner(j), corner(j + 1), p);
        if (Length(q - p) < Length(best - p))
            best = q;
    }
    return best;
}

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
    ref.point = keptOnFace(solid, ref.index, *p);
    return ref;
}

}

bool DragPoint(gxObject& solid, int32_t index, double x, double y)
{
    if (index < 0 || index >= solid.PickedCount)
        return false;
    const std::optional<PointRef> after = movedTo(solid, solid.PickedRefs[index], x, y);
    return after && MovePickedPoint(solid, index, *after);
}

bool MovePickedPoint(gxObject& solid, int32_t index, const PointRef& place)
{
    if (index < 0 || index >= solid.PickedCount)
        return false;
    const PointRef before = solid.PickedRefs[index];
    solid.PickedRefs[index] = place;
    if (solid.PickedCount == 3 && PickFault(solid)) {
        solid.PickedRefs[index] = before;
        return false;
    }
    solid.PickedPoints[index] = solid.PointAt(place);
    if (solid.PickedCount == 3)
        solid.BuildSection();
    else
        solid.PaintPicture();
    return true;
}
