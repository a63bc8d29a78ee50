#include "names/cellgrid.h"
#include <algorithm>
#include <cmath>

CellGrid::CellGrid(double cell, size_t expected) : cell_(cell)
{
    size_t size = 16;
    while (size < 2 * expected)
        size *= 2;
    slots_.assign(size, Slot{});
    entries_.reserve(expected);
}

void CellGrid::addBox(int item, const QRectF& box)
{
    const auto [c0, r0, c1, r1] = span(box);
    for (int64_t r = r0; r <= r1; ++r)
        for (int64_t c = c0; c <= c1; ++c)
            add(key(c, r), item);
}

void CellGrid::addLine(int item, const QLineF& line)
{
    const int steps = 1 + int(line.length() / (cell_ / 2));
    uint64_t last = 0;
    for (int i = 0; i <= steps; ++i) {
        const QPointF p = line.pointAt(double(i) / steps);
        const uint64_t at = key(cellOf(p.x()), cellOf(p.y()));
        if (i == 0 || at != last)
            add(at, item);
        last = at;
    }
}

void CellGrid::add(uint64_t k, int item)
{
    // At most half the slots in use keeps the probes short.
    if (2 * (used_ + 1) > slots_.size())
        grow();
    Slot& slot = slots_[find(k)];
    if (!slot.used) {
        slot = {k, -1, true};
        ++used_;
    }
    entries_.push_back({item, slot.head});
    slot.head = int32_t(entries_.size() - 1);
}

void CellGrid::grow()
{
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old)
        if (slot.used)
            slots_[find(slot.key)] = slot;
}

// Nearly level sides are never filed: they never cross, as QPolygonF::containsPoint has it.
OutlineRows::OutlineRows(const QPolygonF& outline, double rowHeight)
    : outline_(outline), rows_(rowHeight, 2 * size_t(outline.size()))
{
    for (qsizetype i = 0; i < outline.size(); ++i) {
        const QPointF a = outline[i], b = outline[(i + 1) % outline.size()];
        if (!qFuzzyCompare(a.y(), b.y()))
            rows_.addBox(int(i), QRectF(QPointF(0, std::min(a.y(), b.y())), QPointF(0, std::max(a.y(), b.y()))));
    }
}

// A side crosses the level line left of the point where the point's height lies in [its lower
// end, its upper end) and it passes at or left of the point: the count of QPolygonF::containsPoint,
// worked out in the same order of operations, so that it rounds alike.
bool OutlineRows::contains(const QPointF& p) const
{
    bool inside = false;
    rows_.anyAt(QPointF(0, p.y()), [&](int i) {
        QPointF low = outline_[i], high = outline_[(i + 1) % outline_.size()];
        if (high.y() < low.y())
            std::swap(low, high);
        if (p.y() >= low.y() && p.y() < high.y() &&
            low.x() + ((high.x() - low.x()) / (high.y() - low.y())) * (p.y() - low.y()) <= p.x())
            inside = !inside;
        return false;
    });
    return inside;
}
