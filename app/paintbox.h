#pragma once
#include "platform/displaylist.h"
#include "platform/tcanvas.h"
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>

// The drawing area. The solid paints through Canvas() into a display list, which the paint event
// draws straight onto the window's own pixels: a spin tick costs its strokes and no copy of an
// image. The mouse is read here as gestures, which the window turns into commands.
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent = nullptr);

    TCanvas* Canvas() { return &canvas_; }
    // The picture as the screen shows it, at the screen's pixel ratio.
    QImage Image();

    // A line shown in the middle of the area over the picture, never part of it; empty for none.
    void setWelcome(const QString& text);
    const QString& welcome() const { return welcome_; }

    // Clears the picture to white and asks for it to be painted anew.
    void Refresh();
    // Sends the part of the picture changed since the last call to the screen, and no more.
    void ShowChanges();
    // Ends the gesture under way as if its button had been released where it was pressed; a point
    // being dragged is reported with PointDragCancelled. Returns whether there was a gesture.
    bool CancelGesture();

    // Set by the window: the index of the picked point whose marker is under (x, y), or -1.
    // Unset (empty) means no marker can be grabbed.
    std::function<int(int x, int y)> MarkerAt;

    // The welcome is large enough to read from a distance, in a grey that is no part of a drawing.
    static constexpr int WelcomePixelSize = 18;
    static constexpr unsigned WelcomeColor = 0x707070;

    // A press that moves less than this, in pixels, before its release is a click.
    static constexpr int DragThreshold = 4;

signals:
    // The area has a new size and a white picture; Paint follows at once.
    void Resized();
    // The picture was cleared and waits to be drawn.
    void Paint();
    // Left press and release with less than DragThreshold pixels of motion (a pick).
    void Clicked(int x, int y, Qt::KeyboardModifiers modifiers);
    // Motion with no button held (hover feedback).
    void Hovered(int x, int y);
    // Left drag that started away from any marker, once it has moved DragThreshold pixels: the
    // motion since the last signal, in pixels (turn the solid like a trackball).
    void TurnDragged(int dx, int dy);
    // Right or middle button drag: the motion since the last signal (move the solid).
    void MoveDragged(int dx, int dy);
    // Wheel: notches, positive away from the user (zoom in), and the cursor's place.
    void Wheeled(double notches, int x, int y);
    // Left press on a picked point's marker, then motion: that point follows the cursor.
    void PointGrabbed(int index);
    void PointDragged(int index, int x, int y);
    void PointDropped(int index);
    void PointDragCancelled(int index);
    // The mouse left the area.
    void Left();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TDisplayList picture_;
    TCanvas canvas_{&picture_};
    QString welcome_;

    // The gesture under way, from the press of its button to that button's release.
    enum class Gesture { None, Pending, Turn, Move, PointDrag };
    Gesture gesture_ = Gesture::None;
    Qt::MouseButton button_ = Qt::NoButton;
    Qt::KeyboardModifiers pressModifiers_;
    QPoint pressAt_, lastAt_;
    int marker_ = -1;
};
