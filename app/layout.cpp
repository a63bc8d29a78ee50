#include "app/form1.h"
#include "app/statusbar.h"
#include "catalogue/revolution.h"
#include "prefs/preferences.h"
#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>
#include <algorithm>

namespace {

const QString Section = "Window";
const QRect DefaultBounds(162, 17, 497, 544);
// Smaller than this the window shows too little of itself to be resized back by hand.
constexpr QSize MinimumUsableSize(120, 90);
// A window must show at least this much of itself on some screen to be grabbed and moved.
constexpr QSize MinimumVisiblePart(40, 20);
// Room for the frame a window manager adds once the window is shown (borders and a title bar),
// which the stored bounds do not hold.
constexpr QSize FrameAllowance(12, 40);

bool onSomeScreen(const QRect& bounds)
{
    const auto screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
        const QRect seen = screen->geometry().intersected(bounds);
        return seen.width() >= MinimumVisiblePart.width() && seen.height() >= MinimumVisiblePart.height();
    });
}

// The screen that shows most of the bounds, else the primary one.
const QScreen* screenOf(const QRect& bounds)
{
    const QScreen* best = QGuiApplication::primaryScreen();
    qint64 most = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect seen = screen->availableGeometry().intersected(bounds);
        if (qint64(seen.width()) * seen.height() > most) {
            most = qint64(seen.width()) * seen.height();
            best = screen;
        }
    }
    return best;
}

// Stored bounds are used as they stand unless they would leave the window out of the user's reach:
// too small to handle, or nowhere on any screen; then the defaults take their place. A window
// stored on a larger screen is shrunk and moved onto the one it is restored on, frame and all,
// so that its status bar and its edges can be reached.
QRect reachableBounds(QRect bounds)
{
    if (bounds.width() < MinimumUsableSize.width() || bounds.height() < MinimumUsableSize.height())
        bounds.setSize(DefaultBounds.size());
    if (!onSomeScreen(bounds))
        bounds.moveTopLeft(DefaultBounds.topLeft());
    const QScreen* screen = screenOf(bounds);
    if (!screen)
        return bounds;
    const QRect available = screen->availableGeometry();
    bounds.setSize(bounds.size().boundedTo(available.size() - FrameAllowance));
    const QSize room = available.size() - FrameAllowance;
    bounds.moveLeft(std::clamp(bounds.left(), available.left(), available.left() + room.width() - bounds.width()));
    bounds.moveTop(std::clamp(bounds.top(), available.top(), available.top() + room.height() - bounds.height()));
    return bounds;
}

// Kept within what a window can be, so that no sum of a position and a size overflows.
int readBound(const char* key, int defaultValue)
{
    return std::clamp(ReadWholeNumber(Section, key, defaultValue), -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

}

void TForm1::FormCreate()
{
    ToolBar1->setVisible(SettingsFile->ReadBool(Section, "MToolBar", true));
    Showorhidetoolbar1->setChecked(!ToolBar1->isHidden());
    ToolBar2->setVisible(SettingsFile->ReadBool(Section, "OToolBar", true));
    Objecttoolbar1->setChecked(!ToolBar2->isHidden());
    StatusBar1->setVisible(SettingsFile->ReadBool(Section, "StatusBar", true));
    Statusbar2->setChecked(!StatusBar1->isHidden());

    const QRect stored(readBound("Left", DefaultBounds.left()), readBound("Top", DefaultBounds.top()),
                       readBound("Width", DefaultBounds.width()), readBound("Height", DefaultBounds.height()));
    // The window manager adds its frame only once the window is shown, so the size is given to the
    // window itself and read back from it at close: the stored size does not grow by a frame each run.
    const QRect bounds = reachableBounds(stored);
    QWidget::move(bounds.topLeft());
    resize(bounds.size());
}

void TForm1::FormClose()
{
    const QRect bounds = leaveFullScreen();
    TIniChanges layout;
    layout.WriteBool(Section, "MToolBar", !ToolBar1->isHidden());
    layout.WriteBool(Section, "OToolBar", !ToolBar2->isHidden());
    layout.WriteBool(Section, "StatusBar", !StatusBar1->isHidden());
    writeConstructionLayout(layout);
    layout.WriteFloat(Section, "Left", bounds.x());
    layout.WriteFloat(Section, "Top", bounds.y());
    layout.WriteFloat(Section, "Width", bounds.width());
    layout.WriteFloat(Section, "Height", bounds.height());
    // A settings file that cannot be read was reported when the window opened and is never
    // replaced: asking again at close, only to be told to close without saving, would help nobody.
    if (SettingsFile->ReadError().isEmpty())
        SettingsFile->Write(layout);
    ReleaseGeneratedBuffers();
}

// The menu item's check mark is inverted by the item itself as it is chosen.
void TForm1::toggleBar(QWidget* bar)
{
    bar->setVisible(bar->isHidden());
    FormResize();
}

void TForm1::Showorhidetoolbar1Click() { toggleBar(ToolBar1); }
void TForm1::Objecttoolbar1Click() { toggleBar(ToolBar2); }
void TForm1::Statusbar2Click() { toggleBar(StatusBar1); }
