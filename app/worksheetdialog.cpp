/*
 * Collects the choices for a worksheet of practice problems: how many, whether they are exam
 * problems, which solids, the seed and the file. request reads the widgets afresh on each call;
 * updateOk calls it whenever a solid is checked or the file name changes, to enable Write only
 * when there is a solid and a file. path gives the file name as the caller should use it.
 */
#include "app/worksheetdialog.h"
#include "app/objectcommands.h"
#include "lesson/picture.h"
#include <QCoreApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <limits>

namespace {

// Seeds a teacher can read off and type again.
constexpr int LargestOfferedSeed = 999999;
// The list shows most of the solids without scrolling.
constexpr int ShownSolidRows = 10;

}

WorksheetDialog::WorksheetDialog(const QString& offeredPath, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Worksheet"));
    setObjectName("WorksheetDialog");
    count_ = new QSpinBox(this);
    count_->setObjectName("Count");
    count_->setRange(1, MaxWorksheetProblems);
    // Starts at the count a default WorksheetRequest carries.
    count_->setValue(WorksheetRequest{}.Count);

    exam_ = new QCheckBox(tr("E&xam problems: construct the section, then find a measure of it"), this);
    exam_->setObjectName("Exam");

    solids_ = new QListWidget(this);
    solids_->setObjectName("Solids");
    // Only solids both listed by ObjectCommands and usable on a sheet are offered, in the
    // commands' order; the default ones start checked.
    const QStringList usable = WorksheetSolids(), chosen = DefaultWorksheetSolids();
    for (const ObjectCommand& command : ObjectCommands()) {
        const QString name = SolidOf(command).Name;
        if (!usable.contains(name))
            continue;
        auto* item = new QListWidgetItem(ObjectButtonIcon(command), QCoreApplication::translate("TForm1", command.Hint),
                                         solids_);
        // The solid's name is kept with its row because the visible text is the translated hint;
        // request reads this name back.
        item->setData(Qt::UserRole, name);
        item->setCheckState(chosen.contains(name) ? Qt::Checked : Qt::Unchecked);
    }
    // itemChanged fires when a check box is ticked or cleared, so Write follows the choice of
    // solids.
    connect(solids_, &QListWidget::itemChanged, this, &WorksheetDialog::updateOk);
    // Rows 20 pixels high with a 1-pixel frame give 20 × 10 + 2 = 202 pixels.
    solids_->setMinimumHeight(solids_->sizeHintForRow(0) * ShownSolidRows + 2 * solids_->frameWidth());

    seed_ = new QSpinBox(this);
    seed_->setObjectName("Seed");
    seed_->setRange(0, std::numeric_limits<int>::max());
    // The offered seed is the current seconds modulo 1000000, so it runs from 0 to 999999, though
    // any non-negative int may be typed.
    seed_->setValue(int(QDateTime::currentSecsSinceEpoch() % (LargestOfferedSeed + 1)));
    seed_->setToolTip(tr("The same seed makes the same sheet; it is printed on the sheet."));

    // Shown with the platform's separators; path converts back to forward slashes.
    path_ = new QLineEdit(QDir::toNativeSeparators(offeredPath), this);
    path_->setObjectName("Path");
    connect(path_, &QLineEdit::textChanged, this, &WorksheetDialog::updateOk);
    auto* browse = new QPushButton(tr("&Browse..."), this);
    connect(browse, &QPushButton::clicked, this, &WorksheetDialog::choosePath);
    auto* file = new QHBoxLayout;
    file->addWidget(path_);
    file->addWidget(browse);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setText(tr("&Write"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(tr("&Problems:"), count_);
    form->addRow(exam_);
    form->addRow(tr("&Solids:"), solids_);
    form->addRow(tr("S&eed:"), seed_);
    // A row of a layout gets no buddy of its own: the label names the line.
    auto* fileLabel = new QLabel(tr("&File:"), this);
    fileLabel->setBuddy(path_);
    form->addRow(fileLabel, file);
    form->addRow(buttons);
    // Sets Write's state once before any change arrives.
    updateOk();
}

WorksheetRequest WorksheetDialog::request() const
{
    WorksheetRequest request;
    request.Count = count_->value();
    request.Kind = exam_->isChecked() ? WorksheetKind::Exam : WorksheetKind::Construct;
    // Cleared so that only the solids checked here are asked for.
    request.Solids.clear();
    for (int i = 0; i < solids_->count(); ++i)
        if (solids_->item(i)->checkState() == Qt::Checked)
            request.Solids << solids_->item(i)->data(Qt::UserRole).toString();
    // The spin box starts at 0, so the value is never negative when cast.
    request.Seed = uint32_t(seed_->value());
    return request;
}

// A name without the suffix gets it, as the export does.
QString WorksheetDialog::path() const
{
    const QString path = QDir::fromNativeSeparators(path_->text().trimmed());
    // "sheet" becomes "sheet.pdf" and "sheet.pdf" is kept; surrounding spaces are dropped first.
    return PictureFormatOf(path) == PictureFormat::Pdf ? path : path + ".pdf";
}

void WorksheetDialog::choosePath()
{
    const QString chosen =
        QFileDialog::getSaveFileName(this, tr("Worksheet"), path(), tr("PDF document (*.pdf)"));
    // A cancelled dialog returns an empty name and leaves the line as it was.
    if (!chosen.isEmpty())
        path_->setText(QDir::toNativeSeparators(chosen));
}

// A sheet needs a solid and a file.
void WorksheetDialog::updateOk()
{
    // Builds a full request just to count the checked solids.
    ok_->setEnabled(!request().Solids.isEmpty() && !path_->text().trimmed().isEmpty());
}
