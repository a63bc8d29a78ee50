#include "app/exportdialog.h"
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QVBoxLayout>

ExportDialog::ExportDialog(const PictureOptions& options, QSize area, QWidget* parent) : QDialog(parent)
{
    setObjectName("ExportDialog");
    setWindowTitle("Export picture");
    scale_ = new QComboBox;
    scale_->setObjectName("ScaleCombo");
    for (int k = 1; k <= MaxPictureScale; ++k)
        scale_->addItem(QString("%1\u00d7 (%2 \u00d7 %3 pixels)").arg(k).arg(area.width() * k).arg(area.height() * k));
    scale_->setCurrentIndex(std::clamp(options.Scale, 1, MaxPictureScale) - 1);
    white_ = new QRadioButton("&White");
    transparent_ = new QRadioButton("&Transparent");
    transparent_->setObjectName("TransparentRadio");
    (options.Transparent ? transparent_ : white_)->setChecked(true);
    auto* background = new QVBoxLayout;
    background->addWidget(white_);
    background->addWidget(transparent_);
    auto* form = new QFormLayout;
    form->addRow("&Scale:", scale_);
    form->addRow("Background:", background);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

PictureOptions ExportDialog::options() const
{
    PictureOptions o;
    o.Scale = scale_->currentIndex() + 1;
    o.Transparent = transparent_->isChecked();
    return o;
}
