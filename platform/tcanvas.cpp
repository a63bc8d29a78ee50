#include "platform/tcanvas.h"
#include <string_view>

void TBrush::setColor(TColor c)
{
    color_ = c;
    if (style_ == bsClear)
        style_ = bsSolid;
}

void TBrush::setStyle(TBrushStyle s)
{
    style_ = s;
    if (s == bsClear)
        color_ = clWhite;
}

TCanvas::TCanvas(QPaintDevice* device) : device_(device) {}

TCanvas::~TCanvas() = default;

void TCanvas::setDevice(QPaintDevice* device)
{
    release();
    device_ = device;
}

void TCanvas::release()
{
    painter_.reset();
    penApplied_ = brushApplied_ = false;
}

// Opening a painter per primitive costs more than the primitive itself on a large image, so one
// painter stays open until release() or a change of device.
QPainter& TCanvas::painter()
{
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(device_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
    }
    return *painter_;
}

void TCanvas::applyPen()
{
    if (penApplied_ && appliedPen_ == Pen)
        return;
    static constexpr Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
        Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen, Qt::SolidLine};
    const Qt::PenStyle style = Pen.style() < std::size(styles) ? styles[Pen.style()] : Qt::NoPen;
    painter().setPen(QPen(toQColor(Pen.color()), std::max(Pen.width(), 1), style));
    appliedPen_ = Pen;
    penApplied_ = true;
}

void TCanvas::applyBrush()
{
    if (brushApplied_ && appliedBrush_ == Brush)
        return;
    static constexpr Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush, Qt::HorPattern,
        Qt::VerPattern, Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    const Qt::BrushStyle style =
        Brush.style() < std::size(styles) ? styles[Brush.style()] : Qt::NoBrush;
    painter().setBrush(QBrush(toQColor(Brush.color()), style));
    appliedBrush_ = Brush;
    brushApplied_ = true;
}

bool TCanvas::paints() const
{
    return device_ && (!keptPart_ || (part_ && std::string_view(part_) == keptPart_));
}

void TCanvas::MoveTo(int x, int y)
{
    position_ = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    if (paints()) {
        applyPen();
        painter().drawLine(position_, to);
    }
    position_ = to;
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (!paints())
        return;
    applyPen();
    applyBrush();
    painter().drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

void TCanvas::Polygon(const QPoint* points, int lastIndex)
{
    if (!paints() || lastIndex < 0)
        return;
    applyPen();
    applyBrush();
    painter().drawPolygon(points, lastIndex + 1, Qt::WindingFill);
}
