#include "construction/history.h"
#include "construction/planemotion.h"
#include "section/messages.h"

bool CanUndoPoint(const gxObject& solid)
{
    return solid.PickedCount > 0 || solid.Moved.has_value();
}

bool CanRedoPoint(const gxObject& solid)
{
    return !solid.UndonePoints.empty() && solid.PickedCount < 3;
}

bool UndoPoint(gxObject& solid)
{
    if (!CanUndoPoint(solid))
        return false;
    // Points picked after the plane was moved go first; then the plane's own points come back.
    if (solid.PickedCount == 0)
        return RestorePickedPlane(solid);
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
