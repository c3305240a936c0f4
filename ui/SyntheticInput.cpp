/*
 * Builds press and release pairs of Qt mouse and key events and sends them synchronously, so both
 * have been handled by the time a call returns.
 */
#include "ui/SyntheticInput.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace tactavo {

void clickAt(QWidget* control, QPoint at)
{
    // Handling the press may delete the widget; the pointer then turns null and the release is
    // dropped.
    const QPointer<QWidget> target(control);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        if (!target)
            return;
        // An event reports the buttons still down after it, so a release carries none.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
}

void strikeKey(QWidget* window, int key, const QString& text)
{
    const QPointer<QWidget> target(window);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        if (!target)
            return;
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &event);
    }
}

} // namespace tactavo
