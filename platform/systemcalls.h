#pragma once
#include <QByteArray>
#include <QString>

// Plain system calls rather than QFile: the user is told the system's own reason when a read or a
// write fails ("Permission denied", "No space left on device").

// The system's words for an error number.
QString SystemReason(int error);

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, reporting the error a late write may only show here.
    bool close();

private:
    int fd_;
};

// Reads fd to its end, but never more than limit + 1 bytes, so that a source without end (a
// device, a pipe that is never closed) cannot fill the memory: more than limit bytes in bytes means
// the source is larger than allowed. Returns 0, or the error number of a failed read.
int ReadAtMost(int fd, qsizetype limit, QByteArray& bytes);

// Writes all the bytes, as often as the system takes only part of them. False with errno set.
bool WriteAll(int fd, const QByteArray& bytes);
