#include "prefs/preferences.h"
#include "solid/solidlist.h"

// Placeholder until the settings land: the documented defaults.
std::unique_ptr<TIniFile> SettingsFile;
DrawingPreferencesRecord DrawingPreferences;
QString DefaultSettingsPath() { return "VekForge.ini"; }
void OpenSettingsFile(const QString& path) { SettingsFile = std::make_unique<TIniFile>(path); }
void ApplyPreferences()
{
    DrawingPreferences = {0, 8421504, 255, 16744576, 0, 2, 2, 1, 1, 3, 1};
    if (!CurrentSolid)
        return;
    const auto& p = DrawingPreferences;
    CurrentSolid->SetVisiblePen(TPenStyle(p.vStyle), p.vColor, p.vWidth);
    CurrentSolid->SetHiddenPen(TPenStyle(p.nvStyle), p.nvColor, p.nvWidth);
    CurrentSolid->SetSectionBrush(TBrushStyle(p.sStyle), p.sColor);
    CurrentSolid->SetPointStyle(p.pColor, p.pWidth, p.pRad);
}
