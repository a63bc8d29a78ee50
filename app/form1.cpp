/*
 * Builds the main window from its menus, the main toolbar with its perspective popup, the object
 * toolbar, the drawing area, the status bar and the panels, in the order the constructor calls
 * them. Every command goes through Run, which shows any exception in a box and then brings the
 * panels up to date and shows the drawing's changes. Motions that only move the view go through
 * RunFrame instead, which shows the changes but leaves the panels to the single-shot settle_
 * timer. That timer refreshes the panels every SettleInterval while frames keep coming and paints
 * the picture at rest once they stop. An application-wide event filter sends key presses aimed at
 * this window to FormKeyDown.
 */
#include "app/form1.h"
#include "app/practisemode.h"
#include "app/traceplayer.h"
#include "app/errordisplay.h"
#include "app/objectcommands.h"
#include "app/paintbox.h"
#include "app/statusbar.h"
#include "app/toolbarpictures.h"
#include "names/pointnames.h"
#include "prefs/aboutbox.h"
#include "prefs/preferencesdialog.h"
#include "prefs/preferences.h"
#include "solid/solidlist.h"
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

TForm1* Form1 = nullptr;

namespace {

// The object toolbar's buttons sit at fixed positions taken from each command, not in a layout, so
// this width bounds where they can go.
constexpr int ObjectToolBarWidth = 97;
constexpr int SpeedButtonHeight = 40;
constexpr int SpeedButtonIconSize = 36;
// Milliseconds between frames of Timer1; twice this value, 50 ms, is also the gap after which
// settle_ treats motion as stopped.
constexpr int TimerInterval = 25;
// How often the texts follow a motion, and how soon after it stops: quick enough to read as
// live, rare enough to leave the frames their time.
constexpr int SettleInterval = 100;

// A hint is "tooltip|status text"; without a "|" both are the same text.
template <class T>
void setHint(T* target, const QString& hint)
{
    // With "Zoom in|Zoom in current figure" the tooltip is "Zoom in" and the status tip is "Zoom
    // in current figure".
    const int bar = hint.indexOf('|');
    target->setToolTip(bar < 0 ? hint : hint.left(bar));
    target->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

// Keeps the main toolbar's separators at their fixed 8 pixels whatever the desktop style says.
class MainToolBarStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_ToolBarSeparatorExtent)
            return 8;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// A braced empty entry in the table has a null Name and is laid out as a separator.
struct MainToolButton {
    const char* Name;  // null for a separator
    ToolbarPicture Picture;
    const char* Hint;
    TForm1::Handler Handler;
};

// The order here is the order on the toolbar; buildMainToolBar finds PBt by its name and uses it
// without a check, so that entry must stay.
constexpr MainToolButton MainToolButtons[] = {
    {"ResetBt", ToolbarPicture::Reset, QT_TRANSLATE_NOOP("TForm1", "Reset|Reset current section"),
     &TForm1::ResetBtClick},
    {},
    {"LBtn", ToolbarPicture::RotateLeft, QT_TRANSLATE_NOOP("TForm1", "Y-axes rotation|Rotate current figure over Y-axis clockwise"),
     &TForm1::LBtnClick},
    {"RBtn", ToolbarPicture::RotateRight, QT_TRANSLATE_NOOP("TForm1", "Y-axes rotation|Rotate current figure over Y-axis otherwise"),
     &TForm1::RBtnClick},
    {"UBtn", ToolbarPicture::RotateUp, QT_TRANSLATE_NOOP("TForm1", "X-axes rotation|Rotate current figure over X-axis clockwise"),
     &TForm1::UBtnClick},
    {"DBtn", ToolbarPicture::RotateDown, QT_TRANSLATE_NOOP("TForm1", "X-axes rotation|Rotate current figure over X-axis otherwise"),
     &TForm1::DBtnClick},
    {"ZBtn1", ToolbarPicture::TurnLeft, QT_TRANSLATE_NOOP("TForm1", "Z-axes rotation|Rotate current figure over Z-axis clockwise"),
     &TForm1::ZBtn1Click},
    {"ZBtn2", ToolbarPicture::TurnRight, QT_TRANSLATE_NOOP("TForm1", "Z-axes rotation|Rotate current figure over Z-axis otherwise"),
     &TForm1::ZBtn2Click},
    {},
    {"ZinBtn", ToolbarPicture::ZoomIn, QT_TRANSLATE_NOOP("TForm1", "Zoom in|Zoom in current figure"),
     &TForm1::ZinBtnClick},
    {"ZoutBtn", ToolbarPicture::ZoomOut, QT_TRANSLATE_NOOP("TForm1", "Zoom out|Zoom out current figure"),
     &TForm1::ZoutBtnClick},
    {},
    {"AutoBtn", ToolbarPicture::Auto, QT_TRANSLATE_NOOP("TForm1", "Auto|Set on-off auto rotation"),
     &TForm1::AutoBtnClick},
    {"PrefBt", ToolbarPicture::Preferences, QT_TRANSLATE_NOOP("TForm1", "Preferences|Show preferences dialog box"),
     &TForm1::Preferences1Click},
    {},
    {"PBt", ToolbarPicture::Perspective, QT_TRANSLATE_NOOP("TForm1", "Perspective|Set perspective level"),
     &TForm1::PBtClick},
    {},
    {"AboutBtn", ToolbarPicture::About, QT_TRANSLATE_NOOP("TForm1", "About|Show program version and copyright information"),
     &TForm1::AboutBtnClick},
};

// Checkable items start ticked, because the View loop sets checked to the value of Checkable.
struct MenuItem {
    const char* Name;  // null for a separator
    const char* Caption;
    const char* Hint;
    TForm1::Handler Handler;
    QKeySequence Shortcut = {};
    bool Checkable = false;
};

}

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("Form1");
    setWindowTitle(WindowCaption);
    setWindowIcon(QIcon(ProgramIcon()));
    // The classic dialog font: 8 point, 11 pixels high.
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    setFont(font);
    // The bars are switched from the View menu only.
    setContextMenuPolicy(Qt::NoContextMenu);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(TimerInterval);
    // Each tick is a frame, so it goes through RunFrame and the panels wait for settle_.
    connect(Timer1, &QTimer::timeout, this, [this] { RunFrame(&TForm1::Timer1Timer); });
    settle_ = new QTimer(this);
    settle_->setSingleShot(true);
    settle_->setInterval(SettleInterval);
    // Fires SettleInterval after the first frame of a burst. If the last frame came less than 50
    // ms ago, motion is still going and it starts itself again; otherwise it paints the picture at
    // rest. For example, frames every 25 ms keep elapsed near 25, below 50, so it rearms.
    connect(settle_, &QTimer::timeout, this, [this] {
        showSceneState();
        if (moving_ && lastFrame_.elapsed() < 2 * TimerInterval)
            settle_->start();
        else if (moving_)
            restPicture();
    });

    buildMainMenu();
    buildMainToolBar();
    buildDrawingArea();
    StatusBar1 = new TStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    setStatusBar(StatusBar1);

    buildConstruction();
    buildConstructionSteps();
    buildPractise();
    buildTrueShape();
    buildDrawingNotice();
    // Comes after the panels are built, since it looks up a menu named Edit and the CopyPicture1
    // action by name and uses both without a check.
    addPictureToEditMenu();
    // Installed on the whole application so that keys reach eventFilter wherever the focus is; the
    // filter also sees Enter on PaintBox1 and resizes of TrueShapeView.
    qApp->installEventFilter(this);
    FormCreate();
    warnIfSettingsUnreadable();
    setUpDisplay();
}

// The solid outlives the window; it must not keep painting into a drawing area that is gone, nor
// ask the window which names to show. The panels hidden as the window goes must not call back.
TForm1::~TForm1()
{
    disconnect(FactsDock, nullptr, this, nullptr);
    disconnect(ConstructionSteps, nullptr, this, nullptr);
    disconnect(TrueShapeDock, nullptr, this, nullptr);
    disconnect(Practising, nullptr, this, nullptr);
    if (CurrentSolid) {
        CurrentSolid->SetCanvas(nullptr, 0, 0);
        CurrentSolid->SetStatusPanel(nullptr);
        // The new lambda captures nothing, so the solid can still call it after this window is
        // destroyed.
        CurrentSolid->NamedPoints = [](const gxObject& solid) { return NamedPointsOf(solid, false); };
    }
}

void TForm1::connectHandler(QAction* action, Handler handler)
{
    // The handler is captured by value, so each action keeps its own member pointer and every menu
    // command runs through Run.
    connect(action, &QAction::triggered, this, [this, handler] { Run(handler); });
}

void TForm1::buildMainMenu()
{
    buildFileMenu();
    QMenu* objects = menuBar()->addMenu(tr("&Objects"));
    // The same commands feed the object toolbar; a command marked GroupStart gets a separator
    // before it.
    for (const ObjectCommand& c : ObjectCommands()) {
        if (c.GroupStart)
            objects->addSeparator();
        QAction* item = objects->addAction(tr(c.Caption));
        item->setObjectName(c.MenuItem);
        setHint(item, tr(c.Hint));
        connectHandler(item, c.Handler);
    }
    objects->addSeparator();
    QAction* newSolid = objects->addAction(tr("New &solid..."));
    newSolid->setObjectName("Newsolid1");
    setHint(newSolid, tr("Make a solid of the sizes a problem gives"));
    connectHandler(newSolid, &TForm1::NewsolidClick);

    const MenuItem viewItems[] = {
        {"Showorhidetoolbar1", QT_TRANSLATE_NOOP("TForm1", "&Main toolbar"),
         QT_TRANSLATE_NOOP("TForm1", "Show or hide the main toolbar"),
         &TForm1::Showorhidetoolbar1Click, {}, true},
        {"Objecttoolbar1", QT_TRANSLATE_NOOP("TForm1", "&Object toolbar"),
         QT_TRANSLATE_NOOP("TForm1", "Show or hide the object toolbar"), &TForm1::Objecttoolbar1Click,
         {}, true},
        {"Statusbar2", QT_TRANSLATE_NOOP("TForm1", "&Statusbar"),
         QT_TRANSLATE_NOOP("TForm1", "Show or hide the statusbar"), &TForm1::Statusbar2Click, {}, true},
        {},
        {"Resetsech1", QT_TRANSLATE_NOOP("TForm1", "R&eset section"),
         QT_TRANSLATE_NOOP("TForm1", "Reset current section"), &TForm1::ResetBtClick},
        {"Refresh1", QT_TRANSLATE_NOOP("TForm1", "&Refresh"), QT_TRANSLATE_NOOP("TForm1", "Refresh window"),
         &TForm1::RefreshBtClick, QKeySequence(Qt::Key_F5)},
        {"Auto1", QT_TRANSLATE_NOOP("TForm1", "&Auto"), QT_TRANSLATE_NOOP("TForm1", "Set on-off auto rotation"),
         &TForm1::AutoBtnClick,
         QKeySequence(Qt::CTRL | Qt::Key_P)},
        {},
        {"Smoothlines1", QT_TRANSLATE_NOOP("TForm1", "Smoot&h lines"),
         QT_TRANSLATE_NOOP("TForm1", "Draw smooth lines instead of stepped ones"), &TForm1::Smoothlines1Click,
         {}, true},
        {"Standardview1", QT_TRANSLATE_NOOP("TForm1", "Standar&d view"),
         QT_TRANSLATE_NOOP("TForm1", "Turn the solid to show three of its faces"), &TForm1::Standardview1Click,
         QKeySequence(Qt::CTRL | Qt::Key_0)},
        {"Frontview1", QT_TRANSLATE_NOOP("TForm1", "&Front view"),
         QT_TRANSLATE_NOOP("TForm1", "Turn the solid back to how it was loaded"), &TForm1::Frontview1Click},
        {"Fit1", QT_TRANSLATE_NOOP("TForm1", "F&it"),
         QT_TRANSLATE_NOOP("TForm1", "Centre the solid and fit it to the drawing area"), &TForm1::Fit1Click,
         QKeySequence(Qt::CTRL | Qt::Key_9)},
        {"Fullscreen1", QT_TRANSLATE_NOOP("TForm1", "F&ull screen"),
         QT_TRANSLATE_NOOP("TForm1", "Show the drawing area on the whole screen"), &TForm1::Fullscreen1Click,
         QKeySequence(Qt::Key_F11), true},
        {},
        {"Preferences1", QT_TRANSLATE_NOOP("TForm1", "&Preferences..."),
         QT_TRANSLATE_NOOP("TForm1", "Show preferences dialog box"), &TForm1::Preferences1Click},
    };
    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->setObjectName("View");
    for (const MenuItem& m : viewItems) {
        if (!m.Name) {
            view->addSeparator();
            continue;
        }
        QAction* item = view->addAction(tr(m.Caption));
        item->setObjectName(m.Name);
        setHint(item, tr(m.Hint));
        item->setShortcut(m.Shortcut);
        item->setCheckable(m.Checkable);
        // Every checkable item starts ticked; for the others the call has no effect, since they
        // are not checkable.
        item->setChecked(m.Checkable);
        connectHandler(item, m.Handler);
    }
    // Found by the object names set in the loop; the menu finds them because QMenu::addAction
    // makes the menu the new action's parent.
    Showorhidetoolbar1 = view->findChild<QAction*>("Showorhidetoolbar1");
    Objecttoolbar1 = view->findChild<QAction*>("Objecttoolbar1");
    Statusbar2 = view->findChild<QAction*>("Statusbar2");
    Smoothlines1 = view->findChild<QAction*>("Smoothlines1");
    Fullscreen1 = view->findChild<QAction*>("Fullscreen1");

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName("Help");
    QAction* examples = help->addAction(tr("&Examples..."));
    examples->setObjectName("Examples1");
    setHint(examples, tr("Open one of the example lessons that come with the program"));
    connectHandler(examples, &TForm1::ExamplesClick);
    QAction* keys = help->addAction(tr("&Keys and mouse..."));
    keys->setObjectName("KeysAndMouse1");
    setHint(keys, tr("List every key and mouse gesture"));
    connectHandler(keys, &TForm1::KeysAndMouse1Click);
    QAction* about = help->addAction(tr("&About..."));
    about->setObjectName("About1");
    setHint(about, tr("Show program version and copyright information"));
    connectHandler(about, &TForm1::AboutBtnClick);
}

void TForm1::buildMainToolBar()
{
    ToolBar1 = addToolBar(tr("Main toolbar"));
    ToolBar1->setObjectName("ToolBar1");
    // Parented to the toolbar so that it is deleted with it, since QWidget::setStyle does not take
    // ownership of a style.
    auto* style = new MainToolBarStyle;
    style->setParent(ToolBar1);
    ToolBar1->setStyle(style);
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setContentsMargins(3, 3, 3, 3);
    // Hides the toolbar's own show and hide entry, leaving the View menu item to switch it.
    ToolBar1->toggleViewAction()->setVisible(false);

    for (const MainToolButton& b : MainToolButtons) {
        if (!b.Name) {
            ToolBar1->addSeparator();
            continue;
        }
        auto* button = new QToolButton(ToolBar1);
        button->setObjectName(b.Name);
        button->setIcon(ToolbarIcon(b.Picture));
        button->setAutoRaise(true);
        button->setFixedSize(26, 24);
        button->setFocusPolicy(Qt::NoFocus);
        setHint(button, tr(b.Hint));
        // The handler is copied into h, since b is only a reference into the table for one pass of
        // the loop.
        connect(button, &QToolButton::clicked, this, [this, h = b.Handler] { Run(h); });
        ToolBar1->addWidget(button);
    }

    PBt = ToolBar1->findChild<QToolButton*>("PBt");
    // Wider than the other buttons to make room for the popup arrow.
    PBt->setFixedSize(38, 24);
    PBt->setPopupMode(QToolButton::MenuButtonPopup);
    PBt->setEnabled(false);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    auto* levels = new QActionGroup(PopupMenu1);
    const char* captions[] = {QT_TRANSLATE_NOOP("TForm1", "&Super big"), QT_TRANSLATE_NOOP("TForm1", "&Normal"),
        QT_TRANSLATE_NOOP("TForm1", "S&mall"), QT_TRANSLATE_NOOP("TForm1", "E&xtra small"),
        QT_TRANSLATE_NOOP("TForm1", "&OFF")};
    const Handler handlers[] = {&TForm1::mi1Click, &TForm1::mi2Click, &TForm1::mi3Click, &TForm1::mi4Click,
                                &TForm1::mi5Click};
    QAction** items[] = {&mi1, &mi2, &mi3, &mi4, &mi5};
    // Five levels, with index i wired to mi(i+1); the action group makes them exclusive, and
    // Normal, mi2, is ticked at the start.
    for (int level = 0; level < 5; ++level) {
        QAction* item = PopupMenu1->addAction(tr(captions[level]));
        item->setObjectName(QString("mi%1").arg(level + 1));
        item->setCheckable(true);
        item->setActionGroup(levels);
        connectHandler(item, handlers[level]);
        *items[level] = item;
    }
    mi2->setChecked(true);
    PBt->setMenu(PopupMenu1);
}

void TForm1::buildObjectToolBar()
{
    ToolBar2 = new QFrame;
    ToolBar2->setObjectName("ToolBar2");
    ToolBar2->setFixedWidth(ObjectToolBarWidth);
    for (const ObjectCommand& c : ObjectCommands()) {
        auto* button = new QToolButton(ToolBar2);
        button->setObjectName(QString(c.Stem) + "Bt");
        // Positioned in absolute pixels inside ToolBar2, so a command's Left plus Width must fit
        // within ObjectToolBarWidth.
        button->setGeometry(c.Left, c.Top, c.Width, SpeedButtonHeight);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(SpeedButtonIconSize, SpeedButtonIconSize));
        button->setIcon(ObjectButtonIcon(c));
        setHint(button, tr(c.Hint));
        connect(button, &QToolButton::clicked, this, [this, h = c.Handler] { Run(h); });
    }
}

void TForm1::buildDrawingArea()
{
    buildObjectToolBar();

    Panel1 = new QFrame;
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setAutoFillBackground(true);
    QPalette palette = Panel1->palette();
    palette.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(palette);

    PaintBox1 = new TPaintBox(Panel1);
    PaintBox1->setObjectName("PaintBox1");
    auto* panelLayout = new QHBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(PaintBox1);
    // The drawing area changes size with the window and whenever a bar is shown or hidden; either
    // way the solid is fitted to the new size and drawn on the new, white picture.
    connect(PaintBox1, &TPaintBox::Resized, this, [this] { Run(&TForm1::FormResize); });
    connect(PaintBox1, &TPaintBox::Paint, this, [this] { Run(&TForm1::PaintBox1Paint); });
    connectGestures();

    auto* central = new QWidget;
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar2);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(Panel1, 1);
    // The point entry row sits below the drawing area, which takes all the spare height through
    // its stretch of 1.
    column->addWidget(buildPointEntry());
    layout->addLayout(column, 1);
    setCentralWidget(central);
}

bool TForm1::Run(Handler handler)
{
    // The lambda captures by reference, and it is called before Run returns.
    return Run([&] { (this->*handler)(); });
}

bool TForm1::Run(const std::function<void()>& command)
{
    // An exception is shown and swallowed; the panels are updated and the changes shown whether or
    // not the command completed.
    const bool completed = RunReportingErrors(command);
    // A pending settle is dropped because this refresh does its work now, and a motion still in
    // progress is ended by painting the picture at rest.
    settle_->stop();
    showSceneState();
    if (moving_)
        restPicture();
    PaintBox1->ShowChanges();
    return completed;
}

bool TForm1::RunFrame(Handler handler)
{
    return RunFrame([&] { (this->*handler)(); });
}

// The timer is started by the first frame of a burst, not restarted by each: a spin that goes on
// for minutes still has its title and panels brought up to date every SettleInterval.
bool TForm1::RunFrame(const std::function<void()>& frame)
{
    // Unlike Run, the panels are not refreshed here; only the picture's changes are shown.
    const bool completed = RunReportingErrors(frame);
    PaintBox1->ShowChanges();
    moving_ = true;
    // Time stamp of this frame, read by settle_ to tell whether frames are still coming.
    lastFrame_.start();
    // The title marks unsaved changes from the first frame that makes them.
    if (!lessonPath_.isEmpty() && !isWindowModified())
        showLessonState();
    // Not restarted if it is already running, so a long spin still gets its panels refreshed every
    // SettleInterval.
    if (!settle_->isActive())
        settle_->start();
    return completed;
}

void TForm1::showSceneState()
{
    if (Practising)
        Practising->Follow(CurrentSolid);
    // While the pupil constructs the section, the steps panel must not show it.
    if (ConstructionSteps)
        ConstructionSteps->Follow(Practising && Practising->Active() ? nullptr : CurrentSolid);
    showLessonState();
    showConstructionState();
    showPractiseState();
}

void TForm1::restPicture()
{
    // Cleared before painting, so that moving_ is false even if painting throws.
    moving_ = false;
    RunReportingErrors([] {
        if (CurrentSolid)
            CurrentSolid->PaintPicture();
    });
    PaintBox1->ShowChanges();
}

void TForm1::DisplayHint(const QString& hint)
{
    const int bar = hint.indexOf('|');
    // Panel 2 shows the text after the bar; "Auto|Set on-off auto rotation" shows "Set on-off auto
    // rotation", and a hint with no bar is shown whole.
    StatusBar1->Panels[2]->setText(bar < 0 ? hint : hint.mid(bar + 1));
}

bool TForm1::event(QEvent* event)
{
    // Status tips are consumed here and written to panel 2, instead of going to QMainWindow's own
    // handling of them.
    if (event->type() == QEvent::StatusTip) {
        DisplayHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

// Keys are the window's wherever the focus sits in it, so the filter watches the whole
// application and takes the presses aimed at this window; a menu bar in keyboard mode keeps its
// arrows, and other windows (the dialogs, open menus) keep all of theirs.
bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the drawing area clears the hint left behind by a menu or a button.
    if (event->type() == QEvent::Enter && watched == PaintBox1)
        DisplayHint({});
    // The true shape is drawn again whenever its view changes size.
    if (event->type() == QEvent::Resize && watched == TrueShapeView)
        showTrueShape();
    // Enter and Resize events reach this test and return false, so their targets still receive
    // them.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // A menu chosen by its shortcut leaves the focus on the menu bar, so only a menu bar with an
    // item highlighted (keyboard mode) keeps its keys; otherwise Esc would never reach the window.
    const auto* bar = qobject_cast<QMenuBar*>(widget);
    if (widget->window() != this || (bar && bar->activeAction()))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // While the point entry has the focus, the keys are its own: the window's Enter (reset), Esc
    // (close) and arrows must not act on keys the entry passes on.
    if (PointEntry && QApplication::focusWidget() == PointEntry)
        return widget == PointEntry && pointEntryKey(*key);
    bool handled = false;
    const auto command = [&] { handled = FormKeyDown(*key); };
    // Keys that only move the view count as frames, so holding an arrow key repeats through
    // RunFrame and the panels wait for settle_; any other key refreshes everything at once.
    if (MovesViewOnly(key->key()))
        RunFrame(command);
    else
        Run(command);
    // True consumes the press, so a key that FormKeyDown handled does not also reach the focused
    // widget.
    return handled;
}

void TForm1::Preferences1Click()
{
    RunPreferencesDialog(PreferencesDialog());
    // Erasing with the new pens would leave traces of what the old ones drew: the picture is
    // painted afresh instead.
    RefreshBtClick();
}

void TForm1::AboutBtnClick()
{
    // exec blocks until the box is closed.
    AboutDialog().exec();
}

TForm3& TForm1::PreferencesDialog()
{
    // Made on first use and kept for the window's life, so later calls return the same dialog.
    if (!preferencesDialog_)
        preferencesDialog_ = std::make_unique<TForm3>();
    return *preferencesDialog_;
}

TAboutBox& TForm1::AboutDialog()
{
    if (!aboutDialog_)
        aboutDialog_ = std::make_unique<TAboutBox>();
    return *aboutDialog_;
}
