#include "app/statusbar.h"
#include <QLabel>

namespace {

constexpr int StatusBarHeight = 19;

struct PanelLayout {
    int width;
    bool lowered;
};
constexpr PanelLayout Layouts[3] = {{220, false}, {70, true}, {500, true}};

// The panels keep their widths side by side and are cut off at the window's edge, so that they
// never dictate how narrow the window may be.
class PanelStrip : public QWidget {
public:
    explicit PanelStrip(QWidget* parent) : QWidget(parent)
    {
        for (int i = 0; i < 3; ++i) {
            labels_[i] = new QLabel(this);
            labels_[i]->setObjectName(QString("Panel%1").arg(i));
            labels_[i]->setFrameStyle(Layouts[i].lowered ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        }
    }
    QLabel* label(int i) const { return labels_[i]; }
    QSize sizeHint() const override { return {0, labels_[0]->sizeHint().height()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        int left = 0;
        for (int i = 0; i < 3; ++i) {
            labels_[i]->setGeometry(left, 0, Layouts[i].width, height());
            left += Layouts[i].width;
        }
    }

private:
    QLabel* labels_[3] = {};
};

}

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setFixedHeight(StatusBarHeight);
    auto* strip = new PanelStrip(this);
    addWidget(strip, 1);
    for (int i = 0; i < 3; ++i) {
        Panels[i] = new TStatusPanel(this);
        connect(Panels[i], &TStatusPanel::textChanged, strip->label(i), &QLabel::setText);
    }
}
