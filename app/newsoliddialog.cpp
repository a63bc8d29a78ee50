/*
 * Lets the user pick a kind of sized solid and its measurements, with a live preview. showKind
 * shows only the spin boxes the chosen kind uses and sets their ranges and default values. Each
 * change of a value or of the kind runs showPreview, which enables OK only when SizesProblem finds
 * nothing and draws the solid's glyph. sizes reads back only the boxes the kind uses, in order.
 */
#include "app/newsoliddialog.h"
#include "catalogue/glyph.h"
#include "catalogue/revolution.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The preview is a button's picture at this many times its size.
constexpr int PreviewMagnification = 5;

}

NewSolidDialog::NewSolidDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("New solid"));
    kind_ = new QComboBox;
    kind_->setObjectName("Kind");
    for (const SizedKindInfo& info : SizedKinds())
        kind_->addItem(QCoreApplication::translate("SizedSolids", info.Caption));
    auto* form = new QFormLayout;
    form->addRow(tr("&Kind:"), kind_);
    // A row is made for every slot of values_, whatever the kind; showKind hides the ones it does
    // not use.
    for (size_t i = 0; i < values_.size(); ++i) {
        values_[i] = new QDoubleSpinBox;
        values_[i]->setObjectName(QString("Size%1").arg(i + 1));
        captions_[i] = new QLabel;
        captions_[i]->setBuddy(values_[i]);
        form->addRow(captions_[i], values_[i]);
        connect(values_[i], &QDoubleSpinBox::valueChanged, this, &NewSolidDialog::showPreview);
    }
    preview_ = new QLabel;
    preview_->setObjectName("Preview");
    const int side = SolidGlyphSize * PreviewMagnification;
    preview_->setFixedSize(side, side);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setWordWrap(true);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(preview_, 0, Qt::AlignHCenter);
    layout->addWidget(buttons_);
    // Connected once every widget exists; showKind is then called by hand, since filling the combo
    // box happened before this connection.
    connect(kind_, &QComboBox::currentIndexChanged, this, &NewSolidDialog::showKind);
    showKind();
}

SolidSizes NewSolidDialog::sizes() const
{
    // Only the first SizeCount boxes are read, so stale values in hidden rows never reach the
    // sizes.
    const SizedKindInfo& info = SizedKinds()[kind_->currentIndex()];
    SolidSizes sizes{info.Kind, {}};
    for (int i = 0; i < info.SizeCount; ++i)
        sizes.Values.push_back(values_[i]->value());
    return sizes;
}

void NewSolidDialog::setSizes(const SolidSizes& sizes)
{
    // If the index changes, showKind first resets the boxes to the kind's defaults; the loop then
    // writes the given values over them, and values beyond the box count are ignored.
    kind_->setCurrentIndex(int(sizes.Kind));
    for (size_t i = 0; i < sizes.Values.size() && i < values_.size(); ++i)
        values_[i]->setValue(sizes.Values[i]);
}

// The rows the kind takes, with its captions and a textbook's usual figures.
void NewSolidDialog::showKind()
{
    const SizedKindInfo& info = SizedKinds()[kind_->currentIndex()];
    for (int i = 0; i < int(values_.size()); ++i) {
        const bool used = i < info.SizeCount;
        captions_[i]->setVisible(used);
        values_[i]->setVisible(used);
        if (!used)
            continue;
        // A size keyed n is a number of sides, so it takes whole numbers and the side range; every
        // other size is a length with three decimals.
        const bool sides = QLatin1String(info.Keys[i]) == QLatin1String("n");
        // Signals are blocked while the range and value change, so showPreview runs once at the
        // end instead of once per box, with the kind only half set.
        const QSignalBlocker quiet(values_[i]);
        values_[i]->setDecimals(sides ? 0 : 3);
        values_[i]->setRange(sides ? MinSides : MinLength, sides ? MaxSides : MaxLength);
        values_[i]->setValue(info.Defaults[i]);
        captions_[i]->setText(tr("&%1:").arg(QCoreApplication::translate("SizedSolids", info.Captions[i])));
    }
    showPreview();
}

void NewSolidDialog::showPreview()
{
    const SolidSizes chosen = sizes();
    const QString why = SizesProblem(chosen);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(why.isEmpty());
    if (!why.isEmpty()) {
        preview_->setPixmap({});
        // why is not empty here, so why[0] exists; for example, "height must be positive" shows as
        // "Height must be positive."
        preview_->setText(why[0].toUpper() + why.mid(1) + '.');
        return;
    }
    // Shown at its full pixels: the glyph is made for a button and would be shrunk to one.
    QPixmap picture = QPixmap::fromImage(SolidGlyph(SizedEntry(chosen), PreviewMagnification));
    picture.setDevicePixelRatio(1);
    preview_->setPixmap(picture);
    // The generators' buffers are released once the picture is made, because the preview keeps
    // only the pixmap.
    ReleaseGeneratedBuffers();
}
