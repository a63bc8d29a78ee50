#include "section/messages.h"
#include "section/plane.h"
#include "section/sectioncut.h"
#include "solid/gxobject.h"

namespace {

// Drops the third point and shows why; the two points before it stay for a new third one.
void withdrawThirdPoint(gxObject& solid, const char* reason)
{
    ShowSectionMessage(solid.StatusPanel, reason);
    solid.ErasePickedPoints();
    solid.PickedCount = 2;
    solid.DrawPickedPoints();
}

}

void gxObject::BuildSection()
{
    SectionCount = 0;
    if (PickedFaces[0] == PickedFaces[1] && PickedFaces[1] == PickedFaces[2]) {
        withdrawThirdPoint(*this, OneFaceErrorText);
        return;
    }
    const std::optional<Plane> plane =
        PlaneThroughPoints(PickedPoints[0], PickedPoints[1], PickedPoints[2]);
    if (!plane) {
        withdrawThirdPoint(*this, OneLineErrorText);
        return;
    }
    const std::vector<SectionCut> cuts = CutSurface(*this, *plane);
    // A plane section of a convex solid has at most one side in each face. Data that is not a
    // convex solid could give more points than the section arrays hold; it then gets no section.
    if (cuts.size() <= size_t(FaceCount)) {
        for (const SectionCut& cut : cuts) {
            SectionPoints[SectionCount] = cut.Point;
            SectionFaces[SectionCount] = {cut.Face1, cut.Face2};
            ++SectionCount;
        }
    }
    OrderSectionPolygon();
    PaintSection(false);
    PaintEdges(false);
    DrawPickedPoints();
    ShowSectionMessage(StatusPanel, SectionOkText);
}
