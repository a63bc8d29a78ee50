#include "section/messages.h"
#include "section/plane.h"
#include "section/pointplace.h"
#include "section/sectioncut.h"
#include "solid/gxobject.h"
#include <algorithm>

namespace {

// Drops the last points and shows why; the points kept wait for new ones.
void withdrawPoints(gxObject& solid, const char* reason, int32_t kept)
{
    ShowSectionMessage(solid.StatusPanel, reason);
    solid.ErasePickedPoints();
    solid.PickedCount = kept;
    solid.DrawPickedPoints();
}

// Whether some face holds all three points, a point on an edge or a vertex lying on every face
// through it.
bool shareFace(const gxObject& solid)
{
    std::vector<int32_t> common = FacesThrough(solid, solid.PickedRefs[0]);
    for (int32_t i = 1; i < 3; ++i) {
        const std::vector<int32_t> faces = FacesThrough(solid, solid.PickedRefs[i]);
        std::erase_if(common, [&](int32_t f) { return std::ranges::find(faces, f) == faces.end(); });
    }
    return !common.empty();
}

}

void gxObject::BuildSection()
{
    SectionCount = 0;
    for (int32_t i = 0; i < 3; ++i)
        PickedPoints[i] = PointAt(PickedRefs[i]);
    const std::optional<Plane> plane =
        PlaneThroughPoints(PickedPoints[0], PickedPoints[1], PickedPoints[2]);
    // Points on one edge line share its faces too, but their fault is that they lie on one line.
    const bool onOneEdge = CommonEdge(*this, PickedRefs) >= 0;
    if (!onOneEdge && shareFace(*this)) {
        withdrawPoints(*this, OneFaceErrorText, 2);
        return;
    }
    if (!plane || onOneEdge) {
        // Two presses on one spot would refuse every third point: the second goes as well.
        withdrawPoints(*this, OneLineErrorText, PickedPoints[0] == PickedPoints[1] ? 1 : 2);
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
