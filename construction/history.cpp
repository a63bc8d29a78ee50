/*
 * Undo and redo of picked points on the solid. Taken-back points wait on UndonePoints for redo.
 * ResetSectionUndoably keeps a Cleared snapshot that restoreCleared brings back. UndoPoint tries,
 * in order, a plane reference, then the last point, then the plane's moved-from points, then the
 * snapshot.
 */
#include "construction/history.h"
#include "construction/planemotion.h"
#include "section/messages.h"
#include <algorithm>

namespace {

bool restoreCleared(gxObject& solid)
{
    // A snapshot is restored only onto an empty pick, so it never mixes with newer points.
    if (solid.PickedCount != 0 || !solid.Cleared)
        return false;
    const gxObject::ClearedSection cleared = *solid.Cleared;
    solid.Cleared.reset();
    // The redo stack is dropped because its points belong to the state before the Reset.
    solid.UndonePoints.clear();
    solid.Moved = cleared.Moved;
    for (int32_t i = 0; i < cleared.Count; ++i)
        solid.PickRef(cleared.Picked[i]);
    // A moved plane with no points gets no rebuilt section from PickRef, so it is cut and painted
    // here.
    if (cleared.Moved && cleared.Count == 0) {
        solid.CutBy(*CuttingPlane(solid));
        solid.PaintPicture();
    }
    return true;
}

}

bool CanUndoPoint(const gxObject& solid)
{
    return solid.PickedCount > 0 || solid.Moved.has_value() || solid.Cleared.has_value();
}

void ResetSectionUndoably(gxObject& solid)
{
    gxObject::ClearedSection cleared;
    std::copy_n(solid.PickedRefs, solid.PickedCount, cleared.Picked);
    cleared.Count = solid.PickedCount;
    cleared.Moved = solid.Moved;
    solid.ResetSection();
    // An empty Reset stores nothing, so there is nothing for UndoPoint to bring back from it.
    if (cleared.Count > 0 || cleared.Moved)
        solid.Cleared = cleared;
}

bool CanRedoPoint(const gxObject& solid)
{
    // Redo stops once the plane has all the points it wants.
    return !solid.UndonePoints.empty() && solid.PickedCount < solid.PointsWanted();
}

bool UndoPoint(gxObject& solid)
{
    if (!CanUndoPoint(solid))
        return false;
    // Points picked after the plane was moved go first; then the plane's own points come back.
    if (solid.PickedCount == 0)
        return RestorePickedPlane(solid) || restoreCleared(solid);
    // The line or plane a plane was given by goes first; its points wait for another.
    if (!solid.PlaneReference.empty()) {
        solid.PlaneReference.clear();
        solid.SectionCount = 0;
        solid.PaintPicture();
        ShowSectionMessage(solid.StatusPanel, "");
        return true;
    }
    // The last point moves to the redo stack, and SectionCount 0 drops the section built with it.
    solid.UndonePoints.push_back(solid.PickedRefs[--solid.PickedCount]);
    solid.SectionCount = 0;
    solid.PaintPicture();
    ShowSectionMessage(solid.StatusPanel, "");
    return true;
}

bool RedoPoint(gxObject& solid)
{
    if (!CanRedoPoint(solid))
        return false;
    const PointRef ref = solid.UndonePoints.back();
    solid.UndonePoints.pop_back();
    solid.PickRef(ref);
    return true;
}
