#pragma once
#include "construction/pointentry.h"
#include "section/planedefinition.h"
#include <functional>
#include <vector>

// A plane typed as a textbook writes it, the same for the command line and the window:
//   B,N || AC     through B and N parallel to the line AC (also ∥)
//   M || ABC      through M parallel to the plane ABC
//   M perp AC     through M perpendicular to the line AC (also ⊥)
//   B,N perp ABC  through B and N perpendicular to the plane ABC
// The points before the sign are typed as ParsePointEntry takes them, comma-separated. A line or
// plane after it is its vertices' names written together (AC, A1BC1) or its points separated by
// commas (mid:AB,C1).
struct PlaneEntry {
    PlaneKind Kind = PlaneKind::ThreePoints;
    std::vector<PointRef> Through;
    std::vector<PointRef> Reference;
};

// Throws PointEntryError; a point of the solid typed otherwise (the command line's X:Y:Z) is read
// by readPoint.
PlaneEntry ParsePlaneEntry(const QString& text, const PointEntryContext& context,
                           const std::function<PointRef(const QString&)>& readPoint);

// The line (count 2) or the plane (count 3) after the sign, as the window's entry takes it alone.
std::vector<PointRef> ParseReferenceEntry(const QString& text, int32_t count, const PointEntryContext& context);

// The line of an edge and the plane of a face as a click on them gives them: the edge's two
// ends, three corners of the face.
std::vector<PointRef> LineOfEdge(const gxObject& solid, int32_t edge);
std::vector<PointRef> PlaneOfFace(const gxObject& solid, int32_t face);
