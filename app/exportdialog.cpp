/*
 * Builds a form from starting PictureOptions and a picture format: the whole-area and true-shape
 * checks always, a scale list and a background choice only for PNG, and a page choice only for
 * PDF. The widgets of choices a format lacks stay null, and options() tests for them, writing back
 * onto the starting options only what the form shows. allowTrueShape can disable the true-shape
 * check, and options() then reports it off even if it was ticked.
 */
#include "app/exportdialog.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Two choices, one above the other; the second is checked when second is set.
QVBoxLayout* choiceOf(QRadioButton* first, QRadioButton* second, bool secondChecked)
{
    (secondChecked ? second : first)->setChecked(true);
    auto* layout = new QVBoxLayout;
    layout->addWidget(first);
    layout->addWidget(second);
    return layout;
}

}

ExportDialog::ExportDialog(const PictureOptions& options, QSize area, PictureFormat format, QWidget* parent)
    : QDialog(parent), options_(options)
{
    setObjectName("ExportDialog");
    setWindowTitle("Export picture");
    auto* form = new QFormLayout;
    wholeArea_ = new QCheckBox("&Whole drawing area (else the drawing and a small margin)");
    wholeArea_->setObjectName("WholeAreaCheck");
    wholeArea_->setChecked(options.WholeArea);
    form->addRow(wholeArea_);
    trueShape_ = new QCheckBox(tr("The section in its t&rue shape (else the solid)"));
    trueShape_->setObjectName("TrueShapeCheck");
    trueShape_->setChecked(options.TrueShape);
    form->addRow(trueShape_);
    if (format == PictureFormat::Png) {
        scale_ = new QComboBox;
        scale_->setObjectName("ScaleCombo");
        // Item k-1 stands for scale k; for a 600 by 400 area the third item reads 3× (at most 1800
        // × 1200 pixels).
        for (int k = 1; k <= MaxPictureScale; ++k)
            scale_->addItem(QString("%1\u00d7 (at most %2 \u00d7 %3 pixels)").arg(k).arg(area.width() * k).arg(area.height() * k));
        // A stored scale outside 1 to MaxPictureScale is clamped, so a Scale of 0 selects the
        // first item, index 0.
        scale_->setCurrentIndex(std::clamp(options.Scale, 1, MaxPictureScale) - 1);
        transparent_ = new QRadioButton("&Transparent");
        transparent_->setObjectName("TransparentRadio");
        form->addRow("&Scale:", scale_);
        // The white button is kept only by the layout; the pair is read from the transparent
        // button alone, since checking one radio button unchecks the other.
        form->addRow("Background:", choiceOf(new QRadioButton("W&hite"), transparent_, options.Transparent));
    }
    if (format == PictureFormat::Pdf) {
        a4_ = new QRadioButton("&A4, the figure fitted within margins");
        a4_->setObjectName("A4Radio");
        form->addRow("Page:", choiceOf(new QRadioButton("The &figure's own size"), a4_, options.PdfOnA4));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

// Choices the format does not have keep what they were.
PictureOptions ExportDialog::options() const
{
    PictureOptions o = options_;
    o.WholeArea = wholeArea_->isChecked();
    // A disabled check counts as unticked, whatever its tick shows.
    o.TrueShape = trueShape_->isEnabled() && trueShape_->isChecked();
    if (scale_) {
        // Index 0 is scale 1, the inverse of the index set in the constructor.
        o.Scale = scale_->currentIndex() + 1;
        o.Transparent = transparent_->isChecked();
    }
    // Without a page choice, PdfOnA4 keeps its starting value.
    if (a4_)
        o.PdfOnA4 = a4_->isChecked();
    return o;
}

void ExportDialog::allowTrueShape(bool allowed)
{
    // options() reads this enabled state, so it takes effect on any result taken afterwards.
    trueShape_->setEnabled(allowed);
}
