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
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("File1");
    const FileMenuItem items[] = {
        {"OpenLesson1", "&Open lesson...", "Open a lesson file", &TForm1::OpenLessonClick,
         QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"SaveLesson1", "&Save lesson", "Save the solid, its position and its points as a lesson",
         &TForm1::SaveLessonClick, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"SaveLessonAs1", "Save lesson &as...", "Save the lesson under another name",
         &TForm1::SaveLessonAsClick},
        {},
        {"ExportPicture1", "&Export picture...", "Write the drawing as a PNG, SVG or PDF picture",
         &TForm1::ExportPictureClick, QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"Print1", "&Print...", "Print the drawing", &TForm1::PrintClick,
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
        {"CopyPicture1", "&Copy picture", "Put the drawing on the clipboard", &TForm1::CopyPictureClick,
         QKeySequence(Qt::CTRL | Qt::Key_C)},
    };
    for (const FileMenuItem& m : items) {
        if (!m.Name) {
            file->addSeparator();
            continue;
        }
        QAction* item = file->addAction(m.Caption);
        item->setObjectName(m.Name);
        item->setStatusTip(m.StatusTip);
        item->setShortcut(m.Shortcut);
        connectHandler(item, m.Handler);
        if (m.Handler != &TForm1::OpenLessonClick)
            solidCommands_ << item;
        if (m.Handler == &TForm1::SaveLessonAsClick) {
            recentMenu_ = file->addMenu("&Recent lessons");
            recentMenu_->setObjectName("RecentLessons1");
        }
    }
    fillRecentMenu();
    file->addSeparator();
}

// The picture on the clipboard is the one command of the Edit menu that is about files too.
void TForm1::buildEditMenu()
{
    QMenu* edit = menuBar()->addMenu("&Edit");
    edit->setObjectName("Edit1");
    edit->addAction(findChild<QAction*>("CopyPicture1"));
}
