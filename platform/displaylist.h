#pragma once
#include <QFont>
#include <QLine>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>
#include <QPolygonF>
#include <QSize>
#include <memory>
#include <vector>

// A picture kept as the strokes that painted it rather than as pixels, so that a window can paint
// it straight onto the screen in its paint event, with no image in between to copy. A painter
// opened on it adds strokes to those already kept (a QPicture would start afresh); clear() is the
// only way to remove them. Coordinates are logical pixels: the picture is as sharp as the device it
// is replayed on.
class TDisplayList : public QPaintDevice {
public:
    TDisplayList();
    ~TDisplayList() override;

    void setSize(QSize size) { size_ = size; }
    void clear() { items_.clear(); }
    bool isEmpty() const { return items_.empty(); }
    // Draws every stroke, in the order it was painted, with the pens and hints it was painted with.
    void replay(QPainter& painter) const;
    // Keeps a text drawn from its baseline with the pen, font and hints of a painter open on this
    // list, without drawing it: a painter would lay the text out into glyphs here, and again on
    // every replay.
    void addText(const QPainter& painter, QPoint baseline, const QString& text);

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    friend class Engine;

    struct Item {
        // Curve: a polygon (or with open, a line through its points) at fractional pixels.
        enum Kind { Lines, Ellipse, Polygon, Curve, Text } kind;
        QPen pen;
        QBrush brush;
        bool smooth;
        std::vector<QLine> lines;
        QPolygon points;  // the polygon
        QPolygonF curve;
        bool open;
        QRect rect;       // the ellipse's bounds
        QPoint baseline;  // where the text starts
        QFont font;
        QString text;
    };

    std::vector<Item> items_;
    QSize size_;
    std::unique_ptr<Engine> engine_;
};
