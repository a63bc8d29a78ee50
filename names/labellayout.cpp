#include "names/labellayout.h"
#include "names/cellgrid.h"
#include <algorithm>
#include <cstdint>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Whether two boxes of positive size overlap (touching is not overlapping), as QRectF::intersects
// says, without a call into the library for each of the many boxes tried.
bool overlap(const QRectF& a, const QRectF& b)
{
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

bool crosses(const QLineF& line, const QRectF& box)
{
    // Most lines near a box pass clear of it on one side: that needs no intersection of sides.
    if (std::max(line.x1(), line.x2()) < box.left() || std::min(line.x1(), line.x2()) > box.right() ||
        std::max(line.y1(), line.y2()) < box.top() || std::min(line.y1(), line.y2()) > box.bottom())
        return false;
    if (box.contains(line.p1()) || box.contains(line.p2()))
        return true;
    const QLineF sides[] = {{box.topLeft(), box.topRight()}, {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()}, {box.bottomLeft(), box.topLeft()}};
    return std::ranges::any_of(sides, [&](const QLineF& side) {
        return line.intersects(side, nullptr) == QLineF::BoundedIntersection;
    });
}

// The area of everything there is to avoid, with room for the labels around it: the grid's cells
// are sized so that about one thing falls in each.
QRectF areaOf(const std::vector<LabelSpot>& spots, const LabelSurroundings& s)
{
    QRectF area(s.centre, QSizeF(1, 1));
    for (const LabelSpot& spot : spots)
        area |= QRectF(spot.at, QSizeF(1, 1));
    for (const QLineF& l : s.lines)
        area |= QRectF(l.p1(), l.p2()).normalized();
    for (const QRectF& r : s.keepOut)
        area |= r;
    return area.adjusted(-40, -40, 40, 40);
}

}

std::vector<QRectF> LayOutLabels(const std::vector<LabelSpot>& spots, const LabelSurroundings& s)
{
    static const std::array<QPointF, 16> eighthTurns = [] {
        std::array<QPointF, 16> turns;
        for (size_t k = 0; k < turns.size(); ++k)
            turns[k] = {std::cos(double(k) * std::numbers::pi / 8), std::sin(double(k) * std::numbers::pi / 8)};
        return turns;
    }();
    const QRectF area = areaOf(spots, s);
    const size_t things = s.lines.size() + s.keepOut.size() + spots.size();
    // About one cell per thing, and never smaller than a label.
    const double cell = std::max(16.0, std::sqrt(area.width() * area.height() / double(std::max<size_t>(things, 1))));
    CellGrid lines(cell, 4 * s.lines.size()), taken(cell, 4 * (s.keepOut.size() + spots.size()));
    for (size_t i = 0; i < s.lines.size(); ++i)
        lines.addLine(int(i), s.lines[i]);
    std::vector<QRectF> takenBoxes = s.keepOut;
    takenBoxes.reserve(s.keepOut.size() + spots.size());
    for (size_t i = 0; i < takenBoxes.size(); ++i)
        taken.addBox(int(i), takenBoxes[i]);
    const OutlineRows outline(s.outline, cell);
    std::vector<unsigned> seenLine(s.lines.size(), 0), seenTaken(s.keepOut.size() + spots.size(), 0);
    unsigned query = 0;
    // A line may pass a cell it is not listed in; two boxes that overlap share a cell.
    const auto offLines = [&](const QRectF& box) {
        return !lines.any(box, 1, seenLine, ++query, [&](int i) { return crosses(s.lines[size_t(i)], box); });
    };
    const auto free = [&](const QRectF& box) {
        return !taken.any(box, 0, seenTaken, ++query, [&](int i) { return overlap(takenBoxes[size_t(i)], box); });
    };

    std::vector<QRectF> boxes;
    boxes.reserve(spots.size());
    for (const LabelSpot& spot : spots) {
        const QPointF at = spot.at;
        const QSizeF size = spot.size;
        QPointF away = at - s.centre;
        const double length = std::hypot(away.x(), away.y());
        away = length > 0 ? away / length : QPointF(1, -1) / std::sqrt(2.0);
        const double reach = std::hypot(size.width(), size.height()) / 2 + spot.gap;
        // Turned by eighths of a half turn, whose cosines and sines are worked out once.
        const auto boxAt = [&](int eighths, double distance) {
            const QPointF turn = eighthTurns[size_t(std::abs(eighths))];
            const double c = turn.x(), sn = eighths < 0 ? -turn.y() : turn.y();
            const QPointF dir(c * away.x() - sn * away.y(), sn * away.x() + c * away.y());
            QRectF box(QPointF(), size);
            box.moveCenter(at + distance * dir);
            return box;
        };
        // The near places, turned ever further from straight out, first those outside the
        // outline, then the others: a place outside that was tried once need not be tried again.
        std::optional<QRectF> chosen;
        std::array<QRectF, 17> near;
        std::array<bool, 17> inside{};
        for (int k = 0; k < 17 && !chosen; ++k) {
            near[size_t(k)] = boxAt(k % 2 ? (k + 1) / 2 : -k / 2, reach);
            inside[size_t(k)] = outline.contains(near[size_t(k)].center());
            if (!inside[size_t(k)] && free(near[size_t(k)]) && offLines(near[size_t(k)]))
                chosen = near[size_t(k)];
        }
        for (int k = 0; k < 17 && !chosen; ++k)
            if (inside[size_t(k)] && free(near[size_t(k)]) && offLines(near[size_t(k)]))
                chosen = near[size_t(k)];
        // Every near place crosses a line or is taken: further out, on lines if need be, but
        // never over another label, an end or a marker. Far enough out every place is free; the
        // bound only guards against a point that is no number.
        for (double distance = reach * 1.5; !chosen && distance < 1e6; distance *= 1.5)
            for (int step = 0; step < 16 && !chosen; ++step) {
                const QRectF box = boxAt(step, distance);
                if (free(box))
                    chosen = box;
            }
        if (!chosen)
            chosen = boxAt(0, reach);
        boxes.push_back(*chosen);
        const double spacing = LabelSpacing * chosen->height();
        takenBoxes.push_back(chosen->adjusted(-spacing, -spacing, spacing, spacing));
        taken.addBox(int(takenBoxes.size() - 1), takenBoxes.back());
    }
    return boxes;
}
