#include "app/form1.h"
#include "app/statusbar.h"
#include "app/worksheetdialog.h"
#include "lesson/worksheetpdf.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

void TForm1::WorksheetClick()
{
    const QString offered = QFileInfo(offeredPath("pdf")).dir().filePath(tr("worksheet") + ".pdf");
    WorksheetDialog dialog(offered, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = dialog.path();
    rememberFolder(path);
    // A sheet of many problems takes a moment.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        WriteWorksheet(path, dialog.request(), {ReadDrawingPreferences(), screenLook({}).Smooth});
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        QMessageBox::warning(this, tr("Worksheet"),
                             tr("Cannot write %1:\n%2.").arg(QDir::toNativeSeparators(path), e.what()));
        return;
    }
    QApplication::restoreOverrideCursor();
    StatusBar1->Panels[2]->setText(tr("The worksheet is written to %1.").arg(QDir::toNativeSeparators(path)));
}
