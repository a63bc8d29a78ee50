#pragma once
#include "names/labelplacement.h"
#include "platform/tcanvas.h"
#include "solid/gxobject.h"

// The construction's part of a solid's picture, painted where gxObject::PaintPicture stacks it:
// the highlight of the place under the mouse, markers that show what each picked point lies on,
// and the names of the vertices and points.

// Gives the solid these layers; every solid the program shows or draws has them. The labels' clock
// tells when a moving picture's labels are due to be laid out again (the steady clock if unset).
void AttachPictureLayers(gxObject& solid, const LabelPlacement::Clock& clock = {});

// A picked point's marker: a disc on a vertex, a ring with a tick on an edge's midpoint, a ring
// elsewhere.
void PaintMarker(const gxObject& solid, TCanvas& canvas, int32_t point);
// The place under the mouse: its edge thicker, a vertex or midpoint ringed.
void PaintHover(const gxObject& solid, TCanvas& canvas);
