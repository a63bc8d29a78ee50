#pragma once
#include <QByteArray>
#include <QString>
#include <memory>
#include <stdexcept>
#include <vector>

// Raised when the settings file cannot be written. The text is "Unable to write to <path>", then
// the system's reason on a line of its own, then, if the command added one, what the failure means
// for it.
class EIniFileException : public std::runtime_error {
public:
    EIniFileException(const QString& fileName, const QString& cause, const QString& note = {});
    // The same failure, with a line for the user on what became of the command.
    EIniFileException WithNote(const QString& note) const;

    const QString& FileName() const { return fileName_; }
    const QString& Cause() const { return cause_; }

private:
    QString fileName_;
    QString cause_;
    QString note_;
};

// The settings file's bytes as the storage found them.
struct TIniText {
    enum class State { Missing, Unreadable, Read };
    State state = State::Missing;
    QByteArray bytes;
    // The system's reason when the file exists but cannot be read.
    QString cause;
};

// Where the settings file lives. The program keeps it on disk; tests and the fuzzer may keep it
// elsewhere, e.g. in memory.
class TIniStorage {
public:
    virtual ~TIniStorage() = default;
    virtual TIniText Read(const QString& fileName) const = 0;
    // Replaces the whole file at once, or throws EIniFileException and leaves it as it was.
    virtual void Replace(const QString& fileName, const QByteArray& bytes) = 0;
};

// The file system, through ReplaceFileContent (platform/filewrite.h): a replacement is written beside
// the file, synced and renamed over it, so a crash or a full disk never leaves half a file. A
// symbolic link is written through, to its target, and stays a link. Only a regular file of at most
// 1 MB is read: anything else (a device, a pipe) reads as unreadable, so it is never replaced.
std::shared_ptr<TIniStorage> DiskStorage();

// Keys to be written together, collected with the same calls as single writes and stored by
// TIniFile::Write as one replacement of the file.
class TIniChanges {
public:
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteFloat(const QString& section, const QString& key, double value);
    void WriteBool(const QString& section, const QString& key, bool value);

private:
    friend class TIniFile;
    struct Change {
        QString section;
        QString key;
        QByteArray value;
    };
    std::vector<Change> changes_;
};

// An INI file read and written as the classic profile functions do: sections and keys are found
// regardless of case, every read goes to the file, and every write reaches the disk at once while
// keeping every other line of the file as it was.
class TIniFile {
public:
    explicit TIniFile(const QString& fileName, std::shared_ptr<TIniStorage> storage = DiskStorage());
    const QString& FileName() const { return fileName_; }

    // Why the file cannot be read, when it exists and cannot; empty otherwise. Such a file reads as
    // all defaults and is never replaced.
    QString ReadError() const;

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    double ReadFloat(const QString& section, const QString& key, double def) const;
    bool ReadBool(const QString& section, const QString& key, bool def) const;

    // Each single write is one replacement of the file.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteFloat(const QString& section, const QString& key, double value);
    void WriteBool(const QString& section, const QString& key, bool value);
    // All the keys of a command in one replacement: the file is read once, every key set in turn
    // and the result written once, so no failure or crash can leave some keys new and some old.
    void Write(const TIniChanges& changes);

private:
    QString fileName_;
    std::shared_ptr<TIniStorage> storage_;
};
