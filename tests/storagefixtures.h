#pragma once
#include "platform/tinifile.h"
#include <QDir>
#include <QFile>
#include <functional>
#include <fcntl.h>
#include <algorithm>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

// The disk, except that every replacement of the file after the first is refused: a command that
// stores its keys one at a time fails half-way, one that stores them together succeeds.
class FirstWriteOnly : public TIniStorage {
public:
    TIniText Read(const QString& fileName) const override { return DiskStorage()->Read(fileName); }
    void Replace(const QString& fileName, const QByteArray& bytes) override
    {
        if (++writes > 1)
            throw EIniFileException(fileName, "a second write");
        DiskStorage()->Replace(fileName, bytes);
    }

    int writes = 0;
};

// A regular file holding bytes; false where it could not be written.
inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Private stand-ins for the system's memory devices, made by mknod in a test's own folder, so that
// no test ever writes to, or could replace, a node of /dev.
enum class MemoryDevice { Null = 3, Zero = 5, Full = 7 };  // their minor numbers

inline bool MakeDevice(const QString& path, MemoryDevice device)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, unsigned(device))) == 0;
}

inline bool MakeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A socket's node, as a server that ended leaves it.
inline bool MakeSocket(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

// What a test's table makes at a path, before the program meets it there; false where it could not.
using MakeNode = std::function<bool(const QString&)>;

inline MakeNode DeviceNode(MemoryDevice device)
{
    return [device](const QString& path) { return MakeDevice(path, device); };
}

inline MakeNode FileNode(const QByteArray& bytes)
{
    return [bytes](const QString& path) { return WriteBytes(path, bytes); };
}

inline bool MakeFolder(const QString& path)
{
    return QDir().mkpath(path);
}

// The far end of a named pipe, on a thread of its own: reads until every writer has closed it.
class PipeReader {
public:
    explicit PipeReader(const QString& path) : path_(QFile::encodeName(path)), thread_([this] { read(); }) {}
    ~PipeReader() { bytes(); }
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;

    // What came through. A writer that never came is stood in for by an empty one, so that this
    // returns whatever the program under test did.
    QByteArray bytes()
    {
        if (thread_.joinable()) {
            const int standIn = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (standIn >= 0)
                ::close(standIn);
            thread_.join();
        }
        return bytes_;
    }

private:
    void read()
    {
        const int fd = ::open(path_.constData(), O_RDONLY | O_CLOEXEC);
        char chunk[4096];
        for (ssize_t n; fd >= 0 && (n = ::read(fd, chunk, sizeof chunk)) > 0;)
            bytes_.append(chunk, n);
        if (fd >= 0)
            ::close(fd);
    }

    QByteArray path_;
    QByteArray bytes_;
    std::thread thread_;
};
