#pragma once
#include "names/labelplacement.h"
#include "platform/tcanvas.h"
#include "solid/gxobject.h"

// Vertex names beside their vertices, hidden ones in the hidden pen's colour; picked points
// named beside their markers. placement keeps where they stood from frame to frame.
void PaintLabels(const gxObject& solid, TCanvas& canvas, LabelPlacement& placement);
