#include "app/TactavoApplication.h"

#include <QLoggingCategory>
#include <QWidget>
#include <exception>

namespace tactavo {

// A click track that falls silent after a failed write leaves no other trace: this line
// on stderr is what a bug report can quote. QT_LOGGING_RULES="tactavo.errors=false" hides it.
Q_LOGGING_CATEGORY(droppedErrors, "tactavo.errors")

namespace {

// What the error says, on one line: audio errors carry the operation and its cause on two.
QString describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what()).replace(QLatin1String("\r\n"), QLatin1String(" ")).replace('\n', ' ');
    } catch (...) {
        return QStringLiteral("an error of no known type");
    }
}

} // namespace

TactavoApplication::TactavoApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // The desktop finds the program's menu entry and icon by this name.
    setDesktopFileName(QStringLiteral(TACTAVO_APP_ID));
}

bool TactavoApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        qCWarning(droppedErrors).nospace().noquote()
            << "dropped an error from a handler of " << receiver->metaObject()->className() << " (event "
            << event->type() << "): " << describe(std::current_exception());
        // A failed handler must not leave a button or a drag stuck to the pointer.
        if (QWidget* grabber = QWidget::mouseGrabber())
            grabber->releaseMouse();
        return false;
    }
}

} // namespace tactavo
