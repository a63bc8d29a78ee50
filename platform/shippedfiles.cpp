/*
 * Looks first for the installed data path relative to the program's folder, then for a folder of
 * that name beside the program, and returns the first that is a directory as a cleaned absolute
 * path.
 */
#include "platform/shippedfiles.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString ShippedFolder(const QString& name)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {QStringLiteral(VEK_DATA_FROM_BIN "/") + name, name}) {
        const QFileInfo folder(programFolder.filePath(candidate));
        if (folder.isDir())
            return QDir::cleanPath(folder.absoluteFilePath());
    }
    return {};
}
