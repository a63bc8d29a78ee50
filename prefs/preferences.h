#pragma once
#include "platform/tcolor.h"
#include "platform/tinifile.h"
#include <cstdint>
#include <memory>

// The settings file: created once at start-up, before any window.
extern std::unique_ptr<TIniFile> SettingsFile;

// VekForge.ini in the user's configuration folder.
QString DefaultSettingsPath();
// Opens SettingsFile on path (the --settings option, or DefaultSettingsPath()).
void OpenSettingsFile(const QString& path);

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
};
extern DrawingPreferencesRecord DrawingPreferences;

// Re-reads DrawingPreferences from the settings file and gives them to CurrentSolid, if any.
void ApplyPreferences();
