#include "platform/tinifile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Plain system calls rather than QFile and QSaveFile: the user is told the system's own reason
// when a write fails ("Permission denied", "Is a directory"), and a link to a file that does not
// exist yet is written through, which QSaveFile does not do.
namespace {

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, reporting the error a late write may only show here.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Where the bytes of path finally live: symbolic links are followed, also to a target that does
// not exist yet. Returns an error number for a chain of links that never ends.
int finalTarget(QString& path)
{
    // As many links as the system itself follows before it gives up.
    constexpr int MaxLinks = 40;
    for (int hops = 0; hops < MaxLinks; ++hops) {
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(QFile::encodeName(path).constData(), target.data(), target.size());
        if (length < 0)
            return 0;  // not a link (or not there): this is the file itself
        target.truncate(length);
        path = QDir(QFileInfo(path).path()).filePath(QFile::decodeName(target));
    }
    return ELOOP;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = EIO;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

class Disk : public TIniStorage {
public:
    TIniText Read(const QString& fileName) const override
    {
        // Non-blocking, so that a named pipe given as the settings file cannot hang the program.
        const Descriptor fd(::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (fd.get() < 0) {
            if (errno == ENOENT || errno == ENOTDIR)
                return {};
            return unreadable(errno);
        }
        struct stat info {};
        if (::fstat(fd.get(), &info) != 0)
            return unreadable(errno);
        if (S_ISDIR(info.st_mode))
            return unreadable(EISDIR);
        TIniText text{TIniText::State::Read, {}, {}};
        if (S_ISREG(info.st_mode))
            text.bytes.reserve(info.st_size);
        char chunk[65536];
        for (;;) {
            const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return errno == EAGAIN ? text : unreadable(errno);
            if (n == 0)
                return text;
            text.bytes.append(chunk, n);
        }
    }

    void Replace(const QString& fileName, const QByteArray& bytes) override
    {
        const auto fail = [&](int error) { return EIniFileException(fileName, reason(error)); };
        QString target = fileName;
        if (const int error = finalTarget(target))
            throw fail(error);
        const QByteArray nativeTarget = QFile::encodeName(target);
        struct stat old {};
        const bool exists = ::stat(nativeTarget.constData(), &old) == 0;
        if (exists && S_ISDIR(old.st_mode))
            throw fail(EISDIR);
        // A file made read-only is one its owner wants kept as it is, though its folder would let
        // us replace it.
        if (exists && ::access(nativeTarget.constData(), W_OK) != 0)
            throw fail(errno);

        const QByteArray temp = QFile::encodeName(QFileInfo(target).path() + "/." + QFileInfo(target).fileName() +
                                                  "." + QString::number(QRandomGenerator::global()->generate(), 36));
        Descriptor fd(::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.get() < 0)
            throw fail(errno);
        const auto discard = [&](int error) {
            ::unlink(temp.constData());
            return fail(error);
        };
        if (exists)
            ::fchmod(fd.get(), old.st_mode & 07777);
        if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0 || !fd.close())
            throw discard(errno);
        if (::rename(temp.constData(), nativeTarget.constData()) != 0)
            throw discard(errno);
        syncFolder(QFileInfo(target).path());
    }

private:
    static TIniText unreadable(int error) { return {TIniText::State::Unreadable, {}, reason(error)}; }

    // The rename itself reaches the disk only with its folder.
    static void syncFolder(const QString& folder)
    {
        const Descriptor fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (fd.get() >= 0)
            ::fsync(fd.get());
    }
};

} // namespace

std::shared_ptr<TIniStorage> DiskStorage()
{
    static const auto disk = std::make_shared<Disk>();
    return disk;
}
