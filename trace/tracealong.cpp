/*
 * Gives faces' traces the direction that a parallel plane's definition fixes, draws such a trace
 * as a Parallel step, and draws in a single step a section the rules cannot reach. findDirections
 * fills directions_ with one slot per face, and along reads it. along draws a side only where the
 * face still lacks one, and it records the trace so that later steps can use it. Sentences are
 * worded only while wording_ is on.
 */
#include "trace/tracebuilder.h"
#include <QCoreApplication>
#include <algorithm>

// The traces a plane's definition gives a direction to: a plane parallel to a line meets every
// plane that holds the line, or runs parallel to it, in a line parallel to it; a plane parallel to
// another meets every third plane in lines parallel to each other.

namespace trace {

namespace {

// Gives tr() the context "Steps", under which this sentence text is translated.
struct Steps {
    Q_DECLARE_TR_FUNCTIONS(Steps)
};

}

QString TraceBuilder::referenceName() const
{
    QString name;
    // A reference point that is not a vertex, or a vertex without a name, makes the whole name
    // fall back to the generic phrase: two reference points mean a line, otherwise a plane.
    // Vertices A and C give "AC".
    for (const PointRef& p : input_.reference) {
        if (p.kind != PointRef::Kind::Vertex || names_.vertex(p.index).isEmpty())
            return input_.reference.size() == 2 ? Steps::tr("the given line") : Steps::tr("the given plane");
        name += names_.vertex(p.index);
    }
    return name;
}

void TraceBuilder::findDirections()
{
    // One empty slot per face, so a face has no direction unless the loop finds one; a kind that
    // is not parallel stops here with every slot empty.
    directions_.assign(solid_.Faces.size(), std::nullopt);
    if (!IsParallelKind(input_.kind))
        return;
    std::vector<Point3D> reference;
    for (const PointRef& p : input_.reference)
        reference.push_back(solid_.PointAt(p));
    const double near = tolerance(SameTolerance);
    for (size_t g = 0; g < solid_.Faces.size(); ++g) {
        const UnitPlane& face = facts_.planes[g];
        const auto inFace = [&](const Point3D& p) { return std::abs(face.value(p)) <= near; };
        if (input_.kind == PlaneKind::TwoPointsParallelToLine) {
            const Point3D d = unit(reference[1] - reference[0]);
            // The face's plane is parallel to the line, or holds it, when its normal is nearly
            // orthogonal to the line's direction; holds is true only when both reference points
            // lie in that plane within tolerance.
            if (std::abs(Dot(face.n, d)) <= ParallelSine)
                directions_[g] = Direction{d, referenceName(), std::ranges::all_of(reference, inFace)};
            continue;
        }
        // The line where the face's plane meets the given plane, named by two vertices of the face
        // that lie on it (an edge, or a diagonal of the face): a pupil draws it first.
        const Point3D normal = unit(Cross(reference[1] - reference[0], reference[2] - reference[0]));
        const FaceRecord& f = solid_.Faces[g];
        QString line;
        int32_t onGiven = 0;
        // Counts the face's vertices that lie in the given plane. Only when exactly two do, and
        // the face's plane is not parallel to the given plane (the cross product of the normals is
        // not negligible), does the face get the direction of their line, named by their labels
        // joined, e.g. "AD".
        for (int32_t j = 0; j < f.Count; ++j)
            if (std::abs(Dot(normal, solid_.Vertices[f.Index[j]] - reference[0])) <= near) {
                line += names_.vertex(f.Index[j]);
                ++onGiven;
            }
        const Point3D across = Cross(face.n, normal);
        if (onGiven == 2 && Length(across) > ParallelSine)
            directions_[g] = Direction{unit(across), line, true};
    }
}

void TraceBuilder::along(State& s, int32_t g, int32_t a)
{
    // directions_[g] must hold a value here; it is dereferenced without a check.
    const Direction& direction = *directions_[g];
    TraceStep step;
    step.rule = TraceStep::Rule::Parallel;
    step.uses = {a};
    const Point3D& pa = s.point(a).position;
    // The trace is known from point a and the direction alone, with no second point index.
    TraceLine line{a, -1, pa, direction.along, pa, pa};
    std::optional<SideFound> side;
    // Where face g already has its side, the step draws the trace only, and the reason says it is
    // drawn through a.
    if (sideOpen(s, g))
        side = drawSide(s, step, g, line);
    if (wording_)
        step.reason = alongReason(s, g, a, side);
    // A trace the face already has is kept; only the first one recorded stands.
    if (!s.traces[g])
        s.setTrace(g, line);
    s.built.steps.push_back(std::move(step));
}

QString TraceBuilder::alongReason(const State& s, int32_t g, int32_t a, const std::optional<SideFound>& side) const
{
    const Direction& direction = *directions_[g];
    const QString face = names_.face(g), parallelTo = direction.parallelTo, point = label(s, a);
    const QString why =
        input_.kind == PlaneKind::PointParallelToPlane
            ? Steps::tr("The cutting plane is parallel to plane %1, so face %2 meets them in parallel lines: "
                        "its trace in %2 is parallel to %3")
                  .arg(referenceName(), face, parallelTo)
        : direction.holds
            ? Steps::tr("The cutting plane is parallel to %1 and face %2 holds %1, so it meets %2 in a line "
                        "parallel to %1")
                  .arg(parallelTo, face)
            : Steps::tr("The cutting plane and face %2 are both parallel to %1, so they meet in a line parallel "
                        "to %1")
                  .arg(parallelTo, face);
    // Three wordings: no side found; a side whose ends were already known; a side that also names
    // its new corners.
    if (!side)
        return Steps::tr("%1; it is drawn through %2.").arg(why, point);
    if (side->corners.isEmpty())
        return Steps::tr("%1; through %2, so %3 is a side of the section.").arg(why, point, side->side);
    return Steps::tr("%1; through %2, it %3, so %4 is a side of the section.").arg(why, point, side->corners, side->side);
}

TraceConstruction TraceBuilder::drawn()
{
    // Without a valid target section there is nothing to draw, so an empty, incomplete
    // construction comes back.
    if (!target_.valid)
        return {};
    State s = initialState();
    TraceStep step;
    step.rule = TraceStep::Rule::Drawn;
    // The step starts from every given point: one or two, as the plane kind says.
    for (int32_t i = 0; i < int32_t(input_.givenPoints().size()); ++i)
        step.uses.push_back(i);
    for (size_t t = 0; t < target_.sideCount(); ++t) {
        // A corner already known as a point (targetKnown holds its index) is reused; any other is
        // added as a new section vertex named from cornerNames_.
        if (s.targetKnown[t] < 0)
            step.newPoints.push_back(
                addPoint(s, {TracePoint::Kind::SectionVertex, target_.points[t], cornerNames_[qsizetype(t)]},
                         target_.faces[t]));
        // Side t runs from corner t to the next corner and lies in the first face listed for it,
        // or -1 when none is listed; marking it in the Side table counts it as drawn.
        const size_t u = target_.next(t);
        const int32_t side = int32_t(t);
        const int32_t face = target_.sideFaces[side].empty() ? -1 : target_.sideFaces[side].front();
        step.strokes.push_back({TraceStroke::Kind::Side, target_.points[t], target_.points[u], face});
        s.fill(State::Table::Side, side, 1);
    }
    // Every side now stands, so finish can name the section.
    s.undrawn = 0;
    // Two given points read "K and L"; with one, value(0) gives its name.
    const QString through = givenNames_.size() == 2 ? Steps::tr("%1 and %2").arg(givenNames_[0], givenNames_[1])
                                                    : givenNames_.value(0);
    step.reason = input_.kind == PlaneKind::PointPerpendicularToLine
                      ? Steps::tr("The plane through %1 perpendicular to %2 is not constructed here with ruler "
                                  "and pencil: its section is drawn where the plane cuts the solid.")
                            .arg(through, referenceName())
                      : Steps::tr("The plane through %1 perpendicular to plane %2 is not constructed here with "
                                  "ruler and pencil: its section is drawn where the plane cuts the solid.")
                            .arg(through, referenceName());
    s.built.steps.push_back(std::move(step));
    return finish(std::move(s));
}

}
