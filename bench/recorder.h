/*
 * A paint device whose engine keeps lines, ellipses and polygons, each with the pen and brush in
 * effect, and a function that draws them back. A QPainter begun on a StrokeRecorder gets its
 * Engine through paintEngine(). The engine tracks pen and brush changes in updateState, and each
 * draw call appends a Stroke to the owner's strokes vector. replayStrokes then walks that vector
 * in order on any painter.
 */
#pragma once
// A paint device that keeps the primitives painted on it, so that a benchmark floor can draw the
// very same lines, ellipses and polygons with bare QPainter calls.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>
#include <vector>

struct Stroke {
    enum Kind { Line, Ellipse, Polygon } kind;
    QPen pen;
    QBrush brush;
    QPolygon points;  // the line's two ends, or the polygon
    QRect rect;       // the ellipse's bounds
};

// Draws recorded strokes on painter, as plainly as a hand-written paint routine would.
inline void replayStrokes(QPainter& painter, const std::vector<Stroke>& strokes)
{
    for (const Stroke& s : strokes) {
        painter.setPen(s.pen);
        painter.setBrush(s.brush);
        switch (s.kind) {
        case Stroke::Line: painter.drawLine(s.points[0], s.points[1]); break;
        case Stroke::Ellipse: painter.drawEllipse(s.rect); break;
        // The recorded draw mode is not kept, so every polygon is filled with the winding rule.
        case Stroke::Polygon: painter.drawPolygon(s.points, Qt::WindingFill); break;
        }
    }
}

class StrokeRecorder : public QPaintDevice {
public:
    explicit StrokeRecorder(QSize size) : engine_(this), size_(size) {}
    std::vector<Stroke> strokes;

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        // A fixed 96 dpi and a pixel ratio of 1 make the device's size in pixels exactly size_.
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 1;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(StrokeRecorder* owner) : QPaintEngine(AllFeatures), owner_(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        // Pen and brush are held here so that each stroke carries the ones set when it was drawn,
        // not when it is replayed.
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & DirtyPen)
                pen_ = state.pen();
            if (state.state() & DirtyBrush)
                brush_ = state.brush();
        }
        void drawLines(const QLine* lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                add({Stroke::Line, pen_, brush_, QPolygon({lines[i].p1(), lines[i].p2()}), {}});
        }
        void drawEllipse(const QRect& r) override { add({Stroke::Ellipse, pen_, brush_, {}, r}); }
        // Float ellipses are rounded to an integer rectangle by toRect, so a replay may be off by
        // up to a pixel.
        void drawEllipse(const QRectF& r) override { drawEllipse(r.toRect()); }
        void drawPolygon(const QPoint* points, int count, PolygonDrawMode) override
        {
            add({Stroke::Polygon, pen_, brush_, QPolygon(QList<QPoint>(points, points + count)), {}});
        }
        // Pixmaps drawn on the device are dropped and leave no stroke.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    private:
        void add(Stroke s) { owner_->strokes.push_back(std::move(s)); }
        StrokeRecorder* owner_;
        QPen pen_;
        QBrush brush_;
    };

    // Mutable because the const paintEngine() must hand out a non-const engine.
    mutable Engine engine_;
    QSize size_;
};
