#pragma once
#include "catalogue/catalogue.h"
#include "solid/gxobject.h"
#include <span>

// How a solid is set up for a drawing area: the camera of each perspective level and the fit of
// the model to the area. The window and the command-line figures share it, so a figure shows
// exactly what the window shows at the same size.

// The projection plane lies this far in front of the origin at every level.
constexpr double ScreenDistance = 4.0;

struct PerspectiveLevelRecord {
    int EyeDistance;
    const char* PanelText;
};

// Super big, Normal, Small, Extra small, OFF.
std::span<const PerspectiveLevelRecord> PerspectiveLevels();

// The level whose eye distance this is, or -1.
int PerspectiveLevelOf(double eyeDistance);

// Six model units span the shorter side of the area; one unit of the longer side covers q whole
// pixels, q being a sixth of the shorter side and at least 1.
void FitToDrawingArea(gxObject& solid, int width, int height);

// Gives a freshly built solid of the entry its canvas, fit, kind, camera and the names of its
// vertices and picked points (printed with subscripts), and
// gathers the entry's scale and turn in its pending transform; the next Redraw applies them.
void PrepareSolid(gxObject& solid, const CatalogueEntry& entry, TCanvas* canvas, int width, int height);

// What the window's View menu keeps in settings section "Display" and figures draw alike.
struct DisplayOptions {
    bool Labels = true;
    bool SmoothLines = true;
};
DisplayOptions ReadDisplayOptions();
