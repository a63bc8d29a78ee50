#pragma once
#include "measure/givenmeasures.h"
#include "platform/tcanvas.h"

// Draws what the measures asked for have found over the solid's picture: the perpendicular from
// each point to its foot on the plane and the common perpendicular of two lines, dashed, each
// foot marked. Measures that cannot be taken (a name no point has) draw nothing.
void PaintGivenMeasures(const gxObject& solid, TCanvas& canvas, const GivenMeasures& asked);

// Gives the solid the layer that draws them, or takes it away when nothing is asked.
void ShowGivenMeasures(gxObject& solid, const GivenMeasures& asked);
