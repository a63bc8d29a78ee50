// Any bytes at all as the settings file. Reading must never fail, lookups must ignore case, the
// drawing preferences read from it must stay drawable (and take a plain in-range value as it
// stands), and writing a command's keys must leave every other key reading as before. The file
// lives in memory: the disk would only slow each input down.
#include "platform/tinifile.h"
#include "prefs/preferences.h"
#include <QStringList>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

class Memory : public TIniStorage {
public:
    TIniText Read(const QString&) const override { return {TIniText::State::Read, bytes, {}}; }
    void Replace(const QString&, const QByteArray& text) override { bytes = text; }

    QByteArray bytes;
};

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
void checkPreferences(const TIniFile& ini, const std::shared_ptr<Memory>& memory)
{
    SettingsFile = std::make_unique<TIniFile>(ini.FileName(), memory);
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

// One key of the file's own section, one of the other and one of a section it may not have yet.
void checkWrite(TIniFile& ini, const std::vector<Key>& keys)
{
    const std::pair<Key, QString> written[] = {
        {{PreferencesSection, "pRad"}, "42"}, {{"Window", "Left"}, "-7"}, {{"Extra", "x"}, "1"}};
    const auto isWritten = [&](const Key& key) {
        for (const auto& [k, value] : written)
            if (k.section == key.section && k.name == key.name)
                return true;
        return false;
    };
    QStringList before;
    for (const Key& key : keys)
        before << ini.ReadString(key.section, key.name, Missing);
    TIniChanges changes;
    for (const auto& [key, value] : written)
        changes.WriteString(key.section, key.name, value);
    ini.Write(changes);
    for (const auto& [key, value] : written)
        check(ini.ReadString(key.section, key.name, Missing) == value, "written key does not read back", key);
    for (size_t i = 0; i < keys.size(); ++i)
        if (!isWritten(keys[i]))
            check(ini.ReadString(keys[i].section, keys[i].name, Missing) == before[int(i)],
                  "a write changed another key", keys[i]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<Key> keys = allKeys();
    auto memory = std::make_shared<Memory>();
    memory->bytes = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    TIniFile ini("fuzz.ini", memory);
    for (const Key& key : keys)
        checkReads(ini, key);
    checkPreferences(ini, memory);
    checkWrite(ini, keys);
    return 0;
}
