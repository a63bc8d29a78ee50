/*
 * Finds the section's cutting plane and slides it parallel to itself. The plane comes from the
 * plane definition, the three picked points, or the points saved in solid.Moved, scaled to a unit
 * normal and shifted by the stored offset. On the first move, MovePlaneTo moves the picked
 * references into Moved and clears the picked count. That makes PlaneOffsetOf and later moves use
 * the saved plane. RestorePickedPlane undoes this and rebuilds the section.
 */
#include "construction/planemotion.h"
#include "section/vector3.h"
#include <algorithm>

namespace {

// The plane through three places as the solid stands now.
std::optional<Plane> planeThrough(const gxObject& solid, const PointRef (&refs)[3])
{
    return PlaneThroughPoints(solid.PointAt(refs[0]), solid.PointAt(refs[1]), solid.PointAt(refs[2]));
}

// The picked points' plane, scaled to a unit normal, so that its value at a point is the offset
// of the parallel plane through that point.
std::optional<Plane> unitPickedPlane(const gxObject& solid)
{
    // Order of choice: a non-three-point kind uses its definition once complete. Otherwise, three
    // picked points are used, then the points saved by a move, then none.
    std::optional<Plane> plane =
        solid.PlaneBy != PlaneKind::ThreePoints
            ? (solid.PlaneComplete() ? PlaneOfDefinition(solid, solid.PlaneBy, {solid.PickedRefs, size_t(solid.PickedCount)},
                                                         solid.PlaneReference).plane
                                     : std::nullopt)
        : solid.PickedCount == 3 ? planeThrough(solid, solid.PickedRefs)
        : solid.Moved            ? planeThrough(solid, solid.Moved->Picked)
                                 : std::nullopt;
    if (plane) {
        const double l = NormalLength(*plane);
        // Dividing all four coefficients by the normal's length makes the value a signed distance.
        // For example, 2z − 4 becomes z − 2, and its value at z = 5 is 3.
        plane = Plane{plane->a / l, plane->b / l, plane->c / l, plane->d / l};
    }
    return plane;
}

}

double PlaneOffsetOf(const gxObject& solid)
{
    return solid.PickedCount == 0 && solid.Moved ? solid.Moved->Offset : 0.0;
}

std::optional<Plane> CuttingPlane(const gxObject& solid)
{
    std::optional<Plane> plane = unitPickedPlane(solid);
    // Lowering d by the offset puts the plane where the unit plane's value equals the offset. For
    // z − 2 with offset 1, the plane becomes z − 3.
    if (plane)
        plane->d -= PlaneOffsetOf(solid);
    return plane;
}

bool CanMovePlane(const gxObject& solid)
{
    return solid.PickedCount == 3 ? solid.SectionCount >= 3 : solid.PickedCount == 0 && solid.Moved.has_value();
}

OffsetRange OffsetRangeOf(const gxObject& solid)
{
    const std::optional<Plane> plane = unitPickedPlane(solid);
    if (!plane || solid.Vertices.empty())
        return {};
    // The lowest and highest plane values over the vertices bound the offsets. For vertices with z
    // from 0 to 2 and the plane z − 1, the range is −1 to 1.
    const auto [low, high] = std::ranges::minmax(solid.Vertices, {}, [&](const Point3D& v) { return PlaneValue(*plane, v); });
    return {PlaneValue(*plane, low), PlaneValue(*plane, high)};
}

void MovePlaneTo(gxObject& solid, double offset)
{
    if (!CanMovePlane(solid))
        return;
    const OffsetRange range = OffsetRangeOf(solid);
    // On the first move the three references are saved in Moved and the picked count is cleared.
    // The undo list is cleared too, so later calls take the moved-plane branch.
    if (solid.PickedCount == 3) {
        solid.Moved = gxObject::MovedPlane{};
        std::copy_n(solid.PickedRefs, 3, solid.Moved->Picked);
        solid.PickedCount = 0;
        solid.UndonePoints.clear();
    }
    solid.Moved->Offset = std::clamp(offset, range.low, range.high);
    solid.CutBy(*CuttingPlane(solid));
    solid.PaintPicture();
}

bool RestorePickedPlane(gxObject& solid)
{
    if (solid.PickedCount != 0 || !solid.Moved)
        return false;
    std::copy_n(solid.Moved->Picked, 3, solid.PickedRefs);
    solid.Moved.reset();
    solid.PickedCount = 3;
    // Puts the section back on the restored points.
    solid.BuildSection();
    return true;
}
