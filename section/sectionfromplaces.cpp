#include "section/messages.h"
#include "section/plane.h"
#include "section/pointplace.h"
#include "section/sectioncut.h"
#include "solid/gxobject.h"

namespace {

// Drops the last points and shows why; the points kept wait for new ones.
void withdrawPoints(gxObject& solid, const char* reason, int32_t kept)
{
    ShowSectionMessage(solid.StatusPanel, reason);
    solid.ErasePickedPoints();
    solid.PickedCount = kept;
    solid.DrawPickedPoints();
}

}

bool gxObject::PlaneComplete() const
{
    return PickedCount == PointsWanted() && int32_t(PlaneReference.size()) == ReferenceCount(PlaneBy);
}

void gxObject::BuildSection()
{
    SectionCount = 0;
    for (int32_t i = 0; i < PickedCount; ++i)
        PickedPoints[i] = PointAt(PickedRefs[i]);
    if (PlaneBy != PlaneKind::ThreePoints) {
        buildDefinedSection();
        return;
    }
    if (const char* fault = PickFault(*this)) {
        // Two presses on one spot would refuse every third point: the second goes as well.
        const bool twice = fault == OneLineErrorText && PickedPoints[0] == PickedPoints[1];
        withdrawPoints(*this, fault, twice ? 1 : 2);
        return;
    }
    CutBy(*PlaneThroughPoints(PickedPoints[0], PickedPoints[1], PickedPoints[2]));
    PaintPicture();
    ShowSectionMessage(StatusPanel, SectionOkText);
}

// The line or plane is given after the points: a fault takes it back, so that the user may give
// another against the same points; two points on one spot take the second back as well.
void gxObject::buildDefinedSection()
{
    const DefinedPlane defined =
        PlaneOfDefinition(*this, PlaneBy, {PickedRefs, size_t(PickedCount)}, PlaneReference);
    if (!defined.plane) {
        PlaneReference.clear();
        withdrawPoints(*this, defined.fault, PickedCount - (defined.fault == PointsCoincideText));
        return;
    }
    CutBy(*defined.plane);
    PaintPicture();
    ShowSectionMessage(StatusPanel, SectionOkText);
}

void gxObject::CutBy(const Plane& plane)
{
    SectionCount = 0;
    SectionPlanePoints = SpanOf(plane);
    for (const SectionCut& cut : CutSurface(*this, plane)) {
        SectionPoints[SectionCount] = cut.Point;
        SectionFaces[SectionCount] = {cut.Face1, cut.Face2};
        ++SectionCount;
    }
    OrderSectionPolygon();
}
