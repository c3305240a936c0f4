#include "app/CommandLine.h"
#include "app/Shell.h"
#include "app/TactavoApplication.h"
#include "audio/OutputDevice.h"
#include "resources/artwork/Artwork.h"
#include "ui/MainWindow.h"

#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <unistd.h>

using namespace tactavo;

namespace {

// The program places its own windows (centring, dragging, the top-right move, edge
// snapping), which Wayland does not allow clients to do; there it runs through
// XWayland unless the user picked a platform for Qt.
void preferX11()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

// On X, Qt hands each repaint to the server in a shared-memory image and, before it
// draws again where the server may still be reading, waits for a round trip: at every
// beat that woke the program and Qt's X event thread once more. What a beat repaints is
// a few small pictures, cheaper sent over the connection.
void sendRepaintsOverTheConnection()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

// Started from a desktop menu there is no terminal to read stderr, so say it in a box too.
void reportStartupFailure(const QString& text)
{
    std::cerr << text.toStdString() << std::endl;
    if (!isatty(STDERR_FILENO))
        TactavoApplication::startupFailureBox(text)->exec();
}

} // namespace

int main(int argc, char** argv)
{
    // Read before the application object exists: --help and --version need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine::Answer answer = CommandLine::read(arguments);
    if (!answer.run) {
        std::cout << answer.output.toStdString() << std::flush;
        std::cerr << answer.error.toStdString() << std::flush;
        return answer.exitCode;
    }

    preferX11();
    sendRepaintsOverTheConnection();
    if (const QString missing = TactavoApplication::missingDisplay(); !missing.isEmpty()) {
        std::cerr << QFileInfo(arguments.value(0, QStringLiteral("tactavo"))).fileName().toStdString() << ": "
                  << missing.toStdString() << std::endl;
        return EXIT_FAILURE;
    }
    // Qt is shown the program name alone: its own options are not the program's.
    int qtArgc = argc > 0 ? 1 : 0;
    TactavoApplication app(qtArgc, argv);
    app.setWindowIcon(QIcon(QPixmap::fromImage(artwork::appIcon())));
    app.setQuitOnLastWindowClosed(false);

    try {
        Shell shell(outputDevice());
        answer.startValues.applyTo(shell.metronome());
        shell.showMainWindow();
        return app.exec();
    } catch (const std::exception& error) {
        reportStartupFailure(QString::fromUtf8(error.what()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
    return EXIT_FAILURE;
}
