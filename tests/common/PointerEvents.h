#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

// Mouse events delivered straight to a widget, positions in its own pixels, as the
// window system would deliver them while that widget holds the pointer.
inline void sendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), changed, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

inline void clickMouse(QWidget* target, Qt::MouseButton button = Qt::LeftButton, QPoint at = {5, 5})
{
    sendMouse(target, QEvent::MouseButtonPress, button, at);
    sendMouse(target, QEvent::MouseButtonRelease, button, at);
}
