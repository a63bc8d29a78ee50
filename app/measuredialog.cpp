/*
 * A dialog with three line edits, for distances, lines and pairs of lines, each holding entries
 * separated by semicolons. The constructor fills the edits from the shown measures, and measures
 * reads them back. OK runs the supplied check on them and closes only when the check returns an
 * empty string; otherwise the check's text shows in the problem label.
 */
#include "app/measuredialog.h"
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Each field takes any number of entries, separated by semicolons.
constexpr char Separator = ';';

QLineEdit* entryOf(const QStringList& entries, const QString& placeholder, const char* name)
{
    // Entries are joined with "; " so that entriesIn, splitting on the separator and trimming,
    // gets them back unchanged.
    auto* edit = new QLineEdit(entries.join(QString(Separator) + ' '));
    edit->setObjectName(name);
    edit->setPlaceholderText(placeholder);
    return edit;
}

QStringList entriesIn(const QLineEdit* edit)
{
    QStringList entries;
    // Each entry is trimmed and empty ones are dropped: "C1; ;A " gives C1 and A.
    for (const QString& entry : edit->text().split(Separator))
        if (!entry.trimmed().isEmpty())
            entries << entry.trimmed();
    return entries;
}

}

MeasureDialog::MeasureDialog(const GivenMeasures& shown, std::function<QString(const GivenMeasures&)> check,
                             QWidget* parent)
    : QDialog(parent), check_(std::move(check))
{
    setObjectName("MeasureDialog");
    setWindowTitle(tr("Measure"));
    auto* form = new QFormLayout;
    // The placeholders show the shape of an entry and are never read as values.
    distances_ = entryOf(shown.Distances, tr("C1; A"), "MeasureDistances");
    lines_ = entryOf(shown.Lines, tr("AC1"), "MeasureLines");
    pairs_ = entryOf(shown.Pairs, tr("AB1, BC1"), "MeasurePairs");
    form->addRow(tr("&Distance to the plane from the points:"), distances_);
    form->addRow(tr("&Angle with the plane of the lines:"), lines_);
    form->addRow(tr("Distance and angle &between the lines:"), pairs_);
    problem_ = new QLabel;
    problem_->setObjectName("MeasureProblem");
    problem_->setWordWrap(true);
    auto* note = new QLabel(tr("Points go by the names the picture shows; several entries are separated by "
                               "semicolons. The results show in the Section panel."));
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &MeasureDialog::tryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
}

GivenMeasures MeasureDialog::measures() const
{
    // The order is distances, lines, pairs, the same fields the constructor fills the edits from.
    return {entriesIn(distances_), entriesIn(lines_), entriesIn(pairs_)};
}

void MeasureDialog::tryAccept()
{
    const QString why = check_(measures());
    // The reason is shown before deciding, so a failing check leaves its text in the dialog while
    // it stays open.
    problem_->setText(why);
    if (why.isEmpty())
        accept();
}
