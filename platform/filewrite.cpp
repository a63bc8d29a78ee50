#include "platform/filewrite.h"
#include "platform/systemcalls.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(int error)
{
    throw FileWriteError(SystemReason(error));
}

// Where the bytes of path finally live: symbolic links are followed, also to a target that does
// not exist yet (QSaveFile would replace the link by a file).
QString finalTarget(QString path)
{
    // As many links as the system itself follows before it gives up.
    constexpr int MaxLinks = 40;
    for (int hops = 0; hops < MaxLinks; ++hops) {
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(QFile::encodeName(path).constData(), target.data(), target.size());
        if (length < 0)
            return path;  // not a link (or not there): this is the file itself
        target.truncate(length);
        path = QDir(QFileInfo(path).path()).filePath(QFile::decodeName(target));
    }
    fail(ELOOP);
}

// The temporary files of a target: ".NAME." and this many letters or digits.
constexpr int TempLetters = 6;

bool isTempOf(const char* name, const QByteArray& prefix)
{
    const QByteArray entry(name);
    if (!entry.startsWith(prefix) || entry.size() != prefix.size() + TempLetters)
        return false;
    return std::all_of(entry.begin() + prefix.size(), entry.end(), [](char c) { return std::isalnum(uchar(c)); });
}

// A writer holds a lock on its temporary file until the file has its final name, so one whose
// lock can be taken was left by a writer that was killed.
void removeStaleTemps(const QString& folder, const QByteArray& prefix)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTempOf(entry->d_name, prefix))
            continue;
        const Descriptor fd(::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat info {};
        if (fd.get() >= 0 && ::fstat(fd.get(), &info) == 0 && S_ISREG(info.st_mode) &&
            ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

QByteArray randomLetters()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray text(TempLetters, Qt::Uninitialized);
    for (char& c : text)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return text;
}

// A new temporary file, opened for writing and locked. A remover of stale files may take a file
// between its creation and its lock; such a file is no longer under its name, and another is made.
int lockedTemp(const QByteArray& stem, QByteArray& path)
{
    for (;;) {
        path = stem + randomLetters();
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            fail(errno);
        struct stat opened {}, named {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 &&
            opened.st_ino == named.st_ino && opened.st_dev == named.st_dev)
            return fd;
        ::close(fd);
    }
}

void replaceRegular(const QString& target, const struct stat* old, const QByteArray& bytes)
{
    // A file made read-only is one its owner wants kept as it is, though its folder would let us
    // replace it.
    if (old && ::access(QFile::encodeName(target).constData(), W_OK) != 0)
        fail(errno);
    const QString folder = QFileInfo(target).path();
    const QByteArray prefix = QFile::encodeName("." + QFileInfo(target).fileName() + ".");
    removeStaleTemps(folder, prefix);
    QByteArray temp;
    const Descriptor lock(lockedTemp(QFile::encodeName(folder + "/") + prefix, temp));
    // Written and closed through a second descriptor, so that a late error shows at its close
    // while the lock stays until the rename.
    Descriptor fd(::dup(lock.get()));
    const auto discard = [&](int error) {
        ::unlink(temp.constData());
        fail(error);
    };
    if (fd.get() < 0)
        discard(errno);
    if (old)
        ::fchmod(fd.get(), old->st_mode & 07777);
    if (!WriteAll(fd.get(), bytes) || ::fsync(fd.get()) != 0 || !fd.close())
        discard(errno);
    if (::rename(temp.constData(), QFile::encodeName(target).constData()) != 0)
        discard(errno);
    // The rename itself reaches the disk only with its folder.
    const Descriptor folderFd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.get() >= 0)
        ::fsync(folderFd.get());
}

// A device or a named pipe takes the bytes as they come; it cannot be replaced, only written.
// Returns false where a regular file took the node's place before it was opened.
bool writeInPlace(const QString& path, const QByteArray& bytes)
{
    Descriptor fd(::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0)
        fail(errno);
    if (S_ISREG(info.st_mode))
        return false;
    if (!WriteAll(fd.get(), bytes) || !fd.close())
        fail(errno);
    return true;
}

} // namespace

void ReplaceFileContent(const QString& path, const QByteArray& bytes)
{
    struct stat old {};
    // The system follows every link here, also those of /proc/self/fd (as /dev/stdout is), whose
    // text names no file.
    if (::stat(QFile::encodeName(path).constData(), &old) != 0) {
        replaceRegular(finalTarget(path), nullptr, bytes);
        return;
    }
    if (S_ISDIR(old.st_mode))
        fail(EISDIR);
    if (S_ISSOCK(old.st_mode))
        throw FileWriteError(QCoreApplication::translate("FileWrite", "it is a socket, not a file"));
    if (S_ISREG(old.st_mode) || !writeInPlace(path, bytes))
        replaceRegular(finalTarget(path), &old, bytes);
}
