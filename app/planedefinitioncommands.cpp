#include "app/form1.h"
#include "app/practisemode.h"
#include "app/statusbar.h"
#include "construction/planeentry.h"
#include "construction/snapping.h"
#include "section/picking.h"
#include "solid/solidlist.h"
#include <QAction>
#include <QMenu>

// Construction > Plane through ...: the plane as a textbook gives it. The points are picked as
// always; then a click on an edge or a face, or its names typed in Point by name, gives the line
// or plane it is parallel or perpendicular to. Esc goes back to planes through three points.
void TForm1::buildPlaneDefinitions(QMenu* construction)
{
    construction->addSeparator();
    const struct {
        PlaneKind kind;
        const char* name;
        const char* text;
        const char* tip;
    } items[] = {
        {PlaneKind::PointParallelToPlane, "PlaneParallelToPlane1", QT_TR_NOOP("Plane through a point parallel to a pla&ne"),
         QT_TR_NOOP("Pick a point, then click a face or type a plane: the section through the point parallel to it")},
        {PlaneKind::TwoPointsParallelToLine, "PlaneParallelToLine1", QT_TR_NOOP("Plane through two points parallel to a &line"),
         QT_TR_NOOP("Pick two points, then click an edge or type a line: the section through them parallel to it")},
        {PlaneKind::PointPerpendicularToLine, "PlanePerpendicularToLine1",
         QT_TR_NOOP("Plane through a point perpendicular to a l&ine"),
         QT_TR_NOOP("Pick a point, then click an edge or type a line: the section through the point perpendicular to it")},
        {PlaneKind::TwoPointsPerpendicularToPlane, "PlanePerpendicularToPlane1",
         QT_TR_NOOP("Plane through two points perpendicular to a pl&ane"),
         QT_TR_NOOP("Pick two points, then click a face or type a plane: the section through them perpendicular to it")},
    };
    for (const auto& item : items) {
        QAction* action = construction->addAction(tr(item.text));
        action->setObjectName(item.name);
        action->setStatusTip(tr(item.tip));
        connect(action, &QAction::triggered, this, [this, kind = item.kind] { Run([this, kind] { DefinePlane(kind); }); });
        PlaneDefinitionActions.push_back(action);
    }
}

void TForm1::DefinePlane(PlaneKind kind)
{
    if (!CurrentSolid || Practising->Active())
        return;
    CurrentSolid->ResetSection();
    CurrentSolid->PlaneBy = kind;
    CurrentSolid->PlaneReference.clear();
}

bool TForm1::awaitsReference() const
{
    return CurrentSolid && CurrentSolid->PlaneBy != PlaneKind::ThreePoints &&
           CurrentSolid->PickedCount == CurrentSolid->PointsWanted() && !CurrentSolid->PlaneComplete();
}

// A line is taken from the edge under the click (snapped, as a point on it would be), a plane
// from the face.
bool TForm1::PickReferenceAt(int x, int y)
{
    gxObject& s = *CurrentSolid;
    if (ReferenceCount(s.PlaneBy) == 2) {
        const std::optional<PointRef> place = PlaceAt(s, x, y, true);
        if (!place || place->kind != PointRef::Kind::Edge)
            return false;
        GiveReference(LineOfEdge(s, place->index));
        return true;
    }
    const int32_t face = FaceUnder(s, x, y);
    if (face < 0)
        return false;
    GiveReference(PlaneOfFace(s, face));
    return true;
}

void TForm1::GiveReference(std::vector<PointRef> reference)
{
    CurrentSolid->PlaneReference = std::move(reference);
    CurrentSolid->BuildSection();
}

bool TForm1::CancelPlaneDefinition()
{
    if (!CurrentSolid || CurrentSolid->PlaneBy == PlaneKind::ThreePoints || CurrentSolid->PlaneComplete())
        return false;
    CurrentSolid->ResetSection();
    CurrentSolid->PlaneBy = PlaneKind::ThreePoints;
    return true;
}

// What the user gives next, while a plane is being given otherwise than by three points.
QString TForm1::planeDefinitionPrompt() const
{
    if (!CurrentSolid || CurrentSolid->PlaneBy == PlaneKind::ThreePoints || CurrentSolid->PlaneComplete())
        return {};
    if (!awaitsReference())
        return tr("Pick the %n point(s) the plane passes through; Esc goes back to three points.", nullptr,
                  CurrentSolid->PointsWanted());
    return ReferenceCount(CurrentSolid->PlaneBy) == 2
               ? tr("Now click an edge, or type a line in Point by name (AC, or mid:AB,C1); Esc cancels.")
               : tr("Now click a face, or type a plane in Point by name (ABC, or mid:AB,C,D1); Esc cancels.");
}
