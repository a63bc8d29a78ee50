#include "construction/history.h"
#include "section/messages.h"

bool CanUndoPoint(const gxObject& solid)
{
    return solid.PickedCount > 0;
}

bool CanRedoPoint(const gxObject& solid)
{
    return !solid.UndonePoints.empty() && solid.PickedCount < 3;
}

bool UndoPoint(gxObject& solid)
{
    if (!CanUndoPoint(solid))
        return false;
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
