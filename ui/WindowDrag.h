#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <initializer_list>

namespace tactavo {

// Moves a window by pictures on it: a press with any mouse button grabs the window.
// Where the window system offers to move it (the compositor on Wayland, a window manager
// on X), it does, and keeps the button until it is let go, a release the program may
// never see: the drag, and a press of the left button on a picture of the panel's, end
// at once as if released where they were made. Where the system refuses (X with no
// window manager), every move while the button is held puts the window where it was at
// the press plus the pointer's travel on the screen since, which stays right even where
// the window system let an earlier move go unheeded; a release lets go. A right press
// grabs the window only once the pointer has travelled, and let go before that it is a
// right click (the panel's menu opens on it): a system move taken at its press would
// swallow that release.
class WindowDrag : public QObject {
    Q_OBJECT
public:
    // Where a window moved by the program comes to rest when it is moved to a place.
    using Rest = std::function<QPoint(QPoint wanted)>;

    WindowDrag(QWidget& window, std::initializer_list<QWidget*> handles, Rest rest = {});

signals:
    // The drag is over: the button was released, or the window system took the move.
    void letGo();
    // A right press was let go where it was made, at that point of the screen.
    void rightClicked(QPoint global);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(QWidget& handle, Qt::MouseButton button, QPoint global);
    void grab(QWidget& handle, QPoint global);
    void dragTo(QPoint global);
    void release(QPoint global);
    void pressTakenBySystem(QWidget& handle);

    QWidget& window_;
    Rest rest_;
    bool dragging_ = false;
    QPointer<QWidget> rightPressedOn_; // the handle a right press waits on for travel
    QPoint pressedAt_;                 // the pointer on the screen at the press
    QPoint windowAt_;                  // the window's place at the press
};

} // namespace tactavo
