#include "app/form1.h"
#include "app/paintbox.h"
#include "solid/solidlist.h"
#include <cmath>

namespace {

// A drag across 300 pixels turns the solid by a quarter turn.
constexpr double DegreesPerPixel = 90.0 / 300.0;
// One notch of the wheel zooms by a tenth; a notch back undoes it exactly.
constexpr double ZoomPerNotch = 1.1;

double meanDepth(const gxObject& solid)
{
    double sum = 0;
    for (const Point3D& v : solid.Vertices)
        sum += v.z;
    return sum / double(solid.Vertices.size());
}

}

void TForm1::connectGestures()
{
    connect(PaintBox1, &TPaintBox::Clicked, this,
            [this](int x, int y, Qt::KeyboardModifiers modifiers) { Run([&] { PaintBox1MouseDown(x, y, modifiers); }); });
    connect(PaintBox1, &TPaintBox::TurnDragged, this,
            [this](int dx, int dy) { RunFrame([&] { PaintBox1TurnDrag(dx, dy); }); });
    connect(PaintBox1, &TPaintBox::MoveDragged, this,
            [this](int dx, int dy) { RunFrame([&] { PaintBox1MoveDrag(dx, dy); }); });
    connect(PaintBox1, &TPaintBox::Wheeled, this,
            [this](double notches, int x, int y) { RunFrame([&] { PaintBox1Wheel(notches, x, y); }); });
}

// Horizontal motion turns about the screen's vertical axis, vertical motion about the horizontal
// one, each in the direction that carries the near side of the solid along with the cursor.
void TForm1::PaintBox1TurnDrag(int dx, int dy)
{
    rotate(dy * DegreesPerPixel, dx * DegreesPerPixel, 0);
}

// The solid keeps under the cursor: a pixel is converted to model units at the depth of the
// solid's middle, where the perspective scales it.
void TForm1::PaintBox1MoveDrag(int dx, int dy)
{
    if (!CurrentSolid)
        return;
    const gxObject& s = *CurrentSolid;
    const double perPixel = (s.EyeDist - meanDepth(s)) / ((s.EyeDist - s.ScreenDist) * s.View.Zoom);
    shift(dx * perPixel * s.FitX / std::max(s.CanvasWidth, 1),
          -dy * perPixel * s.FitY / std::max(s.CanvasHeight, 1));
}

// The place under the cursor stays under it.
void TForm1::PaintBox1Wheel(double notches, int x, int y)
{
    zoomAt(std::pow(ZoomPerNotch, notches), x, y);
}
