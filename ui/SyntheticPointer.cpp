/*
 * Sends a widget a left press and release through Qt, handling each before the call returns.
 */
#include "ui/SyntheticPointer.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace tactavo {

void clickAt(QWidget* control, QPoint at)
{
    // Turns null if handling the press deletes the widget, which ends the click before the
    // release.
    const QPointer<QWidget> target(control);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        if (!target)
            return;
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
}

} // namespace tactavo
