#pragma once
#include "solid/gxobject.h"
#include <QString>
#include <vector>

// The section's area as the cutting plane moves parallel to itself across the whole solid.

struct AreaSample {
    double offset = 0;  // in units (sectionfacts.h) from where the plane first touches the solid
    double area = 0;    // in square units
    int sides = 0;      // the section polygon's; none for a conic
    QString shape;      // "triangle", "pentagon", "ellipse", ...; empty where the plane only touches
};

// Where the shape changes as the plane moves on, and what it becomes.
struct ShapeChange {
    double offset = 0;
    QString shape;
};

struct AreaCurve {
    std::vector<AreaSample> samples;  // steps + 1, from one end of the solid to the other
    std::vector<ShapeChange> changes;
};

constexpr int DefaultAreaSteps = 200;

// The curve for a solid whose plane can be moved (planemotion.h); empty otherwise.
AreaCurve AreaCurveOf(const gxObject& solid, int steps = DefaultAreaSteps);

// The current offset in the curve's measure.
double CurveOffsetOf(const gxObject& solid);

// The samples as comma-separated lines under a heading line: offset, area, sides, shape.
QString AreaCurveCsv(const AreaCurve& curve);
