#include "app/form1.h"
#include "app/paintbox.h"
#include "app/statusbar.h"
#include "prefs/preferences.h"
#include <QAction>
#include <QFrame>
#include <QMenuBar>
#include <QToolBar>

namespace {

// The program's own display choices, apart from the drawing preferences of section Main.
const QString DisplaySection = "Display";

}

// The menus' keys belong to the window too, so that they still work in full screen, where the
// menu bar is hidden.
void TForm1::setUpDisplay()
{
    setSmoothLines(SettingsFile->ReadBool(DisplaySection, "SmoothLines", true));
    Fullscreen1->setChecked(false);
    for (const QAction* menu : menuBar()->actions())
        addActions(menu->menu()->actions());
}

void TForm1::setSmoothLines(bool smooth)
{
    PaintBox1->Canvas()->setSmooth(smooth);
    Smoothlines1->setChecked(smooth);
    RefreshBtClick();
}

// The item has already turned its check mark; the drawing changes only once the choice is stored.
void TForm1::Smoothlines1Click()
{
    const bool smooth = !PaintBox1->Canvas()->smooth();
    Smoothlines1->setChecked(!smooth);
    SettingsFile->WriteBool(DisplaySection, "SmoothLines", smooth);
    setSmoothLines(smooth);
}

// Full screen shows the drawing area alone; the bars come back as they were when it ends.
void TForm1::Fullscreen1Click()
{
    setFullScreen(!isFullScreen());
}

void TForm1::setFullScreen(bool on)
{
    Fullscreen1->setChecked(on);
    if (on == isFullScreen())
        return;
    QWidget* const bars[] = {menuBar(), ToolBar1, ToolBar2, StatusBar1};
    if (on) {
        boundsBeforeFullScreen_ = QRect(pos(), size());
        barsBeforeFullScreen_.clear();
        for (QWidget* bar : bars)
            if (!bar->isHidden()) {
                barsBeforeFullScreen_.push_back(bar);
                bar->hide();
            }
        showFullScreen();
    } else {
        for (QWidget* bar : barsBeforeFullScreen_)
            bar->show();
        showNormal();
    }
}

// Full screen is no part of the stored layout: a window closed in it stores what it had before.
QRect TForm1::leaveFullScreen()
{
    const QRect bounds = isFullScreen() ? boundsBeforeFullScreen_ : QRect(pos(), size());
    setFullScreen(false);
    return bounds;
}
