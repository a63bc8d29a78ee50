#pragma once
#include "solid/gxobject.h"
#include <QPointF>
#include <vector>

// The places of a cone's, cylinder's or truncated cone's true surface that a click or a drag
// takes, worked out from what the many-sided drawing shows.

// Whether the drawn edge is a generator (the others of a round solid lie on a rim).
bool IsGenerator(const gxObject& solid, const EdgeRecord& edge);

// The place of the true surface that a drawn vertex or a place on a drawn edge stands for: a
// ring's vertex is on its rim, a place on a side of a drawn rim is on the rim at its turn, and a
// place on a drawn generator is on the true generator (the drawn one is one of them). Other
// places, and every place of a polyhedron, are as given.
PointRef OnTrueSurface(const gxObject& solid, const PointRef& ref);

// The places a click near them takes before any other: the rims at every eighth of a turn where
// the rim is drawn, and the centres of the bases.
std::vector<PointRef> RoundSnapPlaces(const gxObject& solid);

// The turn of the place on the rim (0 the base, 1 the top) whose image is nearest the pixel.
double RimTurnNear(const gxObject& solid, int32_t rim, QPointF pixel);

// The share of the height of the place on the generator at the turn whose image is nearest the
// pixel, from 0 at the base to 1.
double GeneratorShareNear(const gxObject& solid, double turn, QPointF pixel);
