#pragma once
#include <QStringList>

namespace cli {

// 1 MB of figures, and lines of 64 KB: far more than any batch a person writes.
constexpr qsizetype MaxBatchFileSize = 1024 * 1024;
constexpr qsizetype MaxBatchLineLength = 64 * 1024;

// The lines of the batch file at path, "-" for standard input, read to their end: a pipe is read
// as a file is, and a named pipe with no writer is waited for. Throws ArgumentError with the
// reason for a file that cannot be read, is larger than MaxBatchFileSize or holds a longer line.
QStringList ReadBatchLines(const QString& path);

}
