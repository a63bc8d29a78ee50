// Any bytes at all as the settings file. Reading must never fail, lookups must ignore case, the
// drawing preferences read from it must stay drawable (and take a plain in-range value as it
// stands), and writing one key must leave every other key reading as before.
#include "platform/tinifile.h"
#include "prefs/preferences.h"
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const QString Missing = QStringLiteral("\x01missing");

const QStringList MainKeys = {"vColor", "nvColor", "vStyle", "nvStyle", "vWidth", "nvWidth",
                              "sStyle", "sColor", "pColor", "pWidth", "pRad"};
const QStringList WindowKeys = {"MToolBar", "OToolBar", "StatusBar", "Left", "Top", "Width", "Height"};

struct Key {
    QString section;
    QString name;
};

std::vector<Key> allKeys()
{
    std::vector<Key> keys;
    for (const QString& k : MainKeys)
        keys.push_back({PreferencesSection, k});
    for (const QString& k : WindowKeys)
        keys.push_back({"Window", k});
    keys.push_back({"", ""});
    return keys;
}

void check(bool condition, const char* what, const Key& key)
{
    if (condition)
        return;
    std::fprintf(stderr, "ini_fuzz: %s ([%s] %s)\n", what, qPrintable(key.section), qPrintable(key.name));
    std::abort();
}

bool sameNumber(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// A read falls back to its default exactly when the text is not of the key's type.
void checkReads(const TIniFile& ini, const Key& key)
{
    const QString text = ini.ReadString(key.section, key.name, Missing);
    check(text == ini.ReadString(key.section.toUpper(), key.name.toLower(), Missing),
          "lookup depends on the case of the names", key);

    const double a = ini.ReadFloat(key.section, key.name, 1.0);
    const double b = ini.ReadFloat(key.section, key.name, 2.0);
    check(sameNumber(a, b) || (a == 1.0 && b == 2.0), "ReadFloat mixes its default into a number", key);

    const bool t = ini.ReadBool(key.section, key.name, true);
    const bool f = ini.ReadBool(key.section, key.name, false);
    check(t == f || (t && !f), "ReadBool mixes its default into a number", key);
}

struct Field {
    const char* key;
    int64_t (*get)(const DrawingPreferencesRecord&);
    int64_t min;
    int64_t max;
};

constexpr int64_t ColourMax = 0xFFFFFF;
const Field Fields[] = {
    {"vColor", [](const DrawingPreferencesRecord& p) { return int64_t(p.vColor); }, 0, ColourMax},
    {"nvColor", [](const DrawingPreferencesRecord& p) { return int64_t(p.nvColor); }, 0, ColourMax},
    {"sColor", [](const DrawingPreferencesRecord& p) { return int64_t(p.sColor); }, 0, ColourMax},
    {"pColor", [](const DrawingPreferencesRecord& p) { return int64_t(p.pColor); }, 0, ColourMax},
    {"vStyle", [](const DrawingPreferencesRecord& p) { return int64_t(p.vStyle); }, 0, PenStyleCount - 1},
    {"nvStyle", [](const DrawingPreferencesRecord& p) { return int64_t(p.nvStyle); }, 0, PenStyleCount - 1},
    {"sStyle", [](const DrawingPreferencesRecord& p) { return int64_t(p.sStyle); }, 0, BrushStyleCount - 1},
    {"vWidth", [](const DrawingPreferencesRecord& p) { return int64_t(p.vWidth); }, MinPreferenceSize, MaxPreferenceSize},
    {"nvWidth", [](const DrawingPreferencesRecord& p) { return int64_t(p.nvWidth); }, MinPreferenceSize, MaxPreferenceSize},
    {"pWidth", [](const DrawingPreferencesRecord& p) { return int64_t(p.pWidth); }, MinPreferenceSize, MaxPreferenceSize},
    {"pRad", [](const DrawingPreferencesRecord& p) { return int64_t(p.pRad); }, MinPreferenceSize, MaxPreferenceSize},
};

// Every value drawable whatever the file says; a missing key gives the default and a plain number
// within the key's range is taken as it stands.
void checkPreferences(const TIniFile& ini)
{
    OpenSettingsFile(ini.FileName());
    ApplyPreferences();
    for (const Field& field : Fields) {
        const Key key{PreferencesSection, field.key};
        const int64_t value = field.get(DrawingPreferences);
        check(value >= field.min && value <= field.max, "preference outside its range", key);
        if (ini.ReadString(key.section, key.name, Missing) == Missing)
            check(value == field.get(DefaultDrawingPreferences), "missing key without its default", key);
        const double stored = std::trunc(ini.ReadFloat(key.section, key.name, NAN));
        if (stored >= double(field.min) && stored <= double(field.max))
            check(value == int64_t(stored), "plain value in range not taken", key);
    }
}

void checkWrite(TIniFile& ini, const std::vector<Key>& keys)
{
    const Key written{PreferencesSection, "pRad"};
    QStringList before;
    for (const Key& key : keys)
        before << ini.ReadString(key.section, key.name, Missing);
    try {
        ini.WriteFloat(written.section, written.name, 42);
    } catch (const EIniFileException& e) {
        std::fprintf(stderr, "ini_fuzz: %s\n", e.what());
        std::abort();
    }
    check(ini.ReadFloat(written.section, written.name, -1) == 42, "written key does not read back", written);
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].section != written.section || keys[i].name != written.name)
            check(ini.ReadString(keys[i].section, keys[i].name, Missing) == before[int(i)],
                  "a write changed another key", keys[i]);
    }
}

const QString& settingsPath()
{
    static QTemporaryDir folder;
    static const QString path = folder.filePath("fuzz.ini");
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QFile file(settingsPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size)) {
        std::fprintf(stderr, "ini_fuzz: cannot write %s\n", qPrintable(settingsPath()));
        std::abort();
    }
    file.close();

    static const std::vector<Key> keys = allKeys();
    TIniFile ini(settingsPath());
    for (const Key& key : keys)
        checkReads(ini, key);
    checkPreferences(ini);
    checkWrite(ini, keys);
    return 0;
}
