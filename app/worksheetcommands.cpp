#include "app/form1.h"
#include "app/statusbar.h"
#include "app/worksheetdialog.h"
#include "worksheet/worksheetpdf.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

void TForm1::WorksheetClick()
{
    const QString offered = QFileInfo(offeredPath("pdf")).dir().filePath(tr("worksheet") + ".pdf");
    WorksheetDialog dialog(offered, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Said by its whole path: a name typed without a folder lands in the working folder, which a
    // teacher would not think to look in.
    const QString path = QFileInfo(dialog.path()).absoluteFilePath();
    rememberFolder(path);
    const bool written = writeOrWarn(tr("Worksheet"), path, [&] {
        // A sheet of many problems takes a moment.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto idle = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        WriteWorksheet(path, dialog.request(), {ReadDrawingPreferences(), screenLook({}).Smooth});
    });
    if (written)
        StatusBar1->Panels[2]->setText(tr("The worksheet is written to %1.").arg(QDir::toNativeSeparators(path)));
}
