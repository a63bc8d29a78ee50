/*
 * Implements the drawing area. Strokes go through canvas_ into the display list picture_, which
 * paint events replay over white. Refresh and resizeEvent clear the picture and emit Paint so the
 * window draws anew, while ShowChanges repaints only the region the canvas reports as changed.
 * canvas_ is flushed before picture_ is replayed or cleared. Mouse input is folded into one
 * gesture at a time, from a button's press to its release, and reported as signals.
 */
#include "app/paintbox.h"
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <utility>

namespace {

// One notch of an ordinary wheel, in the eighths of a degree that Qt reports.
constexpr double NotchAngle = 120.0;

}

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent)
{
    // Qt does not erase the background first; paintEvent fills white itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // Move events then arrive with no button held, which Hovered needs.
    setMouseTracking(true);
}

void TPaintBox::Refresh()
{
    canvas_.flush();
    picture_.clear();
    canvas_.forget();
    // Paint is emitted synchronously, so handlers refill the empty list before update() schedules
    // the repaint.
    emit Paint();
    update();
}

void TPaintBox::ShowChanges()
{
    const QRect changed = canvas_.takeChanged();
    if (!changed.isEmpty())
        update(changed);
}

QImage TPaintBox::Image()
{
    // The image is in device pixels, so a 400 by 300 area at ratio 2 gives 800 by 600. Its ratio
    // is set so the replay uses the same logical coordinates as the screen. The welcome text is
    // not included.
    canvas_.flush();
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture_.replay(painter);
    return image;
}

// Whatever part of the window Qt asks for, white with the whole picture over it: the painter is
// clipped to that part, and everywhere else the window keeps what it showed.
void TPaintBox::paintEvent(QPaintEvent* event)
{
    canvas_.flush();
    QPainter painter(this);
    // Only the requested rectangle is whitened; the replay is clipped to it.
    painter.fillRect(event->rect(), Qt::white);
    picture_.replay(painter);
    if (!welcome_.isEmpty()) {
        QFont font = painter.font();
        font.setPixelSize(WelcomePixelSize);
        painter.setFont(font);
        painter.setPen(QColor(WelcomeColor));
        // The text is inset 16 pixels and drawn after the replay, so it lies over the picture but
        // never enters picture_.
        painter.drawText(rect().adjusted(16, 16, -16, -16), Qt::AlignCenter | Qt::TextWordWrap, welcome_);
    }
}

void TPaintBox::setWelcome(const QString& text)
{
    // Setting the same text again causes no repaint.
    if (text == welcome_)
        return;
    welcome_ = text;
    update();
}

void TPaintBox::resizeEvent(QResizeEvent*)
{
    // There is no update() here, because Qt repaints a resized widget anyway. Resized comes before
    // Paint, with the list already at the new size.
    canvas_.flush();
    picture_.clear();
    picture_.setSize(size());
    canvas_.forget();
    emit Resized();
    emit Paint();
}

void TPaintBox::mousePressEvent(QMouseEvent* event)
{
    // Pressing a second button during a gesture is ignored.
    if (gesture_ != Gesture::None)
        return;
    button_ = event->button();
    pressAt_ = lastAt_ = event->position().toPoint();
    pressModifiers_ = event->modifiers();
    if (button_ == Qt::LeftButton) {
        // The marker is looked up at press time; without MarkerAt it is -1, so a drag can only
        // turn.
        marker_ = MarkerAt ? MarkerAt(pressAt_.x(), pressAt_.y()) : -1;
        gesture_ = Gesture::Pending;
    } else if (button_ == Qt::RightButton || button_ == Qt::MiddleButton) {
        // Other buttons leave the gesture at None.
        gesture_ = Gesture::Move;
    }
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (gesture_ == Gesture::None) {
        if (event->buttons() == Qt::NoButton)
            emit Hovered(at.x(), at.y());
        return;
    }
    // A left press becomes a drag only once it has clearly moved, so that a shaky click still picks.
    if (gesture_ == Gesture::Pending) {
        const QPoint moved = at - pressAt_;
        // The squared distance is compared with 16. A motion of (3,2) gives 13 and stays a pending
        // click; (3,3) gives 18 and becomes a drag.
        if (QPoint::dotProduct(moved, moved) < DragThreshold * DragThreshold)
            return;
        gesture_ = marker_ >= 0 ? Gesture::PointDrag : Gesture::Turn;
        if (gesture_ == Gesture::PointDrag)
            emit PointGrabbed(marker_);
    }
    // lastAt_ still equals pressAt_ on the first drag step, so the travel within the threshold is
    // reported too.
    const QPoint delta = at - lastAt_;
    lastAt_ = at;
    switch (gesture_) {
    case Gesture::Turn:
        if (!delta.isNull())
            emit TurnDragged(delta.x(), delta.y());
        break;
    case Gesture::Move:
        if (!delta.isNull())
            emit MoveDragged(delta.x(), delta.y());
        break;
    case Gesture::PointDrag:
        // This passes the absolute position, not a delta, and is sent even without motion.
        emit PointDragged(marker_, at.x(), at.y());
        break;
    default:
        break;
    }
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button leaves the gesture running.
    if (gesture_ == Gesture::None || event->button() != button_)
        return;
    // The gesture is reset before the signals are emitted, so handlers see no gesture under way.
    const Gesture ended = std::exchange(gesture_, Gesture::None);
    if (ended == Gesture::Pending)
        emit Clicked(pressAt_.x(), pressAt_.y(), pressModifiers_);
    else if (ended == Gesture::PointDrag)
        emit PointDropped(marker_);
}

void TPaintBox::wheelEvent(QWheelEvent* event)
{
    // An angleDelta of 240 gives 2 notches, and a fine-grained wheel's 15 gives 0.125. Horizontal
    // motion is ignored.
    const double notches = event->angleDelta().y() / NotchAngle;
    if (notches != 0)
        emit Wheeled(notches, qRound(event->position().x()), qRound(event->position().y()));
    // The event is accepted even at zero, so it does not pass on to a parent widget.
    event->accept();
}

bool TPaintBox::CancelGesture()
{
    const Gesture ended = std::exchange(gesture_, Gesture::None);
    // Ending a pending click or a move emits nothing.
    if (ended == Gesture::PointDrag)
        emit PointDragCancelled(marker_);
    return ended != Gesture::None;
}

void TPaintBox::leaveEvent(QEvent*)
{
    // Left is emitted even while a gesture is under way.
    emit Left();
}
