#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace tactavo {

class SkinWidget;

// Moves a window by a picture on it: a press with any mouse button grabs the window
// there, every move while it is held moves the window by the distance from the grabbed
// point, and a release lets go.
class WindowDrag : public QObject {
    Q_OBJECT
public:
    WindowDrag(QWidget& window, SkinWidget& handle);

private:
    void grab(QPoint pos);
    void dragTo(QPoint pos);
    void letGo();

    QWidget& window_;
    bool dragging_ = false;
    QPoint anchor_;
};

} // namespace tactavo
