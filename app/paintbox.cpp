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
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

void TPaintBox::Refresh()
{
    canvas_.release();
    image_.fill(Qt::white);
    canvas_.forget();
    emit Paint();
    update();
}

void TPaintBox::ShowChanges()
{
    const QRect changed = canvas_.takeChanged();
    if (!changed.isEmpty())
        update(changed);
}

void TPaintBox::renewImage()
{
    canvas_.release();
    const qreal ratio = devicePixelRatioF();
    image_ = QImage(size() * ratio, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(Qt::white);
    canvas_.setDevice(image_.isNull() ? nullptr : &image_);
}

// A window moved to a screen of another pixel ratio gets no resize event: the image is renewed
// the first time it is shown there.
void TPaintBox::paintEvent(QPaintEvent* event)
{
    if (image_.devicePixelRatio() != devicePixelRatioF()) {
        renewImage();
        emit Paint();
    }
    // The canvas keeps a painter open on the image between strokes; close it before reading.
    canvas_.release();
    const QRect r = event->rect();
    const qreal ratio = image_.devicePixelRatio();
    QPainter painter(this);
    painter.drawImage(r, image_, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
    if (!welcome_.isEmpty()) {
        QFont font = painter.font();
        font.setPixelSize(WelcomePixelSize);
        painter.setFont(font);
        painter.setPen(QColor(WelcomeColor));
        painter.drawText(rect().adjusted(16, 16, -16, -16), Qt::AlignCenter | Qt::TextWordWrap, welcome_);
    }
}

void TPaintBox::setWelcome(const QString& text)
{
    if (text == welcome_)
        return;
    welcome_ = text;
    update();
}

void TPaintBox::resizeEvent(QResizeEvent*)
{
    renewImage();
    emit Resized();
    emit Paint();
}

void TPaintBox::mousePressEvent(QMouseEvent* event)
{
    if (gesture_ != Gesture::None)
        return;
    button_ = event->button();
    pressAt_ = lastAt_ = event->position().toPoint();
    pressModifiers_ = event->modifiers();
    if (button_ == Qt::LeftButton) {
        marker_ = MarkerAt ? MarkerAt(pressAt_.x(), pressAt_.y()) : -1;
        gesture_ = Gesture::Pending;
    } else if (button_ == Qt::RightButton || button_ == Qt::MiddleButton) {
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
        if (QPoint::dotProduct(moved, moved) < DragThreshold * DragThreshold)
            return;
        gesture_ = marker_ >= 0 ? Gesture::PointDrag : Gesture::Turn;
        if (gesture_ == Gesture::PointDrag)
            emit PointGrabbed(marker_);
    }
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
        emit PointDragged(marker_, at.x(), at.y());
        break;
    default:
        break;
    }
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (gesture_ == Gesture::None || event->button() != button_)
        return;
    const Gesture ended = std::exchange(gesture_, Gesture::None);
    if (ended == Gesture::Pending)
        emit Clicked(pressAt_.x(), pressAt_.y(), pressModifiers_);
    else if (ended == Gesture::PointDrag)
        emit PointDropped(marker_);
}

void TPaintBox::wheelEvent(QWheelEvent* event)
{
    const double notches = event->angleDelta().y() / NotchAngle;
    if (notches != 0)
        emit Wheeled(notches, qRound(event->position().x()), qRound(event->position().y()));
    event->accept();
}

bool TPaintBox::CancelGesture()
{
    const Gesture ended = std::exchange(gesture_, Gesture::None);
    if (ended == Gesture::PointDrag)
        emit PointDragCancelled(marker_);
    return ended != Gesture::None;
}

void TPaintBox::leaveEvent(QEvent*)
{
    emit Left();
}
