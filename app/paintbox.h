#pragma once
#include "platform/tcanvas.h"
#include <QImage>
#include <QWidget>

// The drawing area. It keeps its picture in an image of its own size; the solid paints into that
// image through Canvas(), and the screen only ever receives copies of it. Erasing by painting over
// in white therefore works on the picture itself, not on whatever the screen last showed.
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent = nullptr);

    TCanvas* Canvas() { return &canvas_; }
    const QImage& Image() const { return image_; }

    // Clears the picture to white and asks for it to be painted anew.
    void Refresh();

signals:
    // The area has a new size and a white picture; Paint follows at once.
    void Resized();
    // The picture was cleared and waits to be drawn.
    void Paint();
    void MouseDown(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage image_;
    TCanvas canvas_;
};
