#include "app/statusbar.h"
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace {

constexpr int StatusBarHeight = 19;

int neededWidth(const QLabel* label)
{
    const QMargins m = label->contentsMargins();
    return label->fontMetrics().horizontalAdvance(label->text()) + m.left() + m.right() + 2 * label->margin() + 4;
}

struct PanelLayout {
    int width;
    bool lowered;
};
constexpr PanelLayout Layouts[3] = {{220, false}, {70, true}, {500, true}};

// The panels stand side by side. The section's panel grows beyond its width to hold its whole
// message and the hint panel takes what is left of the window, so that no message is cut where
// the window has room for it; the panels never dictate how narrow the window may be.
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
    // The presentation size's: the perspective's panel grows with its text.
    double scale = 1;
    QSize sizeHint() const override { return {0, labels_[0]->sizeHint().height()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

    void arrange()
    {
        int widths[3] = {std::max(Layouts[0].width, neededWidth(labels_[0])), int(Layouts[1].width * scale), 0};
        widths[2] = std::max(width() - widths[0] - widths[1], Layouts[2].width);
        int left = 0;
        for (int i = 0; i < 3; ++i) {
            labels_[i]->setGeometry(left, 0, widths[i], height());
            left += widths[i];
        }
    }

protected:
    void resizeEvent(QResizeEvent*) override { arrange(); }

private:
    QLabel* labels_[3] = {};
};

}

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setFixedHeight(StatusBarHeight);
    normalFont_ = font();
    auto* strip = new PanelStrip(this);
    strip_ = strip;
    addWidget(strip, 1);
    for (int i = 0; i < 3; ++i) {
        Panels[i] = new TStatusPanel(this);
        connect(Panels[i], &TStatusPanel::textChanged, strip->label(i), &QLabel::setText);
        connect(Panels[i], &TStatusPanel::textChanged, strip, &PanelStrip::arrange);
    }
}

void TStatusBar::setScale(double scale)
{
    // The bar's own font may be set in pixels or in points, as the style has it.
    QFont font = normalFont_;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else
        font.setPixelSize(int(std::lround(font.pixelSize() * scale)));
    setFont(font);
    setFixedHeight(int(std::lround(StatusBarHeight * scale)));
    auto* strip = static_cast<PanelStrip*>(strip_);
    strip->scale = scale;
    strip->arrange();
}
