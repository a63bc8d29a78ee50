#include "app/form1.h"
#include "app/drawingnotice.h"
#include "app/paintbox.h"
#include "app/practisemode.h"
#include "app/statusbar.h"
#include "section/messages.h"
#include "prefs/preferences.h"
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDockWidget>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <algorithm>

namespace {

// The program's own display choices, apart from the drawing preferences of section Main.
const QString DisplaySection = "Display";

struct PresentationSizeRecord {
    const char* Name;
    double Scale;
};

// Kept in the settings file by their index; their captions are in the menu's order.
constexpr PresentationSizeRecord PresentationSizeRecords[] = {
    {"PresentationNormal1", 1.0},
    {"PresentationLarge1", 1.5},
    {"PresentationHuge1", 2.0},
};

}

// The menus' keys belong to the window too, so that they still work in full screen, where the
// menu bar is hidden.
void TForm1::setUpDisplay()
{
    PaintBox1->setWelcome(tr(WelcomeText));
    buildPresentationMenu(menuBar()->findChild<QMenu*>("View"));
    buildLanguageMenu(menuBar()->findChild<QMenu*>("View"));
    const int size = ReadWholeNumber(DisplaySection, "PresentationSize", 0);
    setPresentationSize(size >= 0 && size < int(std::size(PresentationSizeRecords)) ? size : 0);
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

// A submenu of radio items above Preferences; the choice is stored as it is made.
void TForm1::buildPresentationMenu(QMenu* view)
{
    auto* sizes = new QMenu(tr("Presentation si&ze"), view);
    sizes->setObjectName("PresentationSize1");
    sizes->menuAction()->setStatusTip(tr("Thicker lines, larger points and labels for a projector"));
    auto* group = new QActionGroup(sizes);
    const QString captions[] = {tr("&Normal", "presentation size"), tr("&Large"), tr("&Huge")};
    for (int i = 0; i < int(std::size(PresentationSizeRecords)); ++i) {
        QAction* item = sizes->addAction(captions[i]);
        item->setObjectName(PresentationSizeRecords[i].Name);
        item->setCheckable(true);
        group->addAction(item);
        PresentationSizes[i] = item;
        connect(item, &QAction::triggered, this, [this, i] {
            Run([&] {
                SettingsFile->WriteFloat(DisplaySection, "PresentationSize", i);
                setPresentationSize(i);
            });
        });
    }
    view->insertMenu(view->findChild<QAction*>("Preferences1"), sizes);
}

void TForm1::setPresentationSize(int size)
{
    PresentationSizes[size]->setChecked(true);
    const double scale = PresentationSizeRecords[size].Scale;
    PaintBox1->Canvas()->setPresentationScale(scale);
    // The panels' texts grow with the drawing, so that the facts and steps read from the back row too.
    QFont panelFont = QApplication::font();
    panelFont.setPointSizeF(panelFont.pointSizeF() * scale);
    for (QDockWidget* dock : findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly))
        dock->setFont(panelFont);
    // The pupil's tools are read from the back row as the panels are.
    Practising->Tools->setFont(panelFont);
    scaleTrueShape(scale);
    StatusBar1->setScale(scale);
    PointEntryMessage->setFont(panelFont);
    Notice->setScale(scale);
    keepDocksReadable();
    RefreshBtClick();
}

// Full screen is for showing a lesson to a class: the first F11 keeps the panels that are open
// beside the drawing, at the presentation size; the next F11 (or Esc) shows the drawing alone, and
// one more gives the window back, bars and panels as they were. The solid is fitted to the drawing
// area once it has its new size.
void TForm1::Fullscreen1Click()
{
    if (!isFullScreen())
        setFullScreen(true);
    else if (panelsHiddenInFullScreen_.empty() && !openPanels().empty())
        showDrawingAlone();
    else
        setFullScreen(false);
}

// The panels docked or floating that are open now.
std::vector<QWidget*> TForm1::openPanels() const
{
    std::vector<QWidget*> open;
    for (QDockWidget* dock : findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly))
        if (!dock->isHidden())
            open.push_back(dock);
    return open;
}

void TForm1::showDrawingAlone()
{
    Fullscreen1->setChecked(true);  // choosing the item has just unchecked it
    panelsHiddenInFullScreen_ = openPanels();
    for (QWidget* panel : panelsHiddenInFullScreen_)
        panel->hide();
}

void TForm1::setFullScreen(bool on)
{
    Fullscreen1->setChecked(on);
    if (on == isFullScreen())
        return;
    fitOnResize_ = on;
    if (on) {
        boundsBeforeFullScreen_ = QRect(pos(), size());
        barsBeforeFullScreen_.clear();
        panelsHiddenInFullScreen_.clear();
        for (QWidget* bar : std::initializer_list<QWidget*>{menuBar(), ToolBar1, ToolBar2, StatusBar1})
            if (!bar->isHidden()) {
                barsBeforeFullScreen_.push_back(bar);
                bar->hide();
            }
        showFullScreen();
        Fit1Click();
    } else {
        for (QWidget* bar : barsBeforeFullScreen_)
            bar->show();
        for (QWidget* panel : panelsHiddenInFullScreen_)
            panel->show();
        panelsHiddenInFullScreen_.clear();
        showNormal();
        // The panels shown again may have grown the window while it still had the screen's size.
        move(boundsBeforeFullScreen_.topLeft());
        resize(boundsBeforeFullScreen_.size());
    }
}

bool TForm1::panelOpen(const QWidget* panel) const
{
    return !panel->isHidden() || std::ranges::find(panelsHiddenInFullScreen_, panel) != panelsHiddenInFullScreen_.end();
}

// Full screen is no part of the stored layout: a window closed in it stores what it had before.
QRect TForm1::leaveFullScreen()
{
    const QRect bounds = isFullScreen() ? boundsBeforeFullScreen_ : QRect(pos(), size());
    setFullScreen(false);
    return bounds;
}

void TForm1::buildDrawingNotice()
{
    Notice = new DrawingNotice(PaintBox1);
    connect(StatusBar1->Panels[0], &TStatusPanel::textChanged, Notice, [this](const QString& text) {
        if (IsSectionRefusal(text))
            Notice->showText(text);
    });
    connect(Practising, &PractiseMode::Refused, Notice, &DrawingNotice::showText);
}
