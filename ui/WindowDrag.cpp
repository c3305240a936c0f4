/*
 * Lets a window be dragged by its handles, whose mouse events it filters. A press of any button
 * but the right grabs at once; a right press grabs only after enough travel, and otherwise ends as
 * rightClicked. grab() first asks the window system to move the window, and if that is refused
 * dragTo() moves it until the release.
 */
#include "ui/WindowDrag.h"

#include "ui/SkinWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

namespace tactavo {

WindowDrag::WindowDrag(QWidget& window, std::initializer_list<QWidget*> handles, Rest rest)
    : QObject(&window), window_(window), rest_(std::move(rest))
{
    for (QWidget* handle : handles)
        handle->installEventFilter(this);
}

// The handles' own handling of the mouse goes on as before: the drag only watches.
bool WindowDrag::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        press(*static_cast<QWidget*>(watched), mouse->button(), mouse->globalPosition().toPoint());
        break;
    }
    case QEvent::MouseMove:
        dragTo(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        break;
    case QEvent::MouseButtonRelease:
        release(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        break;
    default:
        break;
    }
    return false;
}

void WindowDrag::press(QWidget& handle, Qt::MouseButton button, QPoint global)
{
    if (button != Qt::RightButton) {
        grab(handle, global);
        return;
    }
    rightPressedOn_ = &handle;
    pressedAt_ = global;
}

// Asked while the press, or the travel of a right press, is being handled, as the window
// system wants it: with the button held.
void WindowDrag::grab(QWidget& handle, QPoint global)
{
    QWindow* system = window_.windowHandle();
    if (system && system->startSystemMove()) {
        // The filter runs before the handle gets the press, so ending that press waits in the
        // event queue. The handle may be deleted meanwhile, hence the QPointer.
        dragging_ = false;
        // Once the handle has seen its press.
        QMetaObject::invokeMethod(
            this,
            [this, handle = QPointer<QWidget>(&handle)] {
                if (handle)
                    pressTakenBySystem(*handle);
            },
            Qt::QueuedConnection);
        return;
    }
    dragging_ = true;
    pressedAt_ = global;
    windowAt_ = window_.pos();
}

void WindowDrag::dragTo(QPoint global)
{
    // Forgetting the right press here keeps its release from counting as a click. The grab starts
    // from the original point, so the window catches up with the travel so far.
    if (rightPressedOn_ && (global - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
        QWidget& handle = *rightPressedOn_;
        const QPoint pressedAt = pressedAt_;
        rightPressedOn_ = nullptr;
        grab(handle, pressedAt);
    }
    if (!dragging_)
        return;
    // A window at 100,100 pressed at 300,200 goes to 110,105 when the pointer reaches 310,205;
    // rest_, if given, may then adjust that.
    const QPoint wanted = windowAt_ + global - pressedAt_;
    window_.move(rest_ ? rest_(wanted) : wanted);
}

void WindowDrag::release(QPoint global)
{
    if (rightPressedOn_) {
        rightPressedOn_ = nullptr;
        emit rightClicked(global);
    }
    if (!dragging_)
        return;
    dragging_ = false;
    emit letGo();
}

void WindowDrag::pressTakenBySystem(QWidget& handle)
{
    if (auto* picture = qobject_cast<SkinWidget*>(&handle))
        picture->endPressTakenBySystem();
    emit letGo();
}

} // namespace tactavo
