/*
 * Sets a solid up for a drawing area of a given pixel size. The level table maps eye distances to
 * panel texts. FitToDrawingArea puts six model units across the shorter side. PrepareSolid fits a
 * freshly built solid, then fills it from its catalogue entry.
 */
#include "lesson/scene.h"
#include "names/labels.h"
#include "construction/picturelayers.h"
#include "section/vector3.h"
#include "names/pointnames.h"
#include "prefs/preferences.h"
#include <algorithm>

namespace {

constexpr double ShorterSideUnits = 6.0;

constexpr PerspectiveLevelRecord Levels[] = {
    {6, QT_TRANSLATE_NOOP("Perspective", "Super")},        {8, QT_TRANSLATE_NOOP("Perspective", "Normal")},
    {10, QT_TRANSLATE_NOOP("Perspective", "Small")},       {12, QT_TRANSLATE_NOOP("Perspective", "Extra small")},
    {1000, QT_TRANSLATE_NOOP("Perspective", "OFF")}};

}

std::span<const PerspectiveLevelRecord> PerspectiveLevels()
{
    return Levels;
}

int PerspectiveLevelOf(double eyeDistance)
{
    // Exact comparison: the table holds whole eye distances, so 8.0 gives level 1 and 7.5 gives
    // -1.
    for (int level = 0; level < int(std::size(Levels)); ++level)
        if (eyeDistance == Levels[level].EyeDistance)
            return level;
    return -1;
}

// An area narrower than 6 pixels (or empty) still gets a finite, positive fit.
void FitToDrawingArea(gxObject& solid, int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Example: 800×600 gives q = 100 and a fit of 8 by 6; 605×400 gives q = 66 and 605/66 ≈ 9.17
    // by 6. A 3×0 area becomes 3×1, with q = 1 and a fit of 3 by 6.
    if (width < height) {
        const int q = std::max(width / 6, 1);
        solid.SetFit(ShorterSideUnits, double(height) / q);
    } else {
        const int q = std::max(height / 6, 1);
        solid.SetFit(double(width) / q, ShorterSideUnits);
    }
}

void PrepareSolid(gxObject& solid, const CatalogueEntry& entry, TCanvas* canvas, int width, int height)
{
    solid.SetCanvas(canvas, width, height);
    FitToDrawingArea(solid, width, height);
    solid.SetKind(entry.Kind);
    solid.VertexLabels = LabelsOf(entry);
    // Reads Edges[0], so the solid must already hold at least one edge; the length stays 0 unless
    // the entry has its own lengths.
    const EdgeRecord& first = solid.Edges[0];
    solid.OwnFirstEdgeLength =
        entry.OwnLengths ? Length(entry.VertexTable[first.Vertex2] - entry.VertexTable[first.Vertex1]) : 0;
    AttachPictureLayers(solid);
    solid.NamedPoints = [](const gxObject& s) { return NamedPointsOf(s, false); };
    solid.NameInPicture = PictureName;
    solid.SetCamera(ScreenDistance, double(entry.EyeDistance));
    // The scale is the catalogue's single-precision value widened, as it always was.
    const double scale = entry.Scale;
    solid.SetScale(scale, scale, scale);
    solid.Rotate(entry.AngleX, entry.AngleY, entry.AngleZ);
}

DisplayOptions ReadDisplayOptions()
{
    DisplayOptions options;
    // Without a settings file, or for a missing key, the struct's defaults stand.
    if (SettingsFile) {
        options.Labels = SettingsFile->ReadBool("Display", "Labels", options.Labels);
        options.SmoothLines = SettingsFile->ReadBool("Display", "SmoothLines", options.SmoothLines);
    }
    return options;
}
