#include "app/form1.h"
#include "app/paintbox.h"
#include "solid/solidlist.h"
#include <QAction>
#include <QKeyEvent>
#include <QTimer>

namespace {

constexpr double RotationStep = 3.0;
constexpr double MoveStep = 0.1;
constexpr double ZoomStep = 0.1;

struct KeyBinding {
    int Key;
    TForm1::Handler Handler;
};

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
    SolidList.ScaleAll(factor, factor, factor);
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
        CurrentSolid->ResetSection();
    if (!CurrentSolid)
        CubeBtClick();
}

void TForm1::choosePerspective(int level)
{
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
    int checked = int(items.size()) - 1;
    while (checked >= 0 && !items[checked]->isChecked())
        --checked;
    choosePerspective((checked + 1) % int(items.size()));
}

// Esc leaves full screen before it closes the program.
void TForm1::closeForm()
{
    if (isFullScreen())
        setFullScreen(false);
    else
        close();
}

// Only the key counts, never Shift or Ctrl. The main keyboard's + and - zoom as the keypad's do,
// and so does = (the + key unshifted on most layouts). Navigation keys count from either block, as
// the keypad with Num Lock off sends the same keys.
bool TForm1::MovesViewOnly(int key)
{
    return key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape;
}

bool TForm1::FormKeyDown(const QKeyEvent& key)
{
    static constexpr KeyBinding Bindings[] = {
        {Qt::Key_Return, &TForm1::ResetBtClick},
        {Qt::Key_Enter, &TForm1::ResetBtClick},
        {Qt::Key_Escape, &TForm1::closeForm},
        {Qt::Key_PageUp, &TForm1::ZBtn2Click},
        {Qt::Key_PageDown, &TForm1::RBtnClick},
        {Qt::Key_End, &TForm1::DBtnClick},
        {Qt::Key_Home, &TForm1::UBtnClick},
        {Qt::Key_Left, &TForm1::LMBtnClick},
        {Qt::Key_Up, &TForm1::UMBtnClick},
        {Qt::Key_Right, &TForm1::RMBtnClick},
        {Qt::Key_Down, &TForm1::DMBtnClick},
        {Qt::Key_Insert, &TForm1::ZBtn1Click},
        {Qt::Key_Delete, &TForm1::LBtnClick},
        {Qt::Key_Plus, &TForm1::ZinBtnClick},
        {Qt::Key_Equal, &TForm1::ZinBtnClick},
        {Qt::Key_Minus, &TForm1::ZoutBtnClick},
    };
    // Esc first ends a drag under way; only a second Esc closes.
    if (key.key() == Qt::Key_Escape && PaintBox1->CancelGesture())
        return true;
    for (const KeyBinding& b : Bindings) {
        if (b.Key == key.key()) {
            (this->*b.Handler)();
            return true;
        }
    }
    return false;
}
