#include "platform/tcanvas.h"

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

QPen TCanvas::qtPen() const
{
    static constexpr Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
        Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen, Qt::SolidLine};
    const Qt::PenStyle style = Pen.style() < std::size(styles) ? styles[Pen.style()] : Qt::NoPen;
    QPen pen(toQColor(Pen.color()), std::max(Pen.width(), 1), style);
    return pen;
}

QBrush TCanvas::qtBrush() const
{
    static constexpr Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush, Qt::HorPattern,
        Qt::VerPattern, Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    const Qt::BrushStyle style =
        Brush.style() < std::size(styles) ? styles[Brush.style()] : Qt::NoBrush;
    return QBrush(toQColor(Brush.color()), style);
}

void TCanvas::MoveTo(int x, int y)
{
    position_ = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    if (device_) {
        QPainter& p = painter();
        p.setPen(qtPen());
        p.drawLine(position_, to);
    }
    position_ = to;
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (!device_)
        return;
    QPainter& p = painter();
    p.setPen(qtPen());
    p.setBrush(qtBrush());
    p.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

void TCanvas::Polygon(const QPoint* points, int lastIndex)
{
    if (!device_ || lastIndex < 0)
        return;
    QPainter& p = painter();
    p.setPen(qtPen());
    p.setBrush(qtBrush());
    p.drawPolygon(points, lastIndex + 1, Qt::WindingFill);
}
