#pragma once

#include <QPoint>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

// Input as the window system hands it to the application: to the window under the
// pointer, and the keys to the focus of the active window, with every rule the
// application applies on the way (the keyboard focus a click gives, above all).
namespace tactavo::windowSystem {

using Delivery = QWindowSystemInterface::SynchronousDelivery;

// A press and release of button at a point of target, in target's pixels.
inline void click(QWidget* target, Qt::MouseButton button, QPoint at)
{
    QWidget* window = target->window();
    const QPointF local = target->mapTo(window, at);
    const QPointF global = target->mapToGlobal(QPointF(at));
    QWindow* handle = window->windowHandle();
    QWindowSystemInterface::handleMouseEvent<Delivery>(handle, local, global, button, button, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Delivery>(handle, local, global, Qt::NoButton, button,
                                                       QEvent::MouseButtonRelease);
}

// A key press on window, which hands it to its keyboard focus.
inline void pressKey(QWidget* window, int code, const QString& text)
{
    QWindowSystemInterface::handleKeyEvent<Delivery>(window->window()->windowHandle(), QEvent::KeyPress, code,
                                                     Qt::NoModifier, text);
}

} // namespace tactavo::windowSystem
