#pragma once
#include "solid/gxobject.h"
#include <QPointF>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

// The section laid flat in its own plane, at its true size and angles.
struct TrueShape {
    // The outline in the plane's own axes, in units (sectionfacts.h): a polygon's corners, or a
    // conic's curve as the drawn section's many points.
    std::vector<QPointF> outline;
    // A polygon's corners' names as everywhere, its sides (side j from corner j to j + 1, in
    // units) and its interior angles in degrees. A conic has none of these.
    QStringList names;
    std::vector<double> sides;
    std::vector<double> angles;
    // A circle's or an ellipse's axes, the major first, or a segment's axis of symmetry, as
    // segments in the same axes.
    std::vector<std::array<QPointF, 2>> axes;
    QString unit;  // "a", "r", or empty for a solid's own lengths
};

// The true shape of the solid's section, or none while it has none.
std::optional<TrueShape> TrueShapeOf(const gxObject& solid);

// Whether two true shapes draw the same figure: the same names, and lengths, angles and places
// that differ by no more than the rounding of a solid turned about (the shape is its section's
// own, so a spin leaves it as it is up to the last bits).
bool SameTrueShape(const TrueShape& a, const TrueShape& b);

// The outline's larger side spans this many of the six model units that a picture fits across the
// shorter side of its area, leaving room around it for the names and lengths.
constexpr double TrueShapeSpan = 3.6;

// A flat figure that draws the true shape as a picture of its own: its outline filled as the
// solid's section is, the corners named, each side's length written beside it and each angle in
// its corner, a conic's axes drawn and measured, in the solid's pens, brush and label names. The
// picture writers (lesson/picture.h) fit it to their area and paint it as they paint any solid.
// A measure with no room is left out; each painting counts those into leftOut, where one is given
// (it must outlive the paintings).
std::unique_ptr<gxObject> TrueShapeFigure(const TrueShape& shape, const gxObject& solid,
                                          double span = TrueShapeSpan, int* leftOut = nullptr);
