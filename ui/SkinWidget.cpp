#include "ui/SkinWidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace tactavo {

SkinWidget::SkinWidget(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

// The painter's scale from the widget's pixels to the pixels it paints is the device
// pixel ratio of the screen the window is on, or of the picture the widget is rendered
// into; the pictures follow it.
void SkinWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal ratio = painter.deviceTransform().m11();
    if (!qFuzzyCompare(ratio, picturesRatio_)) {
        picturesRatio_ = ratio;
        drawPictures(ratio);
    }
    draw(painter);
}

void SkinWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !leftHeld_) {
        leftHeld_ = true;
        leftPressedAt_ = event->position().toPoint();
        update();
    }
    emit pressed(event->button(), event->modifiers(), event->position().toPoint());
}

// Quick successive clicks are separate clicks, so a double click is one more press.
void SkinWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void SkinWidget::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(event->position().toPoint());
}

void SkinWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && leftHeld_) {
        leftHeld_ = false;
        update();
        if (rect().contains(pos))
            emit clicked();
    }
    emit released(event->button(), event->modifiers(), pos);
}

void SkinWidget::endPressTakenBySystem()
{
    if (!leftHeld_)
        return;
    leftHeld_ = false;
    update();
    emit clicked();
    emit released(Qt::LeftButton, Qt::NoModifier, leftPressedAt_);
}

} // namespace tactavo
