#include "platform/filewrite.h"
#include "platform/systemcalls.h"
#include "platform/tinifile.h"
#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// 1 MB: far more than any settings file the program writes; a larger one is not ours.
constexpr qsizetype MaxSettingsFileSize = 1024 * 1024;

class Disk : public TIniStorage {
public:
    TIniText Read(const QString& fileName) const override
    {
        // Non-blocking, so that a named pipe given as the settings file cannot hang the program.
        const Descriptor fd(::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (fd.get() < 0) {
            if (errno == ENOENT || errno == ENOTDIR)
                return {};
            return unreadable(SystemReason(errno));
        }
        struct stat info {};
        if (::fstat(fd.get(), &info) != 0)
            return unreadable(SystemReason(errno));
        if (S_ISDIR(info.st_mode))
            return unreadable(SystemReason(EISDIR));
        // A device or a pipe may never end (/dev/zero), and whatever it gives is gone once read.
        if (!S_ISREG(info.st_mode))
            return unreadable(QCoreApplication::translate("TIniFile", "it is not a regular file (a pipe, a device or a socket)"));
        TIniText text{TIniText::State::Read, {}, {}};
        if (const int error = ReadAtMost(fd.get(), MaxSettingsFileSize, text.bytes))
            return unreadable(SystemReason(error));
        if (text.bytes.size() > MaxSettingsFileSize)
            return unreadable(QCoreApplication::translate("TIniFile", "it is larger than 1 MB, far more than any settings file"));
        return text;
    }

    void Replace(const QString& fileName, const QByteArray& bytes) override
    {
        try {
            ReplaceFileContent(fileName, bytes);
        } catch (const FileWriteError& e) {
            throw EIniFileException(fileName, e.Reason());
        }
    }

private:
    static TIniText unreadable(const QString& cause) { return {TIniText::State::Unreadable, {}, cause}; }
};

} // namespace

std::shared_ptr<TIniStorage> DiskStorage()
{
    static const auto disk = std::make_shared<Disk>();
    return disk;
}
