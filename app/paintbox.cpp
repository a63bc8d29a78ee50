#include "app/paintbox.h"
#include <QMouseEvent>
#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void TPaintBox::Refresh()
{
    canvas_.release();
    image_.fill(Qt::white);
    emit Paint();
    update();
}

void TPaintBox::paintEvent(QPaintEvent* event)
{
    // The canvas keeps a painter open on the image between strokes; close it before reading.
    canvas_.release();
    QPainter(this).drawImage(event->rect(), image_, event->rect());
}

void TPaintBox::resizeEvent(QResizeEvent*)
{
    canvas_.release();
    image_ = QImage(size(), QImage::Format_RGB32);
    image_.fill(Qt::white);
    canvas_.setDevice(image_.isNull() ? nullptr : &image_);
    emit Resized();
    emit Paint();
}

void TPaintBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit MouseDown(p.x(), p.y());
}
