#include "app/form1.h"
#include "app/paintbox.h"
#include "app/statusbar.h"
#include "prefs/preferences.h"
#include "solid/solidlist.h"
#include <QAction>
#include <QToolButton>
#include <algorithm>

namespace {

constexpr double ScreenDistance = 4.0;
// The shorter side of the drawing area spans this many model units.
constexpr double ShorterSideUnits = 6.0;

struct PerspectiveLevelRecord {
    int EyeDistance;
    const char* PanelText;
};
constexpr PerspectiveLevelRecord PerspectiveLevels[] = {
    {6, "Super"}, {8, "Normal"}, {10, "Small"}, {12, "Extra small"}, {1000, "OFF"}};

// One unit of the longer side covers q whole pixels, q being a sixth of the shorter side. An area
// narrower than 6 pixels (or empty) still gets a finite, positive fit: q is at least 1.
void fitToDrawingArea(gxObject& solid, int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width < height) {
        const int q = std::max(width / 6, 1);
        solid.SetFit(ShorterSideUnits, double(height) / q);
    } else {
        const int q = std::max(height / 6, 1);
        solid.SetFit(double(width) / q, ShorterSideUnits);
    }
}

}

void TForm1::LoadSolid(const CatalogueEntry& entry)
{
    if (CurrentSolid) {
        CurrentSolid->Erase();
        SolidList.RemoveLast();
        delete CurrentSolid;
        CurrentSolid = nullptr;
    }
    PBt->setEnabled(true);
    CurrentSolid = new gxObject(entry.VertexTable, entry.VertexCount, entry.FaceList, entry.FaceCount);
    CurrentSolid->SetStatusPanel(StatusBar1->Panels[0]);
    CurrentSolid->SetCanvas(PaintBox1->Canvas(), PaintBox1->width(), PaintBox1->height());
    fitToDrawingArea(*CurrentSolid, PaintBox1->width(), PaintBox1->height());
    CurrentSolid->SetKind(entry.Kind);
    setUpConstruction(entry);
    CurrentSolid->SetCamera(ScreenDistance, double(entry.EyeDistance));
    ApplyPreferences();
    SolidList.Add(CurrentSolid);
    const double scale = entry.Scale;
    SolidList.ScaleAll(scale, scale, scale);
    SolidList.RotateAll(entry.AngleX, entry.AngleY, entry.AngleZ);
    for (int level = 0; level < int(std::size(PerspectiveLevels)); ++level) {
        if (entry.EyeDistance == PerspectiveLevels[level].EyeDistance) {
            SetPerspective(level);
            perspectiveItems()[level]->setChecked(true);
        }
    }
    rememberLoadedPose();
}

void TForm1::SetPerspective(int level)
{
    SolidList.EraseAll();
    if (CurrentSolid)
        CurrentSolid->SetCamera(ScreenDistance, PerspectiveLevels[level].EyeDistance);
    StatusBar1->Panels[1]->setText(PerspectiveLevels[level].PanelText);
    SolidList.RedrawAll();
}

void TForm1::FormResize()
{
    if (!CurrentSolid)
        return;
    const int width = PaintBox1->width(), height = PaintBox1->height();
    CurrentSolid->SetCanvas(PaintBox1->Canvas(), width, height);
    fitToDrawingArea(*CurrentSolid, width, height);
}

void TForm1::PaintBox1Paint()
{
    SolidList.RedrawAll();
}
