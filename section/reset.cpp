#include "section/messages.h"
#include "solid/gxobject.h"

void gxObject::ResetSection()
{
    ErasePickedPoints();
    PaintSection(true);
    SectionCount = 0;
    PickedCount = 0;
    UndonePoints.clear();
    Moved.reset();
    Cleared.reset();
    // Erasing the markers and the fill has painted over parts of the edges.
    PaintEdges(false);
    ShowSectionMessage(StatusPanel, "");
}
