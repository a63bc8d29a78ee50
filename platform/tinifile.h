#pragma once
#include <QString>
#include <stdexcept>

// Raised when the settings file cannot be written; the text is "Unable to write to <path>".
class EIniFileException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An INI file read and written key by key, as the classic profile functions do: sections and keys
// are found regardless of case, every read goes to the file, and every write reaches the disk at
// once while keeping every other line of the file as it was.
class TIniFile {
public:
    explicit TIniFile(const QString& fileName);
    const QString& FileName() const { return fileName_; }

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    double ReadFloat(const QString& section, const QString& key, double def) const;
    void WriteFloat(const QString& section, const QString& key, double value);
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    void WriteBool(const QString& section, const QString& key, bool value);

private:
    QString fileName_;
};
