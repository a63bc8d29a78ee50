#include "section/planedefinition.h"
#include "section/messages.h"
#include "section/onface.h"
#include "section/pointplace.h"
#include "section/sectioncut.h"
#include "section/vector3.h"
#include "solid/gxobject.h"
#include <vector>

namespace {

// Below this sine of the angle between them two directions count as one, as PlaneThroughPoints
// judges three points to lie on one line.
constexpr double ParallelSine = 1e-10;

// Below this share of the solid's radius two places are one point.
constexpr double SamePointShare = 1e-9;

bool parallel(const Point3D& u, const Point3D& v)
{
    return !(Length(Cross(u, v)) > ParallelSine * Length(u) * Length(v));
}

Plane planeThrough(const Point3D& p, const Point3D& normal)
{
    return {normal.x, normal.y, normal.z, -Dot(normal, p)};
}

struct Given {
    std::vector<Point3D> through;
    std::vector<Point3D> reference;
    double same = 0;

    bool coincide(const Point3D& p, const Point3D& q) const { return !(Length(q - p) > same); }
    Point3D throughLine() const { return through[1] - through[0]; }
    Point3D referenceLine() const { return reference[1] - reference[0]; }
    Point3D referenceNormal() const { return Cross(reference[1] - reference[0], reference[2] - reference[0]); }
};

// The plane alone, before it is held against the solid.
DefinedPlane planeOf(PlaneKind kind, const Given& g)
{
    if (g.through.size() == 2 && g.coincide(g.through[0], g.through[1]))
        return {{}, PointsCoincideText};
    if (g.reference.size() == 2 && g.coincide(g.reference[0], g.reference[1]))
        return {{}, NoLineText};
    if (g.reference.size() == 3 && !PlaneThroughPoints(g.reference[0], g.reference[1], g.reference[2]))
        return {{}, NoReferencePlaneText};
    switch (kind) {
    case PlaneKind::ThreePoints: {
        const std::optional<Plane> plane = PlaneThroughPoints(g.through[0], g.through[1], g.through[2]);
        return plane ? DefinedPlane{plane} : DefinedPlane{{}, OneLineErrorText};
    }
    case PlaneKind::PointParallelToPlane: {
        const Plane plane = planeThrough(g.through[0], g.referenceNormal());
        // The plane itself, not a parallel one: its distance from the point is nil.
        if (std::abs(PlaneValue(plane, g.reference[0])) <= g.same * NormalLength(plane))
            return {{}, PointInPlaneText};
        return {plane};
    }
    case PlaneKind::TwoPointsParallelToLine: {
        if (parallel(g.throughLine(), g.referenceLine()))
            return {{}, ParallelLinesText};
        const Plane plane = planeThrough(g.through[0], Cross(g.throughLine(), g.referenceLine()));
        if (std::abs(PlaneValue(plane, g.reference[0])) <= g.same * NormalLength(plane))
            return {{}, LineInPlaneText};
        return {plane};
    }
    case PlaneKind::PointPerpendicularToLine:
        return {planeThrough(g.through[0], g.referenceLine())};
    case PlaneKind::TwoPointsPerpendicularToPlane:
        if (parallel(g.throughLine(), g.referenceNormal()))
            return {{}, PerpendicularLineText};
        return {planeThrough(g.through[0], Cross(g.throughLine(), g.referenceNormal()))};
    }
    return {};
}

// Whether the solid has vertices on both sides of the plane: a plane along a face, or through a
// vertex or an edge only, cuts nothing, though it meets the surface.
bool cutsThrough(const gxObject& solid, const Plane& plane)
{
    const double near = OnFaceTolerance * SolidRadius(solid) * NormalLength(plane);
    bool above = false, below = false;
    for (const Point3D& v : solid.Vertices) {
        above = above || PlaneValue(plane, v) > near;
        below = below || PlaneValue(plane, v) < -near;
    }
    return above && below;
}

}

int32_t ThroughCount(PlaneKind kind)
{
    switch (kind) {
    case PlaneKind::ThreePoints:
        return 3;
    case PlaneKind::TwoPointsParallelToLine:
    case PlaneKind::TwoPointsPerpendicularToPlane:
        return 2;
    case PlaneKind::PointParallelToPlane:
    case PlaneKind::PointPerpendicularToLine:
        break;
    }
    return 1;
}

int32_t ReferenceCount(PlaneKind kind)
{
    switch (kind) {
    case PlaneKind::ThreePoints:
        return 0;
    case PlaneKind::TwoPointsParallelToLine:
    case PlaneKind::PointPerpendicularToLine:
        return 2;
    case PlaneKind::PointParallelToPlane:
    case PlaneKind::TwoPointsPerpendicularToPlane:
        break;
    }
    return 3;
}

bool IsParallelKind(PlaneKind kind)
{
    return kind == PlaneKind::PointParallelToPlane || kind == PlaneKind::TwoPointsParallelToLine;
}

DefinedPlane PlaneOfDefinition(const gxObject& solid, PlaneKind kind, std::span<const PointRef> through,
                               std::span<const PointRef> reference)
{
    Given given;
    for (const PointRef& ref : through)
        given.through.push_back(solid.PointAt(ref));
    for (const PointRef& ref : reference)
        given.reference.push_back(solid.PointAt(ref));
    given.same = SamePointShare * SolidRadius(solid);
    DefinedPlane defined = planeOf(kind, given);
    if (!defined.plane)
        return defined;
    // As for three points: a section of a convex solid has at most one side in each face.
    const size_t corners = CutSurface(solid, *defined.plane).size();
    if (!cutsThrough(solid, *defined.plane) || corners < 3 || corners > size_t(solid.FaceCount))
        return {{}, MissesSolidText};
    return defined;
}

const char* PlaneFault(const gxObject& solid)
{
    if (solid.PlaneBy == PlaneKind::ThreePoints)
        return PickFault(solid);
    return PlaneOfDefinition(solid, solid.PlaneBy, {solid.PickedRefs, size_t(solid.PickedCount)}, solid.PlaneReference)
        .fault;
}
