/*
 * Turns, moves and zooms every solid in the scene through SolidList and redraws them all after
 * each change. The toolbar and key handlers map onto these with fixed steps; the perspective menu
 * items and the perspective button share choosePerspective; FormKeyDown sends each key first to
 * cancelling an action under way, then to the window's key table.
 */
#include "app/form1.h"
#include "construction/history.h"
#include "app/practisemode.h"
#include "app/paintbox.h"
#include "solid/solidlist.h"
#include <QAction>
#include <QKeyEvent>
#include <QTimer>

namespace {

constexpr double RotationStep = 3.0;
constexpr double MoveStep = 0.1;
constexpr double ZoomStep = 0.1;

}

void TForm1::rotate(double ax, double ay, double az)
{
    SolidList.RotateAll(ax, ay, az);
    SolidList.RedrawAll();
}

void TForm1::shift(double dx, double dy)
{
    SolidList.MoveAll(dx, dy, 0);
    SolidList.RedrawAll();
}

void TForm1::zoom(double factor)
{
    // Zooms about the middle of the drawing area.
    zoomAt(factor, PaintBox1->width() / 2, PaintBox1->height() / 2);
}

void TForm1::zoomAt(double factor, double x, double y)
{
    SolidList.ZoomPictureAll(factor, x, y);
    SolidList.RedrawAll();
}

void TForm1::UBtnClick() { rotate(-RotationStep, 0, 0); }
void TForm1::DBtnClick() { rotate(RotationStep, 0, 0); }
void TForm1::LBtnClick() { rotate(0, -RotationStep, 0); }
void TForm1::RBtnClick() { rotate(0, RotationStep, 0); }
void TForm1::ZBtn1Click() { rotate(0, 0, RotationStep); }
void TForm1::ZBtn2Click() { rotate(0, 0, -RotationStep); }
void TForm1::RMBtnClick() { shift(MoveStep, 0); }
void TForm1::LMBtnClick() { shift(-MoveStep, 0); }
void TForm1::UMBtnClick() { shift(0, MoveStep); }
void TForm1::DMBtnClick() { shift(0, -MoveStep); }
// Zooming in by 1.1 and then out by 0.9 leaves 0.99 of the size, not the size before.
void TForm1::ZinBtnClick() { zoom(1 + ZoomStep); }
void TForm1::ZoutBtnClick() { zoom(1 - ZoomStep); }

void TForm1::AutoBtnClick()
{
    if (Timer1->isActive())
        Timer1->stop();
    else
        Timer1->start();
}

void TForm1::Timer1Timer()
{
    // Each tick turns the scene by these fixed amounts about all three axes at once.
    SolidList.RotateAll(3.0, 1.0, 5.0);
    SolidList.RedrawAll();
}

void TForm1::RefreshBtClick()
{
    PaintBox1->Refresh();
    SolidList.RedrawAll();
}

void TForm1::ResetBtClick()
{
    if (CurrentSolid)
        ResetSectionUndoably(*CurrentSolid);
    // Checked again after the reset: whenever there is no current solid at this point, the cube
    // command runs instead.
    if (!CurrentSolid)
        CubeBtClick();
}

void TForm1::choosePerspective(int level)
{
    // level indexes perspectiveItems, so it must be in range; mi1Click to mi5Click pass 0 to 4.
    perspectiveItems()[level]->setChecked(true);
    SetPerspective(level);
}

void TForm1::mi1Click() { choosePerspective(0); }
void TForm1::mi2Click() { choosePerspective(1); }
void TForm1::mi3Click() { choosePerspective(2); }
void TForm1::mi4Click() { choosePerspective(3); }
void TForm1::mi5Click() { choosePerspective(4); }

void TForm1::PBtClick()
{
    if (!CurrentSolid)
        return;
    const auto items = perspectiveItems();
    // Finds the last checked item, or -1 if none is; the next level wraps around: with five items
    // and the fifth checked, (4 + 1) % 5 gives 0, and with none checked it also gives 0.
    int checked = int(items.size()) - 1;
    while (checked >= 0 && !items[checked]->isChecked())
        --checked;
    choosePerspective((checked + 1) % int(items.size()));
}

// Esc steps out of full screen as F11 does (the panels first, then full screen itself) before it
// closes the program.
void TForm1::closeForm()
{
    if (isFullScreen())
        Fullscreen1Click();
    else
        close();
}

// Enter and Esc change the scene or end the program; every other key of the window's only
// turns, moves or zooms the view.
bool TForm1::MovesViewOnly(int key)
{
    // Return, Enter and Escape give false; every other key gives true.
    return key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape;
}

bool TForm1::FormKeyDown(const QKeyEvent& key)
{
    // Esc first ends a drag under way; only a second Esc closes.
    if (key.key() == Qt::Key_Escape && (PaintBox1->CancelGesture() || Practising->Cancel() || CancelPlaneDefinition()))
        return true;
    // Keys are looked up in the window's key table and the first entry for the key calls its
    // member function; false lets the key go on to other handlers.
    for (const WindowKey& k : WindowKeys()) {
        if (k.Key == key.key()) {
            (this->*k.Action)();
            return true;
        }
    }
    return false;
}
