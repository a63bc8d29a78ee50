#include "construction/labellayout.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

bool crosses(const QLineF& line, const QRectF& box)
{
    if (box.contains(line.p1()) || box.contains(line.p2()))
        return true;
    const QLineF sides[] = {{box.topLeft(), box.topRight()}, {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()}, {box.bottomLeft(), box.topLeft()}};
    return std::ranges::any_of(sides, [&](const QLineF& side) {
        return line.intersects(side, nullptr) == QLineF::BoundedIntersection;
    });
}

// Square cells over the picture, each listing the things that reach into it. A question about a
// box looks only at the cells around it, so each costs about the same however large the picture.
class Grid {
public:
    Grid(const QRectF& area, double cell)
        : origin_(area.topLeft()), cell_(cell), columns_(std::max(1, int(std::ceil(area.width() / cell)))),
          rows_(std::max(1, int(std::ceil(area.height() / cell)))), cells_(size_t(columns_) * rows_)
    {
    }

    void addBox(int item, const QRectF& box)
    {
        const auto [c0, r0, c1, r1] = span(box);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                cells_[size_t(r) * columns_ + c].push_back(item);
    }

    // A line goes into the cell of every point along it half a cell apart; a line can still pass
    // the corner of a cell it is not listed in, which is why questions look one cell further.
    void addLine(int item, const QLineF& line)
    {
        const int steps = 1 + int(line.length() / (cell_ / 2));
        int last = -1;
        for (int i = 0; i <= steps; ++i) {
            const QPointF p = line.pointAt(double(i) / steps);
            const int at = index(column(p.x()), row(p.y()));
            if (at != last)
                cells_[size_t(at)].push_back(item);
            last = at;
        }
    }

    // Whether test holds for any item listed near the box; each item is tested once.
    template <typename Test>
    bool any(const QRectF& box, std::vector<unsigned>& seen, unsigned query, Test test) const
    {
        auto [c0, r0, c1, r1] = span(box);
        c0 = std::max(c0 - 1, 0), r0 = std::max(r0 - 1, 0);
        c1 = std::min(c1 + 1, columns_ - 1), r1 = std::min(r1 + 1, rows_ - 1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                for (const int item : cells_[size_t(r) * columns_ + c])
                    if (seen[size_t(item)] != query) {
                        seen[size_t(item)] = query;
                        if (test(item))
                            return true;
                    }
        return false;
    }

private:
    // Things beyond the area fall into its border cells, where questions find them all the same.
    int column(double x) const { return std::clamp(int(std::floor((x - origin_.x()) / cell_)), 0, columns_ - 1); }
    int row(double y) const { return std::clamp(int(std::floor((y - origin_.y()) / cell_)), 0, rows_ - 1); }
    int index(int c, int r) const { return r * columns_ + c; }
    std::array<int, 4> span(const QRectF& box) const
    {
        return {column(box.left()), row(box.top()), column(box.right()), row(box.bottom())};
    }

    QPointF origin_;
    double cell_;
    int columns_, rows_;
    std::vector<std::vector<int>> cells_;
};

// The area the grid covers: everything there is to avoid, and room for the labels around it.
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
    const QRectF area = areaOf(spots, s);
    const size_t things = s.lines.size() + s.keepOut.size() + spots.size();
    // About one cell per thing, and never smaller than a label.
    const double cell = std::max(16.0, std::sqrt(area.width() * area.height() / double(std::max<size_t>(things, 1))));
    Grid lines(area, cell), taken(area, cell);
    for (size_t i = 0; i < s.lines.size(); ++i)
        lines.addLine(int(i), s.lines[i]);
    std::vector<QRectF> takenBoxes = s.keepOut;
    takenBoxes.reserve(s.keepOut.size() + spots.size());
    for (size_t i = 0; i < takenBoxes.size(); ++i)
        taken.addBox(int(i), takenBoxes[i]);
    std::vector<unsigned> seenLine(s.lines.size(), 0), seenTaken(s.keepOut.size() + spots.size(), 0);
    unsigned query = 0;
    const auto offLines = [&](const QRectF& box) {
        return !lines.any(box, seenLine, ++query, [&](int i) { return crosses(s.lines[size_t(i)], box); });
    };
    const auto free = [&](const QRectF& box) {
        return !taken.any(box, seenTaken, ++query, [&](int i) { return takenBoxes[size_t(i)].intersects(box); });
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
        const auto boxAt = [&](double turn, double distance) {
            const double c = std::cos(turn), sn = std::sin(turn);
            const QPointF dir(c * away.x() - sn * away.y(), sn * away.x() + c * away.y());
            QRectF box(QPointF(), size);
            box.moveCenter(at + distance * dir);
            return box;
        };
        std::optional<QRectF> chosen;
        for (const bool mustBeOutside : {true, false})
            for (int step = 0; step <= 8 && !chosen; ++step)
                for (const int sign : {1, -1}) {
                    const QRectF box = boxAt(sign * step * std::numbers::pi / 8, reach);
                    if (free(box) && offLines(box) &&
                        (!mustBeOutside || !s.outline.containsPoint(box.center(), Qt::OddEvenFill))) {
                        chosen = box;
                        break;
                    }
                }
        // Every near place crosses a line or is taken: further out, on lines if need be, but
        // never over another label, an end or a marker. Far enough out every place is free; the
        // bound only guards against a point that is no number.
        for (double distance = reach * 1.5; !chosen && distance < 1e6; distance *= 1.5)
            for (int step = 0; step < 16 && !chosen; ++step) {
                const QRectF box = boxAt(step * std::numbers::pi / 8, distance);
                if (free(box))
                    chosen = box;
            }
        if (!chosen)
            chosen = boxAt(0, reach);
        boxes.push_back(*chosen);
        takenBoxes.push_back(*chosen);
        taken.addBox(int(takenBoxes.size() - 1), *chosen);
    }
    return boxes;
}
