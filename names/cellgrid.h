#pragma once
#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

// Square cells over the plane, each listing the things that reach into it; only cells that hold
// something exist, so labels pushed far out find their own cells and not one crowded border. A
// question about a box looks only at the cells around it, so each costs about the same however
// large the picture. The cells are an open-addressed table of keys, each heading a chain of the
// things listed in it, all in two arrays: a layout runs several times a second while a solid
// turns, and a map of lists would allocate for every cell.
class CellGrid {
public:
    CellGrid(double cell, size_t expected);

    void addBox(int item, const QRectF& box);
    // A line goes into the cell of every point along it half a cell apart; a line can still pass
    // the corner of a cell it is not listed in, which is why questions about lines look one cell
    // further.
    void addLine(int item, const QLineF& line);

    // Whether test holds for any item listed in the cells the box reaches, or margin cells
    // further; each item is tested once.
    template <typename Test>
    bool any(const QRectF& box, int margin, std::vector<unsigned>& seen, unsigned query, Test test) const
    {
        const auto [c0, r0, c1, r1] = span(box);
        for (int64_t r = r0 - margin; r <= r1 + margin; ++r)
            for (int64_t c = c0 - margin; c <= c1 + margin; ++c)
                if (anyInCell(c, r, [&](int item) {
                        if (seen[size_t(item)] == query)
                            return false;
                        seen[size_t(item)] = query;
                        return test(item);
                    }))
                    return true;
        return false;
    }

    // Whether test holds for any item listed in the cell that holds the point.
    template <typename Test>
    bool anyAt(const QPointF& p, Test test) const
    {
        return anyInCell(cellOf(p.x()), cellOf(p.y()), test);
    }

private:
    struct Slot {
        uint64_t key = 0;
        int32_t head = -1;
        bool used = false;
    };
    struct Entry {
        int item;
        int32_t next;
    };

    template <typename Test>
    bool anyInCell(int64_t c, int64_t r, Test test) const
    {
        const Slot& slot = slots_[find(key(c, r))];
        if (slot.used)
            for (int32_t e = slot.head; e >= 0; e = entries_[size_t(e)].next)
                if (test(entries_[size_t(e)].item))
                    return true;
        return false;
    }

    // Inline here: every question about a box asks these of several cells.
    int64_t cellOf(double v) const { return int64_t(std::floor(v / cell_)); }
    static uint64_t key(int64_t c, int64_t r) { return uint64_t(uint32_t(int32_t(c))) << 32 | uint32_t(int32_t(r)); }
    std::array<int64_t, 4> span(const QRectF& box) const
    {
        return {cellOf(box.left()), cellOf(box.top()), cellOf(box.right()), cellOf(box.bottom())};
    }
    // The slot that holds the key, or the empty one where it would go.
    size_t find(uint64_t k) const
    {
        const size_t mask = slots_.size() - 1;
        size_t i = size_t((k * 0x9E3779B97F4A7C15ull) >> 32) & mask;
        while (slots_[i].used && slots_[i].key != k)
            i = (i + 1) & mask;
        return i;
    }
    void add(uint64_t k, int item);
    void grow();

    double cell_;
    std::vector<Slot> slots_;
    std::vector<Entry> entries_;
    size_t used_ = 0;
};

// Whether points lie inside an outline, by the even-odd rule, asked of the few sides whose heights
// reach the point's row of cells rather than of every side: a many-sided outline, asked about
// every place a label may take, cost a layout more than its lines did. The answers are those of
// QPolygonF::containsPoint, so that a label goes exactly where it went when every side was asked.
class OutlineRows {
public:
    OutlineRows(const QPolygonF& outline, double rowHeight);

    bool contains(const QPointF& p) const;

private:
    QPolygonF outline_;
    // The sides filed in one column of cells, at every row their heights reach: a side whose
    // height does not reach a point's row cannot cross the level line through the point.
    CellGrid rows_;
};
