#include "app/form1.h"
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// Before any file was chosen, the folder of the open lesson, else the documents folder (when it
// exists), else home. A file dialog given a folder alone would offer the folder's own name as
// the file's.
QString TForm1::offeredPath(const QString& suffix) const
{
    QString folder = lastFolder_;
    if (folder.isEmpty() && !lessonPath_.isEmpty())
        folder = QFileInfo(lessonPath_).absolutePath();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString name = lessonPath_.isEmpty() ? SolidName : QFileInfo(lessonPath_).completeBaseName();
    return QDir(folder).filePath((name.isEmpty() ? QString("figure") : name) + "." + suffix);
}

void TForm1::rememberFolder(const QString& path)
{
    lastFolder_ = QFileInfo(path).absolutePath();
}
