/*
 * Thin wrappers over read, write and close that retry a call a signal interrupted and report
 * failures as error numbers that SystemReason can put into words.
 */
#include "platform/systemcalls.h"
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

Descriptor::~Descriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool Descriptor::close()
{
    const int fd = fd_;
    // fd_ is cleared before the close, so the destructor never closes the number again, even when
    // this close fails.
    fd_ = -1;
    return ::close(fd) == 0;
}

int ReadAtMost(int fd, qsizetype limit, QByteArray& bytes)
{
    char chunk[65536];
    while (bytes.size() <= limit) {
        // Each read asks for no more than limit + 1 minus what is already held, so the total stops
        // at limit + 1: with limit 10 and 8 bytes held, at most 3 more are read.
        const ssize_t n = ::read(fd, chunk, size_t(std::min<qsizetype>(sizeof chunk, limit + 1 - bytes.size())));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            break;
        bytes.append(chunk, n);
    }
    return 0;
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        // A write that takes nothing sets no errno, so EIO is set for the caller to report.
        if (n == 0)
            errno = EIO;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}
