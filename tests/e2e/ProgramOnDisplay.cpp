#include "ProgramOnDisplay.h"

#include "LcdReading.h"
#include "layout/PanelLayout.h"
#include "resources/artwork/Artwork.h"

#include <QProcessEnvironment>
#include <QThread>

#include <algorithm>

#include <vector>

namespace tactavo {
namespace {

// Every test of the program runs on the X display named for the tests, never on the one
// the caller happens to sit at: they click, type and move the pointer there. Without it
// all are skipped, loudly (see SoundServerRequired in SoundTestSupport.cpp, which this
// program also links). Everything the tests start gets that display.
class DisplayRequired : public ::testing::Environment {
public:
    void SetUp() override
    {
        const QByteArray display = qgetenv("TACTAVO_TEST_DISPLAY");
        if (display.isEmpty())
            GTEST_SKIP() << "[  SKIPPED ] needs an X display for the tests, and TACTAVO_TEST_DISPLAY names none: "
                            "scripts/test.sh starts a virtual one; TACTAVO_TEST_DISPLAY=$DISPLAY gives them yours, "
                            "where they click, type and move the pointer";
        qputenv("DISPLAY", display);
    }
};

// Registered during static initialisation, before the tests run; the framework owns and deletes
// the object.
[[maybe_unused]] const auto* const displayRequired = ::testing::AddGlobalTestEnvironment(new DisplayRequired);

// A piece of the panel picture no control covers: the product's name.
constexpr QRect panelPatch{4, 4, 120, 28};

} // namespace

// Failure and timeout are not reported: the caller gets the output so far, perhaps none, and has
// to check it.
QString run(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(timeoutMs);
    return QString::fromUtf8(process.readAllStandardOutput());
}

std::optional<QPoint> findPicture(const QImage& screen, const QImage& patch)
{
    if (screen.isNull() || patch.isNull() || screen.format() != patch.format())
        return std::nullopt;
    // A few of the piece's pixels first, spread over it, before all of them.
    std::vector<QPoint> probes;
    for (int py = 0; py < 4; ++py)
        for (int px = 0; px < 4; ++px)
            probes.emplace_back(px * (patch.width() - 1) / 3, py * (patch.height() - 1) / 3);
    const auto at = [](const QImage& image, int x, int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
    };
    for (int y = 0; y + patch.height() <= screen.height(); ++y)
        for (int x = 0; x + patch.width() <= screen.width(); ++x) {
            bool same = true;
            for (size_t p = 0; same && p < probes.size(); ++p)
                same = at(screen, x + probes[p].x(), y + probes[p].y()) == at(patch, probes[p].x(), probes[p].y());
            for (int py = 0; same && py < patch.height(); ++py)
                same = std::equal(reinterpret_cast<const QRgb*>(patch.constScanLine(py)),
                                  reinterpret_cast<const QRgb*>(patch.constScanLine(py)) + patch.width(),
                                  reinterpret_cast<const QRgb*>(screen.constScanLine(y + py)) + x);
            if (same)
                return QPoint(x, y);
        }
    return std::nullopt;
}

void ProgramOnDisplay::launch(const QStringList& arguments)
{
    onWayland = qgetenv("TACTAVO_E2E_ON") == "wayland";
    const QString socket = qEnvironmentVariable("TACTAVO_WAYLAND_DISPLAY");
    if (onWayland && socket.isEmpty())
        GTEST_SKIP() << "[  SKIPPED ] needs the Wayland compositor of scripts/wayland-compositor.sh (weston), "
                        "and TACTAVO_WAYLAND_DISPLAY is not set: scripts/test.sh starts it where weston runs";
    ASSERT_TRUE(recorder.start()) << recorder.error().toStdString();
    // As the recorder left it: the program plays where it records.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (onWayland) {
        // The tools work on the display that shows the compositor; the program sees a
        // Wayland session with no X server, as a user's desktop would give it.
        qputenv("DISPLAY", qgetenv("TACTAVO_WAYLAND_X_DISPLAY"));
        scale = std::max(1, qEnvironmentVariableIntValue("TACTAVO_WAYLAND_SCALE"));
        environment.remove("DISPLAY");
        environment.remove("QT_QPA_PLATFORM"); // the test's own, offscreen
        environment.insert("WAYLAND_DISPLAY", socket);
        environment.insert("XDG_SESSION_TYPE", "wayland");
    }
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(QStringLiteral(TACTAVO_BINARY), arguments);
    ASSERT_TRUE(app.waitForStarted());
    if (onWayland) {
        // The compositor follows the pointer's moves, not where it is put: against two
        // opposite corners it comes to rest where the X pointer is.
        const QImage screen = screenShot();
        run("xdotool", {"mousemove", QString::number(screen.width() - 1), QString::number(screen.height() - 1)});
        run("xdotool", {"mousemove", "0", "0"});
        QElapsedTimer waited;
        waited.start();
        while (!findPanel() && waited.elapsed() < 15000)
            wait(100);
        ASSERT_TRUE(findPanel()) << "the panel never showed";
    } else {
        panel = run("xdotool", {"search", "--sync", "--onlyvisible", "--class", "tactavo"}).section('\n', 0, 0);
        ASSERT_FALSE(panel.isEmpty()) << "the panel never showed";
        findPanel();
    }
    clock.start();
}

void ProgramOnDisplay::TearDown()
{
    // Still running when a test ended early or never switched the program off.
    if (app.state() != QProcess::NotRunning) {
        app.kill();
        app.waitForFinished();
    }
}

bool ProgramOnDisplay::findPanel()
{
    if (onWayland) {
        const QImage patch = artwork::panel(scale)
                                 .copy(QRect(panelPatch.topLeft() * scale, panelPatch.size() * scale))
                                 .convertToFormat(QImage::Format_RGB32);
        const std::optional<QPoint> at = findPicture(screenShot(), patch);
        if (at)
            origin = *at / scale - panelPatch.topLeft() - QPoint(1, 1);
        return at.has_value();
    }
    bool found = false;
    for (const QString& line : run("xdotool", {"getwindowgeometry", "--shell", panel}).split('\n')) {
        if (line.startsWith("X="))
            origin.setX(line.mid(2).toInt());
        if (line.startsWith("Y="))
            origin.setY(line.mid(2).toInt());
        found |= line.startsWith("X=");
    }
    return found;
}

void ProgramOnDisplay::pointTo(QPoint at)
{
    run("xdotool", {"mousemove", QString::number(qRound(at.x() * scale)), QString::number(qRound(at.y() * scale))});
}

qint64 ProgramOnDisplay::click(QPoint at)
{
    pointTo(onScreen(at));
    run("xdotool", {"click", "1"});
    return clock.elapsed();
}

qint64 ProgramOnDisplay::switchTo(int mode)
{
    const QRect sw = layout::modeSwitch;
    // mode indexes the knob positions directly, so it must be one the switch has.
    return click(QPoint(sw.center().x(), sw.top() + layout::switchKnobCentreY[mode]));
}

QImage ProgramOnDisplay::screenShot()
{
    return screenshotOf("root").convertToFormat(QImage::Format_RGB32);
}

QImage ProgramOnDisplay::panelShot()
{
    if (!onWayland)
        return screenshotOf(panel);
    const QSize outer = layout::panelSize + QSize(2, 2);
    return screenShot().copy(QRect(origin * scale, outer * scale)).convertToFormat(QImage::Format_ARGB32);
}

void ProgramOnDisplay::wait(int ms)
{
    QThread::msleep(ms);
}

} // namespace tactavo
