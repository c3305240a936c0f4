#include "app/TactavoApplication.h"

#include <QWidget>

namespace tactavo {

TactavoApplication::TactavoApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // The desktop finds the program's menu entry and icon by this name.
    setDesktopFileName(QStringLiteral(TACTAVO_APP_ID));
}

bool TactavoApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // A failed handler must not leave a button or a drag stuck to the pointer.
        if (QWidget* grabber = QWidget::mouseGrabber())
            grabber->releaseMouse();
        return false;
    }
}

} // namespace tactavo
