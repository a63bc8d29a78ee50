/*
 * Commands that take the current solid's picture out of the window: export to a PNG, SVG or PDF
 * file, copy to the clipboard, print and print preview. Each entry command returns at once without
 * CurrentSolid. Each uses the drawing area's size and, through screenLook, its smoothing and
 * presentation scale, so the output matches the screen. writeOrWarn turns a write that throws into
 * a warning box.
 */
#include "app/exportdialog.h"
#include "app/form1.h"
#include "app/paintbox.h"
#include "solid/solidlist.h"
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <stdexcept>

QSize TForm1::DrawingAreaSize() const
{
    return PaintBox1->size();
}

// Pictures are smooth or stepped as the drawing area is.
PictureOptions TForm1::screenLook(PictureOptions options) const
{
    // The caller's Smooth and PresentationScale are overridden; its other options are kept.
    options.Smooth = PaintBox1->Canvas()->smooth();
    options.PresentationScale = PaintBox1->Canvas()->presentationScale();
    return options;
}

void TForm1::ExportPictureClick()
{
    if (!CurrentSolid)
        return;
    const QStringList filters{tr("PNG picture (*.png)"), tr("SVG picture (*.svg)"), tr("PDF document (*.pdf)")};
    QString filter = filters[0];
    QString path = QFileDialog::getSaveFileName(this, tr("Export picture"), offeredPath("png"), filters.join(";;"),
                                                &filter);
    if (path.isEmpty())
        return;
    // A path without a known picture extension gets the chosen filter's, so "cube" under the SVG
    // filter becomes "cube.svg". The dereference below relies on that.
    if (!PictureFormatOf(path))
        path += filter.contains("svg") ? ".svg" : filter.contains("pdf") ? ".pdf" : ".png";
    // The folder is remembered even if the export dialog is then cancelled.
    rememberFolder(path);
    ExportDialog dialog(exportOptions_, DrawingAreaSize(), *PictureFormatOf(path), this);
    dialog.allowTrueShape(CurrentSolid->SectionCount >= 3);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Options are kept for the next export only when the dialog is accepted.
    exportOptions_ = dialog.options();
    ExportPictureTo(path, exportOptions_);
}

void TForm1::ExportPictureTo(const QString& path, const PictureOptions& options)
{
    // The lambda captures by reference, which is sound because it runs before this call returns.
    // CurrentSolid must not be null here.
    writeOrWarn(tr("Export picture"), path, [&] { WritePicture(path, *CurrentSolid, DrawingAreaSize(), screenLook(options)); });
}

bool TForm1::writeOrWarn(const QString& caption, const QString& path, const std::function<void()>& write)
{
    try {
        write();
        return true;
    } catch (const std::exception& e) {
        QMessageBox::warning(this, caption, tr("Cannot write %1:\n%2.").arg(QDir::toNativeSeparators(path), e.what()));
        return false;
    }
}

// Both forms, so that a word processor takes the image and a drawing program the vector picture.
void TForm1::CopyPictureClick()
{
    if (!CurrentSolid)
        return;
    // The clipboard takes ownership of this object.
    auto* data = new QMimeData;
    data->setImageData(PngPicture(*CurrentSolid, DrawingAreaSize(), screenLook({})));
    data->setData("image/svg+xml", SvgPicture(*CurrentSolid, DrawingAreaSize(), screenLook({})));
    QApplication::clipboard()->setMimeData(data);
}

// A4 or Letter, portrait or landscape, as the print dialog sets them; the drawing is fitted within
// the margins and centred.
void TForm1::PrintClick()
{
    if (!CurrentSolid)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageMargins(QMarginsF(PageMarginMm, PageMarginMm, PageMarginMm, PageMarginMm), QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, this);
    auto* options = new QWidget;
    options->setWindowTitle(tr("Picture"));
    auto* blackAndWhite = new QCheckBox(tr("&Black and white (the section in light grey)"), options);
    // The box starts from the printer's colour mode.
    blackAndWhite->setChecked(printer.colorMode() == QPrinter::GrayScale);
    dialog.setOptionTabs({options});
    if (dialog.exec() != QDialog::Accepted)
        return;
    PictureOptions look = screenLook({});
    // Only black and white comes from the extra tab; everything else uses the screen look.
    look.BlackAndWhite = blackAndWhite->isChecked();
    PrintTo(printer, look);
}

void TForm1::PrintTo(QPrinter& printer, const PictureOptions& options)
{
    PaintOnPage(*CurrentSolid, printer, DrawingAreaSize(), options);
}

void TForm1::PrintPreviewClick()
{
    if (!CurrentSolid)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageMargins(QMarginsF(PageMarginMm, PageMarginMm, PageMarginMm, PageMarginMm), QPageLayout::Millimeter);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(tr("Print preview"));
    // The preview may ask for its pages again, for example after a page setup change, and each
    // time draws with the screen look alone.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* shown) { PrintTo(*shown, screenLook({})); });
    preview.exec();
}
