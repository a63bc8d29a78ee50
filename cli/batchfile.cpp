/*
 * Reads a batch file, or standard input for "-", in one read capped at MaxBatchFileSize, and
 * splits it into UTF-8 lines. Both a file that is too large and an over-long line raise
 * ArgumentError naming the path, so a bad batch is refused before any figure is written.
 */
#include "cli/batchfile.h"
#include "cli/arguments.h"
#include "platform/systemcalls.h"
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace cli {

namespace {

QByteArray readAll(const QString& path)
{
    const auto refuse = [&](const QString& why) {
        return ArgumentError(CommandLine::tr("cannot read the batch file %1: %2").arg(path, why));
    };
    const bool standardInput = path == "-";
    // For "-" nothing is opened and standard input is read instead.
    const Descriptor opened(standardInput ? -1 : ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
    if (!standardInput && opened.get() < 0)
        throw refuse(SystemReason(errno));
    QByteArray bytes;
    // A nonzero result is the reading error's number, turned into words by SystemReason.
    if (const int error = ReadAtMost(standardInput ? STDIN_FILENO : opened.get(), MaxBatchFileSize, bytes))
        throw refuse(SystemReason(error));
    if (bytes.size() > MaxBatchFileSize)
        throw refuse(CommandLine::tr("it is larger than 1 MB, far more than any batch of figures"));
    return bytes;
}

}

QStringList ReadBatchLines(const QString& path)
{
    const QList<QByteArray> lines = readAll(path).split('\n');
    QStringList texts;
    for (const QByteArray& line : lines) {
        // texts holds every earlier line, so texts.size() + 1 is this line's number counted from
        // 1.
        if (line.size() > MaxBatchLineLength)
            throw ArgumentError(CommandLine::tr("%1 line %2: it is longer than 64 KB, far more than one figure's "
                                                "arguments").arg(path).arg(texts.size() + 1));
        texts << QString::fromUtf8(line);
    }
    return texts;
}

}
