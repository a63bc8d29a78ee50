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
#include <QPrinter>
#include <QStandardPaths>
#include <stdexcept>

QSize TForm1::DrawingAreaSize() const
{
    return PaintBox1->size();
}

// Pictures are smooth or stepped as the drawing area is.
PictureOptions TForm1::screenLook(PictureOptions options) const
{
    options.Smooth = PaintBox1->Canvas()->smooth();
    return options;
}

void TForm1::ExportPictureClick()
{
    if (!CurrentSolid)
        return;
    QString filter = "PNG picture (*.png)";
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QString path = QFileDialog::getSaveFileName(this, "Export picture", folder,
                                                "PNG picture (*.png);;SVG picture (*.svg);;PDF document (*.pdf)",
                                                &filter);
    if (path.isEmpty())
        return;
    if (!PictureFormatOf(path))
        path += filter.contains("svg") ? ".svg" : filter.contains("pdf") ? ".pdf" : ".png";
    if (PictureFormatOf(path) == PictureFormat::Png) {
        ExportDialog dialog(pngOptions_, DrawingAreaSize(), this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        pngOptions_ = dialog.options();
    }
    ExportPictureTo(path, pngOptions_);
}

void TForm1::ExportPictureTo(const QString& path, const PictureOptions& options)
{
    try {
        WritePicture(path, *CurrentSolid, DrawingAreaSize(), screenLook(options));
    } catch (const std::runtime_error& e) {
        QMessageBox::warning(this, "Export picture",
                             QString("Cannot write %1:\n%2.").arg(QDir::toNativeSeparators(path), e.what()));
    }
}

// Both forms, so that a word processor takes the image and a drawing program the vector picture.
void TForm1::CopyPictureClick()
{
    if (!CurrentSolid)
        return;
    auto* data = new QMimeData;
    data->setImageData(PngPicture(*CurrentSolid, DrawingAreaSize(), screenLook({})));
    data->setData("image/svg+xml", SvgPicture(*CurrentSolid, DrawingAreaSize(), screenLook({})));
    QApplication::clipboard()->setMimeData(data);
}

void TForm1::PrintClick()
{
    if (!CurrentSolid)
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    auto* options = new QWidget;
    options->setWindowTitle("Picture");
    auto* blackAndWhite = new QCheckBox("&Black and white (the section in light grey)", options);
    blackAndWhite->setChecked(printer.colorMode() == QPrinter::GrayScale);
    dialog.setOptionTabs({options});
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QRectF page(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    PictureOptions look = screenLook({});
    look.BlackAndWhite = blackAndWhite->isChecked();
    PaintFitted(*CurrentSolid, printer, page, DrawingAreaSize(), look);
}
