#pragma once
#include "measure/curvedsection.h"

// The length of the curve in which the plane (unit normal n, offset d: n·x + d = 0) meets the
// side surface of the true solid between its bases: all of an ellipse or a circle, the arcs of a
// segment up to the chords. Worked out to within about 1e-12 of itself, so that a perimeter
// holds to every digit shown and well beyond.
double SideCurveLength(const Revolution& r, const Point3D& n, double d);
