#include "app/drawingnotice.h"
#include <QApplication>

namespace {

// Larger than the panels' texts: it is read from across the room, for a moment.
constexpr double NoticeFontScale = 1.5;
// Of the drawing area's width, so that a long reason wraps instead of running off.
constexpr double NoticeWidthShare = 0.8;

}

DrawingNotice::DrawingNotice(QWidget* drawingArea) : QLabel(drawingArea)
{
    setObjectName("DrawingNotice");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setStyleSheet("color: white; background: rgba(160, 0, 0, 215); border-radius: 6px; padding: 6px 12px");
    setScale(1);
    hide();
    hide_.setSingleShot(true);
    hide_.setInterval(ShownMs);
    connect(&hide_, &QTimer::timeout, this, &QWidget::hide);
}

void DrawingNotice::setScale(double scale)
{
    QFont large = QApplication::font();
    large.setPointSizeF(large.pointSizeF() * NoticeFontScale * scale);
    large.setBold(true);
    setFont(large);
    if (isVisible())
        place();
}

void DrawingNotice::showText(const QString& text)
{
    setText(text);
    place();
    show();
    raise();
    hide_.start();
}

// Centred at the top of the drawing, where the solid seldom is.
void DrawingNotice::place()
{
    const int area = parentWidget()->width();
    const int width = std::min(int(area * NoticeWidthShare), sizeHint().width());
    resize(width, heightForWidth(width));
    move((area - width) / 2, int(fontMetrics().height() * 0.5));
}
