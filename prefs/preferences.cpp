#include "prefs/preferences.h"
#include "solid/solidlist.h"
#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <limits>

std::unique_ptr<TIniFile> SettingsFile;
DrawingPreferencesRecord DrawingPreferences;

QString DefaultSettingsPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // A fresh account may not have its configuration folder yet; without it the first write of
    // the settings would fail.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return "VekForge.ini";
    return folder + "/VekForge.ini";
}

void OpenSettingsFile(const QString& path)
{
    SettingsFile = std::make_unique<TIniFile>(path);
}

int32_t ReadWholeNumber(const QString& section, const QString& key, int32_t def)
{
    if (!SettingsFile)
        return def;
    const double value = std::trunc(SettingsFile->ReadFloat(section, key, def));
    const bool fits = std::isfinite(value) && value >= std::numeric_limits<int32_t>::min() &&
                      value <= std::numeric_limits<int32_t>::max();
    return fits ? int32_t(value) : def;
}

// Values from a hand-edited file are made safe to draw with:
// - a value that is not finite or whose whole part lies outside the 32-bit range counts as not a
//   number: the key's default;
// - colours keep their low 24 bits (red, green, blue), so that what is drawn is what the dialog
//   shows and stores;
// - styles keep their low 8 bits, and an ordinal outside its list is replaced by the key's default;
// - widths and the radius are clamped to the range of the dialog's spin edits.
namespace {

int32_t readInteger(const char* key, int32_t def)
{
    return ReadWholeNumber(PreferencesSection, key, def);
}

TColor readColor(const char* key, TColor def)
{
    return readInteger(key, def) & 0xFFFFFF;
}

uint8_t readStyle(const char* key, uint8_t def, uint8_t count)
{
    const auto style = uint8_t(readInteger(key, def));
    return style < count ? style : def;
}

int32_t readSize(const char* key, int32_t def)
{
    return std::clamp(readInteger(key, def), MinPreferenceSize, MaxPreferenceSize);
}

} // namespace

DrawingPreferencesRecord ReadDrawingPreferences()
{
    const DrawingPreferencesRecord& d = DefaultDrawingPreferences;
    DrawingPreferencesRecord p;
    p.vColor = readColor("vColor", d.vColor);
    p.nvColor = readColor("nvColor", d.nvColor);
    p.vStyle = readStyle("vStyle", d.vStyle, PenStyleCount);
    p.nvStyle = readStyle("nvStyle", d.nvStyle, PenStyleCount);
    p.vWidth = readSize("vWidth", d.vWidth);
    p.nvWidth = readSize("nvWidth", d.nvWidth);
    p.sStyle = readStyle("sStyle", d.sStyle, BrushStyleCount);
    p.sColor = readColor("sColor", d.sColor);
    p.pColor = readColor("pColor", d.pColor);
    p.pWidth = readSize("pWidth", d.pWidth);
    p.pRad = readSize("pRad", d.pRad);
    return p;
}

int32_t ReadSectionOpacity()
{
    return std::clamp(ReadWholeNumber("Display", "SectionOpacity", DefaultSectionOpacity), 0, 100);
}

void ApplyPreferences()
{
    DrawingPreferences = ReadDrawingPreferences();
    if (CurrentSolid)
        GiveDrawingPreferences(*CurrentSolid, DrawingPreferences);
}

void GiveDrawingPreferences(gxObject& solid, const DrawingPreferencesRecord& p)
{
    solid.SetVisiblePen(TPenStyle(p.vStyle), p.vColor, p.vWidth);
    solid.SetHiddenPen(TPenStyle(p.nvStyle), p.nvColor, p.nvWidth);
    solid.SetSectionBrush(TBrushStyle(p.sStyle), p.sColor);
    solid.SetSectionOpacity(ReadSectionOpacity());
    solid.SetPointStyle(p.pColor, p.pWidth, p.pRad);
}

void StoreDrawingPreferences(TIniFile& file, const DrawingPreferencesRecord& p)
{
    TIniChanges changes;
    const auto write = [&changes](const char* key, double value) {
        changes.WriteFloat(PreferencesSection, key, value);
    };
    write("vColor", p.vColor);
    write("nvColor", p.nvColor);
    write("vWidth", p.vWidth);
    write("nvWidth", p.nvWidth);
    write("vStyle", p.vStyle);
    write("nvStyle", p.nvStyle);
    write("sColor", p.sColor);
    write("pColor", p.pColor);
    write("sStyle", p.sStyle);
    write("pWidth", p.pWidth);
    write("pRad", p.pRad);
    file.Write(changes);
}
