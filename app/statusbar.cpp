#include "app/statusbar.h"
#include <QLabel>

namespace {

constexpr int StatusBarHeight = 19;

struct PanelLayout {
    int width;
    bool lowered;
    bool yielding;
};
constexpr PanelLayout Layouts[3] = {{220, false, false}, {70, true, false}, {500, true, true}};

// A panel keeps its width; only the long last one gives way when the window is narrower, so that
// it never dictates the window's minimum width.
class PanelLabel : public QLabel {
public:
    PanelLabel(const PanelLayout& layout, QWidget* parent) : QLabel(parent), width_(layout.width)
    {
        setFrameStyle(layout.lowered ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        if (layout.yielding)
            setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        else
            setFixedWidth(width_);
    }
    QSize sizeHint() const override { return {width_, QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

private:
    int width_;
};

}

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setFixedHeight(StatusBarHeight);
    for (int i = 0; i < 3; ++i) {
        auto* label = new PanelLabel(Layouts[i], this);
        label->setObjectName(QString("Panel%1").arg(i));
        addWidget(label);
        Panels[i] = new TStatusPanel(this);
        connect(Panels[i], &TStatusPanel::textChanged, label, &QLabel::setText);
    }
}
