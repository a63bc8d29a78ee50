/*
 * Records what a painter draws on a TDisplayList as a list of Items, through a private paint
 * engine that the list hands out as its paint device's engine. The engine keeps the pen, brush and
 * antialiasing hint as the painter reports them in updateState and stamps each stroke it records
 * with them. replay later walks the items in order and draws them again on a real painter. addText
 * bypasses the engine and stores a text directly, with the painter's current state.
 */
#include "platform/displaylist.h"
#include <QTextItem>

class TDisplayList::Engine : public QPaintEngine {
public:
    explicit Engine(TDisplayList* owner) : QPaintEngine(AllFeatures), owner_(owner) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // The painter reports only the parts of its state that changed, so these fields hold the last
    // values reported and every item records the state in effect when it was drawn.
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyPen)
            pen_ = state.pen();
        if (state.state() & DirtyBrush)
            brush_ = state.brush();
        if (state.state() & DirtyHints)
            smooth_ = state.renderHints() & QPainter::Antialiasing;
    }

    void drawLines(const QLine* lines, int count) override
    {
        add(Item::Lines).lines.assign(lines, lines + count);
    }
    // Fractional lines are rounded to whole pixels by toLine, unlike fractional polygons, which
    // keep their fractions as a Curve.
    void drawLines(const QLineF* lines, int count) override
    {
        Item& item = add(Item::Lines);
        for (int i = 0; i < count; ++i)
            item.lines.push_back(lines[i].toLine());
    }
    void drawEllipse(const QRect& r) override { add(Item::Ellipse).rect = r; }
    // A fractional ellipse is rounded to an integer rectangle and kept as an integer ellipse.
    void drawEllipse(const QRectF& r) override { drawEllipse(r.toRect()); }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode) override
    {
        add(Item::Polygon).points = QPolygon(QList<QPoint>(points, points + count));
    }
    // Fractional polygons and polylines both arrive here; open records which of the two it was, so
    // that replay draws a polyline instead of a closed, filled polygon.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        Item& item = add(Item::Curve);
        item.curve = QPolygonF(QList<QPointF>(points, points + count));
        item.open = mode == PolylineMode;
    }
    void drawTextItem(const QPointF& p, const QTextItem& textItem) override
    {
        Item& item = add(Item::Text);
        item.baseline = p.toPoint();
        item.font = textItem.font();
        item.text = textItem.text();
    }
    // Pixmaps are ignored: nothing is recorded for them.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

private:
    Item& add(Item::Kind kind)
    {
        // The braced values follow Item's field order: kind, pen, brush and smooth, then empty
        // lines, points and curve, open false, then empty rect, baseline, font and text.
        return owner_->items_.emplace_back(Item{kind, pen_, brush_, smooth_, {}, {}, {}, false, {}, {}, {}, {}});
    }

    TDisplayList* owner_;
    QPen pen_;
    QBrush brush_;
    bool smooth_ = false;
};

TDisplayList::TDisplayList() : engine_(std::make_unique<Engine>(this)) {}

TDisplayList::~TDisplayList() = default;

QPaintEngine* TDisplayList::paintEngine() const
{
    return engine_.get();
}

// Width and height come from setSize; the resolution is a fixed 96 dpi and the depth 32 bits,
// whatever screen the list is replayed on. Any other metric is 1.
int TDisplayList::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return size_.width();
    case PdmHeight: return size_.height();
    case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
    case PdmDepth: return 32;
    case PdmNumColors: return 1 << 24;
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    default: return 1;
    }
}

void TDisplayList::addText(const QPainter& painter, QPoint baseline, const QString& text)
{
    items_.push_back({Item::Text, painter.pen(), painter.brush(), painter.testRenderHint(QPainter::Antialiasing),
                      {}, {}, {}, false, {}, baseline, painter.font(), text});
}

void TDisplayList::replay(QPainter& painter) const
{
    // Strokes in a row mostly share their pen, brush, hints and font: each is set again only where
    // it changes, as the painter resolves them anew whenever they are set.
    const Item* last = nullptr;
    // The font is tracked apart from last, because only text items carry a font that matters and
    // the strokes between two texts leave the painter's font as it was.
    const QFont* font = nullptr;
    for (const Item& item : items_) {
        if (!last || item.smooth != last->smooth)
            painter.setRenderHint(QPainter::Antialiasing, item.smooth);
        if (!last || item.pen != last->pen)
            painter.setPen(item.pen);
        if (!last || item.brush != last->brush)
            painter.setBrush(item.brush);
        last = &item;
        switch (item.kind) {
        case Item::Lines: painter.drawLines(item.lines.data(), int(item.lines.size())); break;
        case Item::Ellipse: painter.drawEllipse(item.rect); break;
        case Item::Polygon: painter.drawPolygon(item.points, Qt::WindingFill); break;
        case Item::Curve:
            if (item.open)
                painter.drawPolyline(item.curve);
            else
                painter.drawPolygon(item.curve, Qt::WindingFill);
            break;
        case Item::Text:
            if (!font || *font != item.font)
                painter.setFont(item.font);
            font = &item.font;
            painter.drawText(item.baseline, item.text);
            break;
        }
    }
}
