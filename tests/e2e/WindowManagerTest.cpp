#include "layout/PanelLayout.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace tactavo {
namespace {

// Blocks until the tool ends or 15 s pass. A tool that cannot be started gives an empty string,
// which callers take as nothing found.
QString output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(15000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QPoint positionOf(const QString& window)
{
    QPoint at;
    for (const QString& line : output("xdotool", {"getwindowgeometry", "--shell", window}).split('\n')) {
        if (line.startsWith("X="))
            at.setX(line.mid(2).toInt());
        if (line.startsWith("Y="))
            at.setY(line.mid(2).toInt());
    }
    return at;
}

// The frame's top-left corner: the client's place on the screen less the decoration's
// left and top.
QPoint frameOf(const QString& window)
{
    // Stays at 0,0 when the tool prints no position lines.
    QPoint client;
    for (const QString& line : output("xwininfo", {"-id", window}).split('\n')) {
        if (line.contains("Absolute upper-left X:"))
            client.setX(line.section(':', 1).trimmed().toInt());
        if (line.contains("Absolute upper-left Y:"))
            client.setY(line.section(':', 1).trimmed().toInt());
    }
    // The property lists left, right, top, bottom, hence sides 0 and 2 below. A client at 1,20
    // with extents 1, 1, 20, 5 has its frame at 0,0.
    const QStringList sides = output("xprop", {"-id", window, "_NET_FRAME_EXTENTS"}).section('=', 1).split(',');
    // Without the property there are not four numbers, and the client's own corner counts as the
    // frame's.
    if (sides.size() != 4)
        return client;
    return client - QPoint(sides[0].trimmed().toInt(), sides[2].trimmed().toInt());
}

QString property(const QString& window, const char* name)
{
    return output("xprop", {"-id", window, name}).trimmed();
}

// A window manager names a window of its own on the root window while it runs; the name
// stays behind when it ends, the window does not.
bool windowManagerRuns()
{
    const QString check = output("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
    if (!check.contains("window id"))
        return false;
    const QString id = check.section('#', 1).trimmed();
    return output("xprop", {"-id", id, "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
}

// A window manager places windows by its own rules; the program's windows must land
// where the program puts them anyway, and only the panel is an entry of its own.
class UnderAWindowManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A manager already on the display is used as it is, and TearDown leaves it running
        // because the process here was never started.
        if (!windowManagerRuns()) {
            // Placing new windows under the pointer puts them over the panel unless the
            // program states where they go.
            QFile config(state.filePath("rc.xml"));
            ASSERT_TRUE(config.open(QIODevice::WriteOnly));
            config.write(R"(<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <placement><policy>UnderMouse</policy></placement>
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
</openbox_config>
)");
            config.close();
            // Its log goes to the cache folder: the test's own, not the user's.
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("XDG_CACHE_HOME", state.filePath("cache"));
            manager.setProcessEnvironment(environment);
            manager.start("openbox", {"--sm-disable", "--config-file", config.fileName()});
            ASSERT_TRUE(manager.waitForStarted()) << "openbox (scripts/deps.sh test installs it)";
            QElapsedTimer waited;
            waited.start();
            // A started process is not yet a managing one: wait until it has announced itself, or
            // the panel could be mapped unmanaged.
            while (!windowManagerRuns() && waited.elapsed() < 10000)
                QThread::msleep(50);
            ASSERT_TRUE(windowManagerRuns());
        }
        app.start(QStringLiteral(TACTAVO_BINARY), {});
        ASSERT_TRUE(app.waitForStarted());
        panel = output("xdotool", {"search", "--sync", "--onlyvisible", "--class", "tactavo"}).section('\n', 0, 0);
        ASSERT_FALSE(panel.isEmpty()) << "the panel never showed";
    }

    // Also runs when SetUp fails half way, so each process is looked at before it is stopped. The
    // program goes first, while its manager is still there; each gets 5 s to end by itself before
    // it is killed.
    void TearDown() override
    {
        for (QProcess* process : {&app, &manager}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(5000)) {
                    process->kill();
                    process->waitForFinished();
                }
            }
        }
    }

    void click(QPoint at)
    {
        // Asked anew for each click, since the manager decides where the panel stands.
        const QPoint screen = positionOf(panel) + at;
        output("xdotool", {"mousemove", QString::number(screen.x()), QString::number(screen.y()), "click", "1"});
    }
    QString shown(const char* name)
    {
        // The search waits for a matching window; if none shows, the time limit in output() ends
        // it and the answer is empty.
        return output("xdotool", {"search", "--sync", "--onlyvisible", "--name", name}).section('\n', 0, 0);
    }
    // Waits for a window to come to rest at a place: the manager moves it after mapping.
    static QPoint settledFrame(const QString& window, QPoint expected)
    {
        QElapsedTimer waited;
        waited.start();
        QPoint at = frameOf(window);
        // Gives up after 3 s and returns the last place seen, so that a failed comparison prints
        // where the window really was.
        while (at != expected && waited.elapsed() < 3000) {
            QThread::msleep(50);
            at = frameOf(window);
        }
        return at;
    }

    QTemporaryDir state; // the window manager's configuration and log
    QProcess manager;
    QProcess app;
    QString panel;
};

TEST_F(UnderAWindowManager, TheManualAndTheBigDisplayOpenAtTheTopLeftAsThePanelsOwn)
{
    click(layout::helpButton.center());
    const QString manual = shown("Tactavo Manual");
    ASSERT_FALSE(manual.isEmpty());
    EXPECT_EQ(settledFrame(manual, {0, 0}), QPoint(0, 0));
    EXPECT_TRUE(property(manual, "WM_TRANSIENT_FOR").contains("window id"))
        << property(manual, "WM_TRANSIENT_FOR").toStdString();
    EXPECT_TRUE(property(manual, "_NET_WM_WINDOW_TYPE").contains("_NET_WM_WINDOW_TYPE_DIALOG"));

    // Moved away and closed, it comes back at the corner.
    output("xdotool", {"windowmove", "--sync", manual, "300", "200"});
    // Activated first, so that the key reaches the manual and not the panel. The configuration
    // above binds this key to closing.
    output("xdotool", {"windowactivate", "--sync", manual, "key", "--clearmodifiers", "alt+F4"});
    // Time for the window to go, or the search below could still find the one being closed.
    QThread::msleep(300);
    click(layout::helpButton.center());
    EXPECT_FALSE(shown("Tactavo Manual").isEmpty());
    EXPECT_EQ(settledFrame(manual, {0, 0}), QPoint(0, 0));

    click(layout::visualButton.center());
    QString display;
    QElapsedTimer waited;
    waited.start();
    // Found by elimination: the window of the program that is neither the panel nor the manual. A
    // waiting search would not do, as the panel already satisfies it.
    while (display.isEmpty() && waited.elapsed() < 5000) {
        for (const QString& id : output("xdotool", {"search", "--onlyvisible", "--class", "tactavo"}).split('\n'))
            if (!id.isEmpty() && id != panel && id != manual)
                display = id;
        QThread::msleep(50);
    }
    ASSERT_FALSE(display.isEmpty());
    EXPECT_EQ(settledFrame(display, {0, 0}), QPoint(0, 0));
    EXPECT_TRUE(property(display, "WM_TRANSIENT_FOR").contains("window id"));
    EXPECT_TRUE(property(display, "_NET_WM_WINDOW_TYPE").contains("_NET_WM_WINDOW_TYPE_UTILITY"));
    EXPECT_FALSE(property(panel, "WM_TRANSIENT_FOR").contains("window id"));
}

// Under a window manager a press on the panel picture hands the move to it, which keeps
// the release; the menu opens on a right click's release, so a right click must still
// open it, and a right drag still move the panel.
TEST_F(UnderAWindowManager, ARightClickOnTheBarePanelOpensItsMenuAndARightDragMovesIt)
{
    const QPoint bare(240, 135);
    // The menu: the one window of the program's that the window manager does not manage.
    const auto menuShown = [this] {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 3000) {
            for (const QString& id : output("xdotool", {"search", "--onlyvisible", "--class", "tactavo"}).split('\n'))
                if (!id.isEmpty() && id != panel
                    && output("xwininfo", {"-id", id}).contains("Override Redirect State: yes"))
                    return true;
            QThread::msleep(50);
        }
        return false;
    };

    const QPoint from = positionOf(panel);
    const QPoint at = from + bare;
    output("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "3"});
    EXPECT_TRUE(menuShown()) << "no menu after a right click on the bare panel";
    output("xdotool", {"key", "Escape"});
    QThread::msleep(300);

    output("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "mousedown", "3"});
    for (int step = 1; step <= 10; ++step)
        output("xdotool", {"mousemove", QString::number(at.x() + 6 * step), QString::number(at.y() + 4 * step)});
    output("xdotool", {"mouseup", "3"});
    QElapsedTimer waited;
    waited.start();
    while (positionOf(panel) == from && waited.elapsed() < 3000)
        QThread::msleep(50);
    // The window manager moves it from where the pointer was when it took the move, a
    // drag distance (Qt's default, 10 pixels) into the travel.
    const QPoint moved = positionOf(panel) - from;
    EXPECT_LE((moved - QPoint(60, 40)).manhattanLength(), 20) << moved.x() << "," << moved.y();
}

} // namespace
} // namespace tactavo
