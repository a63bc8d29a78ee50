#pragma once
#include <array>
#include "platform/tcolor.h"
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QTransform>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

class QPaintDevice;
class TDisplayList;

class TPen {
public:
    int width() const { return width_; }
    TPenStyle style() const { return style_; }
    TColor color() const { return color_; }
    void setWidth(int w) { width_ = w; }
    void setStyle(TPenStyle s) { style_ = s; }
    void setColor(TColor c) { color_ = c; }
    bool operator==(const TPen&) const = default;

private:
    int width_ = 1;
    TPenStyle style_ = psSolid;
    TColor color_ = clBlack;
};

// A brush keeps the classic toolkit's coupling of colour and style: giving a clear brush a colour
// makes it solid, and making a brush clear turns its colour white. The section painting relies on
// the order of these two calls.
class TBrush {
public:
    TColor color() const { return color_; }
    TBrushStyle style() const { return style_; }
    void setColor(TColor c);
    void setStyle(TBrushStyle s);
    // How much of what lies under a fill it covers, in percent: 100 hides it, less lets it show.
    int opacity() const { return opacity_; }
    void setOpacity(int percent) { opacity_ = percent; }
    bool operator==(const TBrush&) const = default;

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
    int opacity_ = 100;
};

// The drawing surface of a solid: a pen, a brush, a current position and four primitives, painted
// onto any QPaintDevice in logical pixels (a device with a pixel ratio of 2 gets twice the detail),
// aliased or smooth. The canvas keeps two records: the box of every stroke since the picture was
// last removed, so that removing it is one fill whatever was drawn (smooth strokes blend into what
// lies under them and cannot be painted over in white), and the box of every pixel changed since
// the screen was last told, so that only that much is sent to it.
class TCanvas {
public:
    explicit TCanvas(QPaintDevice* device = nullptr);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // Switches to another device (the drawing area's image is replaced when it is resized).
    void setDevice(QPaintDevice* device);
    QPaintDevice* device() const { return device_; }
    // Ends the painter that the primitives keep open between calls; the next primitive reopens it.
    void release();
    // Lines are held back and drawn in one call per pen, which costs far less than a call each;
    // this draws those still held, pen by pen in the order the pens were first used. Any other
    // primitive, a fill and release() draw them first, so lines never cover what comes after them.
    void flush();

    // Where the canvas's pixels land on the device (a crop, or a fitted page); the records stay
    // in the canvas's pixels. Takes effect when the painter next opens.
    void setTransform(const QTransform& transform) { transform_ = transform; }
    // Nothing lands outside this box of the canvas's pixels; an empty box clips nothing. Takes
    // effect when the painter next opens.
    void setClip(const QRectF& box) { clip_ = box; }

    // Pens, text and the markers that ask markerRadius() grow by this factor, so that a class at
    // the back of the room can read the picture; 1 by default.
    void setPresentationScale(double scale);
    double presentationScale() const { return presentationScale_; }
    // A marker's radius at the presentation scale.
    int markerRadius(int radius) const { return int(std::lround(radius * presentationScale_)); }

    // Antialiased strokes; off by default, where every stroke has crisp whole pixels.
    void setSmooth(bool smooth);
    bool smooth() const { return smooth_; }

    // Fills the box of everything painted since the last call with the colour, and forgets it.
    void ErasePainted(TColor background);
    // The box of everything painted since the last ErasePainted, grown by the pen.
    QRect painted() const { return painted_; }
    // The pixels changed since the last call (strokes and fills), in logical pixels; forgets them.
    QRect takeChanged();
    // Forgets both records: the device was cleared by its owner.
    void forget();

    // The part of the picture that the following strokes belong to (a name that outlives the
    // canvas). A canvas told to keep one part only lets the strokes of every other part fall away,
    // so that a picture can be painted part by part onto devices of their own.
    void setPart(const char* part) { part_ = part; }
    void keepOnly(const char* part) { keptPart_ = part; }

    TPen Pen;
    TBrush Brush;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // The ellipse inside the rectangle from (x1, y1) to (x2, y2), right and bottom edges excluded.
    void Ellipse(int x1, int y1, int x2, int y2);
    // A closed polygon through points[0] to points[lastIndex]: the count is the index of the last
    // point, not the number of points.
    void Polygon(const QPoint* points, int lastIndex);
    // A closed polygon, or an open line, through points at fractional pixels: a curve drawn as
    // many short sides stays smooth however far the picture is enlarged.
    void Polygon(std::span<const QPointF> points);
    void Polyline(std::span<const QPointF> points);
    // The text in the pen's colour and Font, its box's top left corner at (x, y).
    void TextOut(int x, int y, const QString& text);
    // The box TextOut fills with the text. Measured once per text and font: the metrics are built
    // again only when Font changes.
    QSize TextExtent(const QString& text) const;

    // Labels are at least this tall, so that a class can read them off a projected picture.
    static constexpr int TextPixelSize = 14;
    QFont Font;

private:
    QPainter& painter();
    // Hands the current pen (and brush) to the painter; Qt's pen is rebuilt only when ours changed,
    // since building one costs more than a short line.
    void applyPen(const TPen& pen);
    void applyBrush();
    // Adds a stroke's bounds, grown by the pen's reach, to both records.
    void recordStroke(const QRect& bounds);
    void recordStroke(std::span<const QPointF> points);

    // Whether a stroke reaches the device.
    bool paints() const;

    QPaintDevice* device_ = nullptr;
    // The device when it is a display list, which keeps texts and forgets everything at an erase.
    TDisplayList* list_ = nullptr;
    const char* part_ = nullptr;
    const char* keptPart_ = nullptr;
    std::unique_ptr<QPainter> painter_;
    QPoint position_;
    TPen appliedPen_;
    TBrush appliedBrush_;
    bool penApplied_ = false, brushApplied_ = false;
    bool smooth_ = false;
    QTransform transform_;
    QRectF clip_;
    double presentationScale_ = 1;
    QRect painted_, changed_;
    struct LineBatch {
        TPen pen;
        std::vector<QLine> lines;
    };
    // Kept with their storage between passes; a batch without lines is unused.
    std::vector<LineBatch> batches_;
    struct Measures {
        QFont font;
        QFontMetrics metrics{font};
        qreal ascent;
        QHash<QString, QSize> extents;
        // The font as text is drawn with it: stepped (no antialiasing), smooth.
        std::array<QFont, 2> drawn;
    };
    mutable std::unique_ptr<Measures> measures_;
};
