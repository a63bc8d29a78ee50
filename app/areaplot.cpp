#include "app/areaplot.h"
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <limits>

namespace {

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
    largestArea_ = 0;
    for (const AreaSample& s : curve_.samples)
        largestArea_ = std::max(largestArea_, s.area);
    update();
}

void AreaPlot::setCurrent(std::optional<double> offset)
{
    if (current_ == offset)
        return;
    current_ = offset;
    update();
}

QRectF AreaPlot::frame() const
{
    const double top = Margin + NameRows * fontMetrics().height();
    return QRectF(Margin, top, width() - 2 * Margin, height() - top - Margin);
}

QPointF AreaPlot::pixelOf(double offset, double area) const
{
    const QRectF box = frame();
    const double across = curve_.samples.back().offset;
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
    const int row = fontMetrics().height();
    // The first shape is named where it begins, each next one at its mark, in the first row where it
    // clears the names before it; a name with room in no row is left out (its mark still stands), so
    // that names never run into one another however close the changes come.
    std::array<double, NameRows> rowEnd;
    rowEnd.fill(-std::numeric_limits<double>::infinity());
    const double gap = fontMetrics().horizontalAdvance(QLatin1Char(' '));
    const auto name = [&](double x, const QString& text) {
        const double textWidth = fontMetrics().horizontalAdvance(text);
        const double left = std::clamp(x - textWidth / 2, 0.0, std::max(0.0, width() - textWidth));
        const auto free = std::ranges::find_if(rowEnd, [&](double end) { return left >= end + gap; });
        if (free == rowEnd.end())
            return;
        *free = left + textWidth;
        painter.drawText(QPointF(left, Margin + row * (1 + (free - rowEnd.begin())) - fontMetrics().descent()), text);
    };
    const auto first = std::ranges::find_if(curve_.samples, [](const AreaSample& s) { return !s.shape.isEmpty(); });
    if (first != curve_.samples.end())
        name(pixelOf(first->offset, 0).x(), first->shape);
    for (const auto& change : curve_.changes) {
        const double x = pixelOf(change.offset, 0).x();
        painter.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
        name(x, change.shape);
    }
    if (const std::optional<double> x = markX()) {
        // Crisp, in a colour of its own, so that the eye (and a screenshot) finds it at once.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::red, 2));
        painter.drawLine(QPointF(*x, box.top()), QPointF(*x, box.bottom()));
    }
}
