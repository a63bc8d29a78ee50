#include "platform/tinifile.h"

// Placeholder until the settings file lands: reads give the defaults, writes do nothing.
TIniFile::TIniFile(const QString& fileName) : fileName_(fileName) {}
QString TIniFile::ReadString(const QString&, const QString&, const QString& def) const { return def; }
void TIniFile::WriteString(const QString&, const QString&, const QString&) {}
double TIniFile::ReadFloat(const QString&, const QString&, double def) const { return def; }
void TIniFile::WriteFloat(const QString&, const QString&, double) {}
bool TIniFile::ReadBool(const QString&, const QString&, bool def) const { return def; }
void TIniFile::WriteBool(const QString&, const QString&, bool) {}
