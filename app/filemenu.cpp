#include "app/form1.h"
#include <QMenuBar>

namespace {

struct FileMenuItem {
    const char* Name;  // null for a separator
    const char* Caption;
    const char* StatusTip;
    TForm1::Handler Handler;
    QKeySequence Shortcut = {};
};

}

// The first menu of the bar: lessons, then pictures. Whatever ends the program goes last.
void TForm1::buildFileMenu()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName("File1");
    const FileMenuItem items[] = {
        {"OpenLesson1", QT_TRANSLATE_NOOP("TForm1", "&Open lesson..."),
         QT_TRANSLATE_NOOP("TForm1", "Open a lesson file"), &TForm1::OpenLessonClick,
         QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"SaveLesson1", QT_TRANSLATE_NOOP("TForm1", "&Save lesson"),
         QT_TRANSLATE_NOOP("TForm1", "Save the solid, its position and its points as a lesson"),
         &TForm1::SaveLessonClick, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"SaveLessonAs1", QT_TRANSLATE_NOOP("TForm1", "Save lesson &as..."),
         QT_TRANSLATE_NOOP("TForm1", "Save the lesson under another name"),
         &TForm1::SaveLessonAsClick},
        {},
        {"ExportPicture1", QT_TRANSLATE_NOOP("TForm1", "&Export picture..."),
         QT_TRANSLATE_NOOP("TForm1", "Write the drawing as a PNG, SVG or PDF picture"),
         &TForm1::ExportPictureClick, QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"Print1", QT_TRANSLATE_NOOP("TForm1", "&Print..."), QT_TRANSLATE_NOOP("TForm1", "Print the drawing"),
         &TForm1::PrintClick,
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
        {"PrintPreview1", QT_TRANSLATE_NOOP("TForm1", "Print pre&view..."),
         QT_TRANSLATE_NOOP("TForm1", "Show the printed page before printing it"),
         &TForm1::PrintPreviewClick},
        {"CopyPicture1", QT_TRANSLATE_NOOP("TForm1", "&Copy picture"),
         QT_TRANSLATE_NOOP("TForm1", "Put the drawing on the clipboard"), &TForm1::CopyPictureClick,
         QKeySequence(Qt::CTRL | Qt::Key_C)},
        {},
        {"Worksheet1", QT_TRANSLATE_NOOP("TForm1", "&Worksheet..."),
         QT_TRANSLATE_NOOP("TForm1", "Write section problems on chosen solids and their answer key as a PDF"),
         &TForm1::WorksheetClick},
    };
    for (const FileMenuItem& m : items) {
        if (!m.Name) {
            file->addSeparator();
            continue;
        }
        QAction* item = file->addAction(tr(m.Caption));
        item->setObjectName(m.Name);
        item->setStatusTip(tr(m.StatusTip));
        item->setShortcut(m.Shortcut);
        connectHandler(item, m.Handler);
        // A worksheet brings its own solids.
        if (m.Handler != &TForm1::OpenLessonClick && m.Handler != &TForm1::WorksheetClick)
            solidCommands_ << item;
        if (m.Handler == &TForm1::SaveLessonAsClick) {
            recentMenu_ = file->addMenu(tr("&Recent lessons"));
            recentMenu_->setObjectName("RecentLessons1");
        }
    }
    fillRecentMenu();
    file->addSeparator();
    QAction* quit = file->addAction(tr("&Quit"));
    quit->setObjectName("Quit1");
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setStatusTip(tr("Close the window and end the program"));
    // The same way out as Esc and the close box: the layout is stored, or the user is asked.
    connect(quit, &QAction::triggered, this, &TForm1::closeForm);
}

// Copy picture stands in the Edit menu too, below the commands on points; one action, so that
// Ctrl+C is one shortcut.
void TForm1::addPictureToEditMenu()
{
    QMenu* edit = menuBar()->findChild<QMenu*>("Edit");
    edit->addSeparator();
    edit->addAction(findChild<QAction*>("CopyPicture1"));
}
