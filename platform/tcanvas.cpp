/*
 * Implements TCanvas, which paints its primitives through one QPainter that opens on first use and
 * stays open until release(). Lines are queued per pen in batches_ and drawn by flush(), which
 * every other primitive and every change of painter state calls first. Every stroke grows two
 * boxes: painted_, which ErasePainted clears in one go, and changed_, which takeChanged hands out.
 * When the device is a TDisplayList, an erase clears the list instead of filling, and text goes to
 * the list.
 */
#include "platform/tcanvas.h"
#include "platform/displaylist.h"
#include <string_view>
#include <algorithm>
#include <utility>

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

TCanvas::TCanvas(QPaintDevice* device) : device_(device), list_(dynamic_cast<TDisplayList*>(device))
{
    Font.setPixelSize(TextPixelSize);
}

TCanvas::~TCanvas() = default;

void TCanvas::setDevice(QPaintDevice* device)
{
    release();
    device_ = device;
    list_ = dynamic_cast<TDisplayList*>(device);
    forget();
}

void TCanvas::flush()
{
    // Non-empty batches always form a prefix, because LineTo takes the first batch that is empty
    // or has the same pen. So the first empty batch ends the used ones.
    for (LineBatch& batch : batches_) {
        if (batch.lines.empty())
            break;
        applyPen(batch.pen);
        painter().drawLines(batch.lines.data(), int(batch.lines.size()));
        batch.lines.clear();
    }
}

void TCanvas::setSmooth(bool smooth)
{
    flush();
    smooth_ = smooth;
    if (painter_)
        painter_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing, smooth_);
}

void TCanvas::setPresentationScale(double scale)
{
    flush();
    presentationScale_ = scale;
    // The font follows the scale: at a scale of 1.5 the text is lround(14 × 1.5) = 21 pixels.
    Font.setPixelSize(int(std::lround(TextPixelSize * scale)));
    // The painter's pen width depends on the scale, so the next applyPen must rebuild it even for
    // an equal TPen.
    penApplied_ = false;
}

void TCanvas::forget()
{
    painted_ = changed_ = QRect();
}

QRect TCanvas::takeChanged()
{
    return std::exchange(changed_, QRect());
}

void TCanvas::ErasePainted(TColor background)
{
    flush();
    // The record is emptied even when there is no device or nothing to fill.
    const QRect box = std::exchange(painted_, QRect());
    if (!device_ || box.isEmpty())
        return;
    // Everything a display list holds was painted since the last removal, so all of it goes.
    if (list_) {
        list_->clear();
        changed_ |= box;
        return;
    }
    painter().fillRect(box, toQColor(background));
    changed_ |= box;
}

// A square cap reaches w / 2 beyond a line's end along it and across it, a corner of it under
// 0.71 w; smooth edges blend one pixel further. One pen width and two pixels cover both.
void TCanvas::recordStroke(const QRect& bounds)
{
    // A width below 1 counts as 1; a width of 3 at scale 2 gives ceil(6) + 2 = 8 pixels on each
    // side.
    const int reach = int(std::ceil(std::max(Pen.width(), 1) * presentationScale_)) + 2;
    const QRect box = bounds.normalized().adjusted(-reach, -reach, reach, reach);
    painted_ |= box;
    changed_ |= box;
}

void TCanvas::release()
{
    flush();
    painter_.reset();
    penApplied_ = brushApplied_ = false;
}

// Opening a painter per primitive costs more than the primitive itself on a large image, so one
// painter stays open until release() or a change of device.
QPainter& TCanvas::painter()
{
    // The transform and clip are read only here, so setTransform and setClip take effect after the
    // next release().
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(device_);
        painter_->setTransform(transform_);
        if (!clip_.isEmpty())
            painter_->setClipRect(clip_);
        painter_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing, smooth_);
    }
    return *painter_;
}

void TCanvas::applyPen(const TPen& pen)
{
    if (penApplied_ && appliedPen_ == pen)
        return;
    static constexpr Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
        Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen, Qt::SolidLine};
    // A style byte past the table draws nothing, and psInsideFrame draws a solid line.
    const Qt::PenStyle style = pen.style() < std::size(styles) ? styles[pen.style()] : Qt::NoPen;
    painter().setPen(QPen(toQColor(pen.color()), std::max(pen.width(), 1) * presentationScale_, style));
    appliedPen_ = pen;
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
    QColor color = toQColor(Brush.color());
    // The opacity is clamped to 0–100, so 50 gives an alpha of 0.5 and 130 gives full cover.
    color.setAlphaF(std::clamp(Brush.opacity(), 0, 100) / 100.0);
    painter().setBrush(QBrush(color, style));
    appliedBrush_ = Brush;
    brushApplied_ = true;
}

bool TCanvas::paints() const
{
    // Once a part is kept, a stroke with no part or a different name is dropped; names are
    // compared by text, not by pointer.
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
        auto batch = std::find_if(batches_.begin(), batches_.end(),
                                  [&](const LineBatch& b) { return b.lines.empty() || b.pen == Pen; });
        if (batch == batches_.end())
            batch = batches_.insert(batches_.end(), {Pen, {}});
        // A reused empty batch may still hold an old pen, so its pen is set every time.
        batch->pen = Pen;
        batch->lines.emplace_back(position_, to);
        // recordStroke normalizes the box, so a line drawn right to left or upward is covered too.
        recordStroke(QRect(position_, to));
    }
    position_ = to;
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (!paints())
        return;
    flush();
    applyPen(Pen);
    applyBrush();
    // The right and bottom edges are excluded: (0, 0, 10, 10) gives a box from 0 to 9, 10 pixels
    // wide.
    const QRect bounds(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    painter().drawEllipse(bounds);
    recordStroke(bounds);
}

void TCanvas::Polygon(const QPoint* points, int lastIndex)
{
    if (!paints() || lastIndex < 0)
        return;
    flush();
    applyPen(Pen);
    applyBrush();
    painter().drawPolygon(points, lastIndex + 1, Qt::WindingFill);
    // The check that lastIndex is not negative guarantees points[0] exists.
    QRect bounds(points[0], points[0]);
    for (int i = 1; i <= lastIndex; ++i)
        bounds |= QRect(points[i], points[i]);
    recordStroke(bounds);
}

void TCanvas::recordStroke(std::span<const QPointF> points)
{
    // Both callers return early on an empty span, so points[0] exists.
    double left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    for (const QPointF& p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    // Rounding outward covers fractional ends: x from 2.3 to 5.6 gives a box from 2 to 6.
    recordStroke(QRect(QPoint(int(std::floor(left)), int(std::floor(top))),
                       QPoint(int(std::ceil(right)), int(std::ceil(bottom)))));
}

void TCanvas::Polygon(std::span<const QPointF> points)
{
    if (!paints() || points.empty())
        return;
    flush();
    applyPen(Pen);
    applyBrush();
    painter().drawPolygon(points.data(), int(points.size()), Qt::WindingFill);
    recordStroke(points);
}

void TCanvas::Polyline(std::span<const QPointF> points)
{
    if (!paints() || points.size() < 2)
        return;
    flush();
    applyPen(Pen);
    painter().drawPolyline(points.data(), int(points.size()));
    recordStroke(points);
}

QSize TCanvas::TextExtent(const QString& text) const
{
    if (!measures_ || measures_->font != Font) {
        // Replacing the measures also drops every cached extent, since those belong to the old
        // font.
        measures_.reset(new Measures{Font, QFontMetrics(Font), qreal(QFontMetrics(Font).ascent()), {}, {Font, Font}});
        // Stepped pictures keep to whole pixels of the pen's colour, text included.
        measures_->drawn[0].setStyleStrategy(QFont::NoAntialias);
        measures_->drawn[1].setStyleStrategy(QFont::PreferDefault);
    }
    const auto known = measures_->extents.constFind(text);
    if (known != measures_->extents.constEnd())
        return *known;
    const QSize size(measures_->metrics.horizontalAdvance(text), measures_->metrics.height());
    measures_->extents.insert(text, size);
    return size;
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    if (!paints())
        return;
    flush();
    applyPen(Pen);
    QPainter& p = painter();
    const QRect box(QPoint(x, y), TextExtent(text));
    // The line before built measures_ for the current Font, which this lookup needs.
    const QFont& font = measures_->drawn[smooth_ ? 1 : 0];
    if (p.font() != font)
        p.setFont(font);
    // Drawn from its baseline, the text needs no layout of lines within a box; the box's top is
    // where that layout would have put the line, so the glyphs land on the same pixels.
    const QPointF baseline(x, y + measures_->ascent);
    // A display list takes the baseline rounded to whole pixels.
    if (list_)
        list_->addText(p, baseline.toPoint(), text);
    else
        p.drawText(baseline, text);
    recordStroke(box);
}
