/*
 * Moves a solid's picked point to follow the cursor, along the path its kind allows, and can snap
 * it to the simplest nearby fraction. DragPoint asks movedTo for the new PointRef, then hands it
 * to MovePickedPoint. MovePickedPoint puts the point there, puts it back when a complete plane
 * would become faulty, and then rebuilds the section or repaints.
 */
#include "construction/dragging.h"
#include "construction/roundplaces.h"
#include "construction/snapping.h"
#include "section/onface.h"
#include "section/picking.h"
#include "section/pointplace.h"
#include <algorithm>
#include <numeric>

namespace {

constexpr int SnapDenominators[] = {2, 3, 4, 5, 6, 8, 10};

// The fractions in the order they are preferred: the smaller denominator first.
template <class Visit>
void forEachSnapFraction(Visit visit)
{
    // Non-reduced fractions are skipped: 2/4 never comes up, since 1/2 came first. The order runs
    // 1/2, 1/3, 2/3, 1/4, 3/4, 1/5 and on. visit returning true ends the search.
    for (const int d : SnapDenominators)
        for (int n = 1; n < d; ++n)
            if (std::gcd(n, d) == 1 && visit(double(n) / d))
                return;
}

// The simplest fraction whose place (as placeAt gives it) shows within the snap radius of the
// cursor.
template <class PlaceAt>
std::optional<double> snappedFraction(const gxObject& solid, PlaceAt placeAt, QPointF cursor)
{
    std::optional<double> found;
    forEachSnapFraction([&](double t) {
        // A fraction whose point has no image is passed over.
        const std::optional<QPointF> at = ImageOf(solid, solid.PointAt(placeAt(t)));
        if (at && QLineF(*at, cursor).length() <= FractionSnapRadius)
            found = t;
        return found.has_value();
    });
    return found;
}

std::optional<PointRef> movedTo(const gxObject& solid, PointRef ref, double x, double y, bool snap)
{
    // with(share) gives a function that returns ref with the chosen member set to t, so one
    // snapping search serves t and share alike.
    const auto with = [ref](double PointRef::*share) {
        return [ref, share](double t) {
            PointRef moved = ref;
            moved.*share = t;
            return moved;
        };
    };
    const auto snapped = [&](double PointRef::*share) {
        // Without snap no search is made, and the cursor's own place is used.
        return snap ? snappedFraction(solid, with(share), {x, y}) : std::nullopt;
    };
    switch (ref.kind) {
    case PointRef::Kind::Vertex:
    case PointRef::Kind::Centre:
        return std::nullopt;
    case PointRef::Kind::Edge: {
        const EdgeRecord& e = solid.Edges[ref.index];
        const std::optional<QPointF> p = ImageOf(solid, solid.Vertices[e.Vertex1]);
        const std::optional<QPointF> q = ImageOf(solid, solid.Vertices[e.Vertex2]);
        // When an end of the edge has no image the cursor cannot be related to the edge, so the
        // point does not move.
        if (!p || !q)
            return std::nullopt;
        const std::optional<double> fraction = snapped(&PointRef::t);
        // The clamp keeps the point on the edge: a cursor beyond the second end gives 1 and one
        // before the first gives 0.
        ref.t = fraction ? *fraction : EdgeParameter(solid, ref.index, std::clamp(FractionAlong(*p, *q, {x, y}), 0.0, 1.0));
        return ref;
    }
    case PointRef::Kind::Rim: {
        const std::optional<double> turn = snapped(&PointRef::t);
        ref.t = turn ? *turn : RimTurnNear(solid, ref.index, {x, y});
        return ref;
    }
    case PointRef::Kind::Side: {
        const std::optional<double> share = snapped(&PointRef::share);
        ref.share = share ? *share : GeneratorShareNear(solid, ref.t, {x, y});
        return ref;
    }
    case PointRef::Kind::Face:
        break;
    }
    // The line of sight through the cursor meets the face's plane, and NearestOnFace pulls that
    // point back onto the face.
    const std::optional<Point3D> p = SightOnFace(solid, x, y, ref.index);
    if (!p)
        return std::nullopt;
    ref.point = NearestOnFace(solid, ref.index, *p);
    return ref;
}

}

bool IsSnapFraction(double t)
{
    bool found = false;
    // The assignment's value ends the search at the first match, so found is true only for an
    // exact equality. Both 0.5 and 2.0/4 give true.
    forEachSnapFraction([&](double f) { return found = f == t; });
    return found;
}

bool DragPoint(gxObject& solid, int32_t index, double x, double y, bool snap)
{
    // An out-of-range index is refused before PickedRefs is read.
    if (index < 0 || index >= solid.PickedCount)
        return false;
    const std::optional<PointRef> after = movedTo(solid, solid.PickedRefs[index], x, y, snap);
    return after && MovePickedPoint(solid, index, *after);
}

bool MovePickedPoint(gxObject& solid, int32_t index, const PointRef& place)
{
    if (index < 0 || index >= solid.PickedCount)
        return false;
    const PointRef before = solid.PickedRefs[index];
    solid.PickedRefs[index] = place;
    // Faults are looked for only once the plane is complete. The old reference is put back and
    // PickedPoints is left alone, so the point stays at its last good place.
    if (solid.PlaneComplete() && PlaneFault(solid)) {
        solid.PickedRefs[index] = before;
        return false;
    }
    solid.PickedPoints[index] = solid.PointAt(place);
    // With the plane complete the section is rebuilt. Otherwise the picture is only repainted to
    // show the moved point.
    if (solid.PlaneComplete())
        solid.BuildSection();
    else
        solid.PaintPicture();
    return true;
}
