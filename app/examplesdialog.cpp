/*
 * Reads every lesson file of a folder when constructed, skipping those that fail to read, and
 * lists them by title in the program's language. Choosing a row draws that lesson's solid into a
 * fixed 320 by 320 figure and shows its task beside it. Rows are added in the order of examples_,
 * so a row number is also an index into examples_, and chosenPath turns the current row straight
 * into a path. Open, or activating a row, accepts the dialog, after which the caller asks
 * chosenPath.
 */
#include "app/examplesdialog.h"
#include "lesson/picture.h"
#include "platform/language.h"
#include "prefs/preferences.h"
#include "catalogue/revolution.h"
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize FigureSize(320, 320);

}

ExamplesDialog::ExamplesDialog(const QString& folder, QWidget* parent) : QDialog(parent)
{
    setObjectName("ExamplesDialog");
    setWindowTitle(tr("Examples"));
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.vekplane"}, QDir::Files, QDir::Name)) {
        // A damaged example is left out rather than offered and then refused.
        try {
            examples_.push_back({file.absoluteFilePath(), ReadLessonFile(file.absoluteFilePath())});
        } catch (const LessonError&) {
        }
    }
    // Called once after the reading loop, as figureOf does after each figure it draws.
    ReleaseGeneratedBuffers();

    list_ = new QListWidget;
    list_->setObjectName("ExampleList");
    for (const Example& example : examples_) {
        const QString title = TextIn(example.Contents.Title, ProgramLanguage());
        // A lesson with no title in the program's language is listed under its file name without
        // the last suffix, so cube.vekplane is listed as cube.
        list_->addItem(title.isEmpty() ? QFileInfo(example.Path).completeBaseName() : title);
    }
    list_->setMinimumWidth(300);
    figure_ = new QLabel;
    figure_->setObjectName("ExampleFigure");
    figure_->setFixedSize(FigureSize);
    figure_->setAlignment(Qt::AlignCenter);
    task_ = new QLabel;
    task_->setObjectName("ExampleTask");
    task_->setWordWrap(true);
    task_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    task_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    task_->setFixedWidth(FigureSize.width());
    task_->setMinimumHeight(110);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Open)->setText(tr("&Open"));
    buttons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    // With no readable example, Open stays disabled, and an empty list has no item to activate, so
    // the dialog can then only be closed.
    buttons->button(QDialogButtonBox::Open)->setEnabled(!examples_.empty());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected before the first row is set below, so that setCurrentRow(0) already fills the
    // figure and the task.
    connect(list_, &QListWidget::currentRowChanged, this, &ExamplesDialog::showExample);
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);

    auto* shown = new QVBoxLayout;
    shown->addWidget(figure_);
    shown->addWidget(task_, 1);
    auto* both = new QHBoxLayout;
    both->addWidget(list_);
    both->addLayout(shown);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(both);
    layout->addWidget(buttons);
    if (!examples_.empty())
        list_->setCurrentRow(0);
}

QString ExamplesDialog::chosenPath() const
{
    const int row = list_->currentRow();
    // currentRow is -1 while no row is current; the range check also covers an empty list.
    return row >= 0 && row < count() ? examples_[row].Path : QString();
}

void ExamplesDialog::showExample(int row)
{
    // A row of -1 arrives when the list loses its current item; the figure and task then keep what
    // they showed.
    if (row < 0 || row >= count())
        return;
    const Lesson& lesson = examples_[row].Contents;
    figure_->setPixmap(QPixmap::fromImage(figureOf(lesson)));
    task_->setText(TextIn(lesson.Task, ProgramLanguage()));
}

// Drawn as the window would show it, with the user's own pens and the vertices named.
QImage ExamplesDialog::figureOf(const Lesson& lesson) const
{
    // Built at the figure's own size, from the drawing preferences as they are read at this
    // moment.
    const std::unique_ptr<gxObject> solid =
        BuildLessonSolid(lesson, ReadDrawingPreferences(), nullptr, FigureSize.width(), FigureSize.height());
    solid->ShowLabels = true;
    PictureOptions options;
    options.Smooth = true;
    options.WholeArea = true;
    const QImage figure = PngPicture(*solid, FigureSize, options);
    // Released once the image has been made, as after reading the files.
    ReleaseGeneratedBuffers();
    return figure;
}
