/*
 * Entry points of the trace construction: ConstructSection resolves how the plane is given into a
 * plane and chooses the builder for the solid and plane kind, PickedInput gathers that input from
 * the solid's picked state, and StepsText prints a construction's steps as a numbered list.
 */
#include "trace/trace.h"
#include "trace/roundconstruction.h"
#include "trace/tracebuilder.h"
#include "section/plane.h"

TraceConstruction ConstructSection(const gxObject& solid, const TraceInput& input)
{
    // Three points give the plane through their surface positions; any other kind goes to
    // PlaneOfDefinition with its given points and reference. Degenerate input gives no plane and
    // an empty, incomplete construction.
    const std::optional<Plane> plane =
        input.kind == PlaneKind::ThreePoints
            ? PlaneThroughPoints(solid.PointAt(input.points[0]), solid.PointAt(input.points[1]),
                                 solid.PointAt(input.points[2]))
            : PlaneOfDefinition(solid, input.kind, input.givenPoints(), input.reference).plane;
    if (!plane)
        return {};
    // A round solid's constructions start from three points of its surface; a plane given by a
    // parallel or a perpendicular is drawn there, not constructed.
    if (solid.Kind != 0)
        return input.kind == PlaneKind::ThreePoints ? ConstructRoundSection(solid, input, *plane) : TraceConstruction{};
    if (input.kind == PlaneKind::PointPerpendicularToLine || input.kind == PlaneKind::TwoPointsPerpendicularToPlane)
        return ConstructPerpendicular(solid, input, *plane);
    return trace::TraceBuilder(solid, input, *plane).run();
}

TraceInput PickedInput(const gxObject& solid, bool parallels)
{
    TraceInput input;
    // Only as many picked references as the plane kind wants are copied; the remaining slots keep
    // default PointRefs.
    std::copy_n(solid.PickedRefs, solid.PointsWanted(), input.points.begin());
    input.kind = solid.PlaneBy;
    input.reference = solid.PlaneReference;
    input.vertexLabels = solid.VertexLabels;
    input.parallels = parallels;
    return input;
}

QString StepsText(const TraceConstruction& construction)
{
    QString text;
    // Numbering starts at 1, giving "1. ...\n2. ...\n"; a construction without steps gives an
    // empty string.
    for (size_t i = 0; i < construction.steps.size(); ++i)
        text += QStringLiteral("%1. %2\n").arg(i + 1).arg(construction.steps[i].reason);
    return text;
}
