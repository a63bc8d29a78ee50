#include "app/form1.h"
#include "app/paintbox.h"
#include "platform/tcanvas.h"
#include <QDockWidget>

namespace {

// A panel this wide holds a line of the section's facts or a step of the construction.
constexpr int ReadableDockWidth = 240;
// The drawing area keeps at least this much of the window when a panel widens.
constexpr int LeastDrawingWidth = 200;

}

void TForm1::keepDocksReadable()
{
    for (QDockWidget* dock : findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        const int readable = int(ReadableDockWidth * PaintBox1->Canvas()->presentationScale());
        const int wanted = std::min(readable, dock->width() + PaintBox1->width() - LeastDrawingWidth);
        if (dock->isVisible() && !dock->isFloating() && dock->width() < wanted)
            resizeDocks({dock}, {wanted}, Qt::Horizontal);
    }
}
