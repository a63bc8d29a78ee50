#pragma once
#include "solid/gxobject.h"
#include <QPointF>
#include <vector>

// A point of the outline of a round solid's section as it is on the true surface, with its pixel
// and whether the solid hides it from the eye.
struct OutlinePoint {
    Point3D at;
    QPointF pixel;
    bool hidden = false;
};

// The outline of the section of a cone, cylinder or truncated cone by its cutting plane, once
// round: the curve where the plane meets the lateral surface and the chords it cuts from the
// bases, the corners where they meet taken exactly. Its points lie so close together in the
// picture that the curve strays from the lines between them by the solid's CurveStray, and less
// in a picture the user has enlarged. Empty for a polyhedron or without a section.
std::vector<OutlinePoint> TrueSectionOutline(const gxObject& solid);

// The finest stray a curve is drawn with, for pictures to be enlarged.
constexpr double FinestCurveStray = 0.005;
