#include "trace/trace.h"
#include "trace/roundconstruction.h"
#include "trace/tracebuilder.h"
#include "section/plane.h"

TraceConstruction ConstructSection(const gxObject& solid, const TraceInput& input)
{
    const std::optional<Plane> plane = PlaneThroughPoints(
        solid.PointAt(input.points[0]), solid.PointAt(input.points[1]), solid.PointAt(input.points[2]));
    if (!plane)
        return {};
    if (solid.Kind != 0)
        return ConstructRoundSection(solid, input, *plane);
    return trace::TraceBuilder(solid, input, *plane).run();
}

TraceInput PickedInput(const gxObject& solid, bool parallels)
{
    TraceInput input;
    std::copy_n(solid.PickedRefs, 3, input.points.begin());
    input.vertexLabels = solid.VertexLabels;
    input.parallels = parallels;
    return input;
}

QString StepsText(const TraceConstruction& construction)
{
    QString text;
    for (size_t i = 0; i < construction.steps.size(); ++i)
        text += QStringLiteral("%1. %2\n").arg(i + 1).arg(construction.steps[i].reason);
    return text;
}
