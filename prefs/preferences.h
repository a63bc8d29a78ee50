#pragma once
#include "platform/tcolor.h"
#include "platform/tinifile.h"
#include <cstdint>
#include <memory>

class gxObject;

// The settings file: created once at start-up, before any window.
extern std::unique_ptr<TIniFile> SettingsFile;

// VekForge.ini in the user's configuration folder.
QString DefaultSettingsPath();
// Opens SettingsFile on path (the --settings option, or DefaultSettingsPath()).
void OpenSettingsFile(const QString& path);

// Where the language chosen in View > Language is kept: a code ("de", "ru"), empty or missing for
// the system's language.
inline constexpr char LanguageSection[] = "Display";
inline constexpr char LanguageKey[] = "Language";

// The look of the shown solid, as last read from section "Main".
struct DrawingPreferencesRecord {
    TColor vColor = 0;
    TColor nvColor = 0;
    TColor pColor = 0;
    TColor sColor = 0;
    uint8_t vStyle = 0;
    uint8_t nvStyle = 0;
    int32_t vWidth = 0;
    int32_t nvWidth = 0;
    int32_t pWidth = 0;
    int32_t pRad = 0;
    uint8_t sStyle = 0;

    bool operator==(const DrawingPreferencesRecord&) const = default;
};
extern DrawingPreferencesRecord DrawingPreferences;

// What a missing key means: black solid visible edges 2 wide, grey dotted hidden edges 1 wide, a
// light-blue section filled (translucent, see SectionOpacity), red point markers of radius 3. A
// first section must show at once; a stored sStyle keeps its meaning, so a clear brush chosen in
// the dialog stays clear.
constexpr DrawingPreferencesRecord DefaultDrawingPreferences{
    0, 8421504, 255, 16744576, psSolid, psDot, 2, 1, 1, 3, bsSolid};

constexpr const char* PreferencesSection = "Main";
constexpr uint8_t PenStyleCount = 7;
constexpr uint8_t BrushStyleCount = 8;
// Pen widths and the marker radius stay within what the preferences dialog can set.
constexpr int32_t MinPreferenceSize = 1;
constexpr int32_t MaxPreferenceSize = 100;

// A whole number from the settings file, truncated toward zero. A value that is missing, not a
// number, not finite or beyond the 32-bit range gives def, so a hand-edited file can never hand the
// program a number it cannot hold.
int32_t ReadWholeNumber(const QString& section, const QString& key, int32_t def);

// How opaque a solid section fill is, in percent (settings section "Display", key
// "SectionOpacity", 0 to 100): translucent by default, so that hidden edges, points and labels
// behind the section stay in sight.
constexpr int32_t DefaultSectionOpacity = 40;
int32_t ReadSectionOpacity();

// Re-reads DrawingPreferences from the settings file and gives them to CurrentSolid, if any.
void ApplyPreferences();

// Hands the pens, section brush (with the settings file's section opacity) and marker style to a
// solid (any solid, not only the shown one).
void GiveDrawingPreferences(gxObject& solid, const DrawingPreferencesRecord& preferences);

// The drawing preferences of the settings file, made safe as ApplyPreferences makes them.
DrawingPreferencesRecord ReadDrawingPreferences();

// Writes all eleven keys of section "Main" in one replacement of the file.
void StoreDrawingPreferences(TIniFile& file, const DrawingPreferencesRecord& preferences);
