#include "app/TactavoApplication.h"

#include "resources/artwork/Fonts.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QWidget>
#include <exception>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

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

// The platforms Qt 6.4 tries in turn: those QT_QPA_PLATFORM names, each maybe with its
// arguments after a colon, else Wayland first in a Wayland session and X otherwise.
QByteArrayList platformsToTry()
{
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (!chosen.isEmpty())
        return chosen.split(';');
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
        return {"wayland", "xcb"};
    return {"xcb"};
}

bool xServerAnswers()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// Where libwayland-client looks for the compositor's socket.
QString waylandSocket()
{
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    if (QDir::isAbsolutePath(name))
        return name;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QString() : runtime + QLatin1Char('/') + name;
}

bool waylandCompositorAnswers()
{
    // A socket handed down by whoever started the program.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return true;
    const QByteArray path = QFile::encodeName(waylandSocket());
    sockaddr_un address{};
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::copy(path.begin(), path.end(), address.sun_path);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool answers = fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        close(fd);
    return answers;
}

} // namespace

QString TactavoApplication::missingDisplay()
{
    QStringList tried;
    for (const QByteArray& platform : platformsToTry()) {
        const QByteArray name = platform.split(':').front();
        if (name == "xcb") {
            if (xServerAnswers())
                return {};
            const QString display = qEnvironmentVariable("DISPLAY");
            tried << (display.isEmpty() ? QStringLiteral("no X display is named (DISPLAY is not set)")
                                        : QStringLiteral("the X display %1 does not answer").arg(display));
        } else if (name.startsWith("wayland")) {
            if (waylandCompositorAnswers())
                return {};
            const QString socket = waylandSocket();
            tried << (socket.isEmpty()
                          ? QStringLiteral("no Wayland compositor can be found (XDG_RUNTIME_DIR is not set)")
                          : QStringLiteral("no Wayland compositor answers at %1").arg(socket));
        } else {
            return {};
        }
    }
    return QStringLiteral("No display was found to show the window on: %1.").arg(tried.join(QStringLiteral("; ")));
}

std::unique_ptr<QMessageBox> TactavoApplication::startupFailureBox(const QString& text)
{
    // Shown before any other text of the program's: readable on a machine with no fonts.
    artwork::Fonts::registerFaces();
    return std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("Tactavo"), text, QMessageBox::Ok);
}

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
