/*
 * Opens, saves and tracks lessons for the main window. sceneLesson builds a Lesson from the
 * current solid plus the stored title, task and practise state, and savedLesson_ holds the last
 * one read or written, so that LessonModified can compare against it. The opening commands ask
 * mayDiscardLesson first, and it may save through saveLessonAs or SaveLessonTo. showLessonFile
 * loads a file into the scene and resets the baseline. openLessonFile and SaveLessonTo then record
 * lessonPath_ and push the path onto the recent list in the settings file, which fillRecentMenu
 * rebuilds into the menu.
 */
#include "app/form1.h"
#include "app/errordisplay.h"
#include "app/examplesdialog.h"
#include "platform/shippedfiles.h"
#include "app/paintbox.h"
#include "app/practisemode.h"
#include "prefs/preferences.h"
#include "solid/solidlist.h"
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace {

constexpr const char* RecentSection = "Recent";
constexpr int RecentCount = 8;
constexpr const char* LessonFilter = QT_TRANSLATE_NOOP("TForm1", "Lessons (*.vekplane)");
constexpr const char* UntitledLesson = QT_TRANSLATE_NOOP("TForm1", "Untitled lesson");

// Keys run from File1 to File8: index 0 gives File1 and index 7 gives File8.
QString recentKey(int i)
{
    return QString("File%1").arg(i + 1);
}

QStringList recentLessons()
{
    QStringList paths;
    // Empty entries are skipped rather than ending the scan, so a gap in the section does not hide
    // later paths; with no settings file the list is empty.
    for (int i = 0; i < RecentCount && SettingsFile; ++i)
        if (const QString path = SettingsFile->ReadString(RecentSection, recentKey(i), {}); !path.isEmpty())
            paths << path;
    return paths;
}

}

Lesson TForm1::sceneLesson() const
{
    // CurrentSolid is dereferenced without a check, so callers must have a solid loaded;
    // LessonModified and SaveLessonTo test for one first.
    Lesson lesson = LessonOfSolid(*CurrentSolid, SolidName, DrawingPreferences, ShownSizes);
    lesson.Title = lessonTitle_;
    lesson.Task = lessonTask_;
    // The pupil's work goes with the lesson, which opens in practise mode again.
    lesson.Exercise = exercise_ || Practising->Active();
    if (Practising->Active())
        lesson.Attempt = Practising->Work()->record();
    return lesson;
}

// Picked points that were never saved are an untitled lesson, so that they are not lost either.
bool TForm1::LessonModified() const
{
    // With nothing opened or saved yet, only picked points count as a change, so a loaded solid
    // with no picks is replaced without a question.
    if (!savedLesson_)
        return CurrentSolid && CurrentSolid->PickedCount > 0;
    // Otherwise the whole current lesson, attempt and exercise flag included, is compared with the
    // one last read or written; having no solid counts as a change.
    return !CurrentSolid || !(sceneLesson() == *savedLesson_);
}

QString TForm1::LessonName() const
{
    if (!lessonPath_.isEmpty())
        return QFileInfo(lessonPath_).fileName();
    // Empty when no file is open and nothing has changed, which showLessonState turns into the
    // bare caption.
    return LessonModified() ? UntitledLesson : QString();
}

void TForm1::showLessonState()
{
    const QString name = LessonName();
    // The [*] placeholder is where Qt draws the modified mark, so a file lesson1.vekplane is
    // titled "lesson1.vekplane[*] - " followed by the caption.
    setWindowTitle(name.isEmpty() ? QString(WindowCaption) : name + "[*] - " + WindowCaption);
    // Setting the mark sends the title to the window system again, even when it stays as it was.
    if (const bool modified = LessonModified(); modified != isWindowModified())
        setWindowModified(modified);
    // Commands that act on the solid can be used only while one is loaded.
    for (QAction* command : solidCommands_)
        command->setEnabled(CurrentSolid != nullptr);
}

// Cancel is the default, so that a hasty Enter loses nothing.
bool TForm1::mayDiscardLesson()
{
    if (!LessonModified())
        return true;
    QMessageBox ask(QMessageBox::Question, WindowCaption,
                    tr("The lesson %1 has changes that are not saved.").arg(LessonName()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    ask.setInformativeText(tr("Save them before you go on?"));
    // The same letters on every desktop, so that the keyboard (and a script) can answer.
    ask.button(QMessageBox::Save)->setText(tr("&Save"));
    ask.button(QMessageBox::Discard)->setText(tr("&Discard"));
    ask.button(QMessageBox::Cancel)->setText(tr("Cancel"));
    ask.setDefaultButton(QMessageBox::Cancel);
    ask.setEscapeButton(QMessageBox::Cancel);
    switch (ask.exec()) {
    case QMessageBox::Save:
        // Save goes on only if the save succeeds; a cancelled file dialog or a failed write
        // returns false, and the caller keeps the current lesson.
        return lessonPath_.isEmpty() ? saveLessonAs() : SaveLessonTo(lessonPath_);
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

// Cuts every tie between the scene and a lesson file, so the next LessonModified judges by picked
// points alone.
void TForm1::forgetLesson()
{
    lessonPath_.clear();
    savedLesson_.reset();
    lessonTitle_.clear();
    lessonTask_.clear();
    exercise_ = false;
}

// Unsaved work is asked about before a file is chosen: a user who cancels there has chosen for
// nothing.
void TForm1::OpenLessonClick()
{
    if (!mayDiscardLesson())
        return;
    // The dialog starts in the folder of the path that offeredPath proposes for the lesson suffix.
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Open lesson"), QFileInfo(offeredPath(LessonSuffix)).path(), LessonFilter);
    if (path.isEmpty())
        return;
    rememberFolder(path);
    openLessonFile(path);
}

void TForm1::OpenLesson(const QString& path)
{
    if (mayDiscardLesson())
        openLessonFile(path);
}

void TForm1::openLessonFile(const QString& path)
{
    if (!showLessonFile(path))
        return;
    // The path and the recent list change only after a successful read; a failed open leaves the
    // previous lessonPath_ as it was.
    lessonPath_ = path;
    rememberRecent(path);
}

void TForm1::ExamplesClick()
{
    ChooseExample(ShippedFolder("examples"));
}

void TForm1::ChooseExample(const QString& folder)
{
    ExamplesDialog examples(folder, this);
    // The folder is checked before asking about unsaved work, so a missing or empty examples
    // folder is reported without touching the current lesson.
    if (examples.count() == 0) {
        QMessageBox::warning(this, tr("Examples"),
                             folder.isEmpty() ? tr("The example lessons were not found beside the program.")
                                              : tr("The folder %1 holds no example lesson that can be read.")
                                                    .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    if (!mayDiscardLesson())
        return;
    if (examples.exec() == QDialog::Accepted && showLessonFile(examples.chosenPath()))
        lessonPath_.clear();
}

bool TForm1::showLessonFile(const QString& path)
{
    Lesson lesson;
    // Nothing is loaded until the read succeeds, so a LessonError leaves the scene untouched.
    try {
        lesson = ReadLessonFile(path);
    } catch (const LessonError& e) {
        QMessageBox::warning(this, tr("Open lesson"),
                             tr("Cannot open the lesson %1:\n%2.").arg(QDir::toNativeSeparators(path), e.what()));
        return false;
    }
    // The lesson's look replaces the user's own only when the user says so.
    if (lesson.Preferences && *lesson.Preferences != ReadDrawingPreferences()) {
        QMessageBox ask(QMessageBox::Question, tr("Open lesson"),
                        tr("This lesson was saved with other drawing preferences (pens, section brush, "
                           "markers). Use the lesson's preferences instead of yours?"),
                        QMessageBox::NoButton, this);
        QPushButton* theirs = ask.addButton(tr("Use the lesson's"), QMessageBox::AcceptRole);
        ask.setDefaultButton(ask.addButton(tr("Keep mine"), QMessageBox::RejectRole));
        ask.exec();
        // The preferences are stored only when the lesson's button was pressed; Keep mine or
        // closing the box keeps the user's settings.
        if (ask.clickedButton() == theirs && SettingsFile)
            StoreDrawingPreferences(*SettingsFile, *lesson.Preferences);
    }
    // A lesson with sizes rebuilds a sized solid, which also sets ShownSizes; otherwise the solid
    // comes from EntryOf(lesson).
    if (lesson.Sizes)
        LoadSizedSolid(*lesson.Sizes);
    else
        LoadSolid(EntryOf(lesson));
    PlaceLesson(*CurrentSolid, lesson);
    // The menu item is checked as well as the camera set, so the menu and the view agree.
    perspectiveItems()[lesson.Perspective]->setChecked(true);
    SetPerspective(lesson.Perspective);
    PaintBox1->Refresh();
    lessonTitle_ = lesson.Title;
    lessonTask_ = lesson.Task;
    exercise_ = lesson.Exercise;
    // A lesson marked as an exercise, or one carrying a pupil's attempt, reopens in practise mode
    // with that attempt.
    if (lesson.Exercise || !lesson.Attempt.empty())
        practiseOn(lesson.Attempt);
    // Taken last, after practise mode is on, so the baseline includes the attempt and the freshly
    // opened lesson reads as unchanged.
    savedLesson_ = sceneLesson();
    return true;
}

void TForm1::SaveLessonClick()
{
    if (lessonPath_.isEmpty())
        saveLessonAs();
    else
        SaveLessonTo(lessonPath_);
}

void TForm1::SaveLessonAsClick()
{
    saveLessonAs();
}

bool TForm1::saveLessonAs()
{
    if (!CurrentSolid)
        return false;
    QString path = QFileDialog::getSaveFileName(this, tr("Save lesson"), offeredPath(LessonSuffix), LessonFilter);
    if (path.isEmpty())
        return false;
    rememberFolder(path);
    // A name typed without a suffix gets LessonSuffix appended; a name with any other suffix is
    // kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QString(".") + LessonSuffix;
    return SaveLessonTo(path);
}

bool TForm1::SaveLessonTo(const QString& path)
{
    if (!CurrentSolid)
        return false;
    const Lesson lesson = sceneLesson();
    try {
        WriteLessonFile(path, lesson);
    } catch (const LessonError& e) {
        QMessageBox::warning(this, tr("Save lesson"),
                             tr("Cannot save the lesson to %1:\n%2.\nThe file is as it was before.")
                                 .arg(QDir::toNativeSeparators(path), e.what()));
        return false;
    }
    // The path and the baseline are updated only after the write succeeds.
    lessonPath_ = path;
    savedLesson_ = lesson;
    rememberRecent(path);
    return true;
}

// The newest first, each file once, in one write of the settings file.
void TForm1::rememberRecent(const QString& path)
{
    QStringList paths = recentLessons();
    // Paths are made absolute, so one file reached by two relative paths is listed once.
    const QString full = QFileInfo(path).absoluteFilePath();
    paths.removeAll(full);
    paths.prepend(full);
    TIniChanges changes;
    // All eight keys are written each time: paths.value gives an empty string past the list's end,
    // which clears unused slots, and a ninth entry pushed down is dropped.
    for (int i = 0; i < RecentCount; ++i)
        changes.WriteString(RecentSection, recentKey(i), paths.value(i));
    if (SettingsFile)
        SettingsFile->Write(changes);
    fillRecentMenu();
}

void TForm1::fillRecentMenu()
{
    recentMenu_->clear();
    const QStringList paths = recentLessons();
    for (int i = 0; i < paths.size(); ++i) {
        // The number becomes a mnemonic from &1 to &8, and ampersands in the file name are doubled
        // so that they show instead of marking a shortcut.
        QAction* item = recentMenu_->addAction(QString("&%1 %2").arg(i + 1).arg(QFileInfo(paths[i]).fileName().replace("&", "&&")));
        item->setStatusTip(QDir::toNativeSeparators(paths[i]));
        // The path is captured by value because paths goes out of scope when this returns.
        connect(item, &QAction::triggered, this, [this, path = paths[i]] { Run([&] { OpenLesson(path); }); });
    }
    recentMenu_->setEnabled(!paths.isEmpty());
}
