/*
 * Draws a fixed-height plot of a section's area against the plane's offset, with shape changes
 * marked and named and the current offset marked. setCurve stores the samples and their largest
 * area, and setCurrent stores the marked offset; both schedule a repaint. frame leaves room above
 * the plot for the rows of names. pixelOf maps offsets from zero to the last sample's offset
 * across the frame, and areas from zero to the largest area up the frame. paintEvent draws the
 * frame, the curve, dashed change lines, the names from labels and the red mark from markX.
 */
#include "app/areaplot.h"
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <limits>

namespace {

// Used as both minimum and maximum height, so only the width follows the layout.
constexpr int PlotHeight = 130;
// Room above the frame for two rows of shape names.
constexpr int NameRows = 2;
constexpr int Margin = 4;

}

AreaPlot::AreaPlot(QWidget* parent) : QWidget(parent)
{
    setMinimumHeight(PlotHeight);
    setMaximumHeight(PlotHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void AreaPlot::setCurve(AreaCurve curve)
{
    curve_ = std::move(curve);
    // Starts at zero, so an empty curve leaves zero, and pixelOf then puts every point on the
    // frame's bottom.
    largestArea_ = 0;
    for (const AreaSample& s : curve_.samples)
        largestArea_ = std::max(largestArea_, s.area);
    update();
}

void AreaPlot::setCurrent(std::optional<double> offset)
{
    // An unchanged offset schedules no repaint.
    if (current_ == offset)
        return;
    current_ = offset;
    update();
}

QRectF AreaPlot::frame() const
{
    // With a font 16 px high, top = 4 + 2 × 16 = 36, so the frame starts 36 px down.
    const double top = Margin + NameRows * fontMetrics().height();
    return QRectF(Margin, top, width() - 2 * Margin, height() - top - Margin);
}

QPointF AreaPlot::pixelOf(double offset, double area) const
{
    const QRectF box = frame();
    const double across = curve_.samples.back().offset;
    // With the last offset 10, offset 5 lands mid-frame; a zero span puts every point on the left
    // edge.
    const double x = box.left() + (across > 0 ? offset / across : 0) * box.width();
    const double y = box.bottom() - (largestArea_ > 0 ? area / largestArea_ : 0) * box.height();
    return {x, y};
}

std::optional<double> AreaPlot::markX() const
{
    if (!current_ || curve_.samples.empty())
        return std::nullopt;
    return pixelOf(*current_, 0).x();
}

std::vector<AreaPlot::Label> AreaPlot::labels() const
{
    std::vector<Label> placed;
    const QFontMetricsF metrics(font());
    // Names stand a line's height apart, far more than a word's space, so that two never read as
    // one phrase.
    const double gap = metrics.height();
    std::array<double, NameRows> rowEnd;
    rowEnd.fill(-std::numeric_limits<double>::infinity());
    const auto name = [&](double offset, const QString& text) {
        const double textWidth = metrics.horizontalAdvance(text);
        const double x = pixelOf(offset, 0).x();
        // The upper bound is kept at zero or more so that clamp's range stays valid when a name is
        // wider than the widget.
        const double left = std::clamp(x - textWidth / 2, 0.0, std::max(0.0, width() - textWidth));
        // Rows start at minus infinity, so the first name always takes row 0.
        const auto free = std::ranges::find_if(rowEnd, [&](double end) { return left >= end + gap; });
        if (free == rowEnd.end())
            return;
        *free = left + textWidth;
        const double top = Margin + metrics.height() * double(free - rowEnd.begin());
        placed.push_back({offset, text, QRectF(left, top, textWidth, metrics.height())});
    };
    // The first sample with a shape names the shape the curve begins with.
    const auto first = std::ranges::find_if(curve_.samples, [](const AreaSample& s) { return !s.shape.isEmpty(); });
    if (first != curve_.samples.end())
        name(first->offset, first->shape);
    for (const ShapeChange& change : curve_.changes)
        name(change.offset, change.shape);
    return placed;
}

void AreaPlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().base());
    const QRectF box = frame();
    painter.setPen(QPen(palette().mid().color(), 1));
    painter.drawRect(box);
    if (curve_.samples.empty()) {
        painter.setPen(palette().text().color());
        painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, tr("The area against the plane's offset shows here."));
        return;
    }
    QPainterPath path(pixelOf(curve_.samples.front().offset, curve_.samples.front().area));
    for (const AreaSample& s : curve_.samples)
        path.lineTo(pixelOf(s.offset, s.area));
    painter.setPen(QPen(QColor(40, 90, 200), 1.5));
    painter.drawPath(path);
    painter.setPen(QPen(palette().text().color(), 1, Qt::DashLine));
    for (const ShapeChange& change : curve_.changes) {
        const double x = pixelOf(change.offset, 0).x();
        painter.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
    }
    for (const Label& label : labels())
        painter.drawText(QPointF(label.box.left(), label.box.top() + QFontMetricsF(font()).ascent()), label.text);
    if (const std::optional<double> x = markX()) {
        // Crisp, in a colour of its own, so that the eye (and a screenshot) finds it at once.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::red, 2));
        painter.drawLine(QPointF(*x, box.top()), QPointF(*x, box.bottom()));
    }
}
