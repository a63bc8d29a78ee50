#pragma once
#include <QByteArray>
#include <QString>
#include <stdexcept>

// A file that could not be written, with the reason in the system's words or ours.
class FileWriteError : public std::runtime_error {
public:
    explicit FileWriteError(const QString& reason) : std::runtime_error(reason.toStdString()), reason_(reason) {}
    const QString& Reason() const { return reason_; }

private:
    QString reason_;
};

// Makes bytes the whole content of path, or throws FileWriteError.
// - A regular file, or none yet, is replaced at once: the bytes go to a hidden temporary file
//   beside it (".NAME.XXXXXX"), are synced and renamed over it, so a crash or a full disk never
//   leaves half a file. The temporary files that writers of the same name left behind when they
//   were killed are removed first.
// - Any other file (a device, a named pipe) is written in place, as a shell's "> path" would: a
//   named pipe waits for its reader.
// - A directory or a socket is refused.
// A symbolic link is written through, to its target, and stays a link.
void ReplaceFileContent(const QString& path, const QByteArray& bytes);
