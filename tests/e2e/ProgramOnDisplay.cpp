#include "ProgramOnDisplay.h"

#include "layout/PanelLayout.h"

#include <QThread>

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

[[maybe_unused]] const auto* const displayRequired = ::testing::AddGlobalTestEnvironment(new DisplayRequired);

} // namespace

QString run(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(timeoutMs);
    return QString::fromUtf8(process.readAllStandardOutput());
}

void ProgramOnDisplay::SetUp()
{
    ASSERT_TRUE(recorder.start()) << recorder.error().toStdString();
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(QStringLiteral(TACTAVO_BINARY), {});
    ASSERT_TRUE(app.waitForStarted());
    panel = run("xdotool", {"search", "--sync", "--onlyvisible", "--class", "tactavo"}).section('\n', 0, 0);
    ASSERT_FALSE(panel.isEmpty()) << "the panel never showed";
    findPanel();
    clock.start();
}

void ProgramOnDisplay::TearDown()
{
    if (app.state() != QProcess::NotRunning) {
        app.kill();
        app.waitForFinished();
    }
}

void ProgramOnDisplay::findPanel()
{
    for (const QString& line : run("xdotool", {"getwindowgeometry", "--shell", panel}).split('\n')) {
        if (line.startsWith("X="))
            origin.setX(line.mid(2).toInt());
        if (line.startsWith("Y="))
            origin.setY(line.mid(2).toInt());
    }
}

qint64 ProgramOnDisplay::click(QPoint at)
{
    const QPoint screen = onScreen(at);
    run("xdotool", {"mousemove", QString::number(screen.x()), QString::number(screen.y()), "click", "1"});
    return clock.elapsed();
}

qint64 ProgramOnDisplay::switchTo(int mode)
{
    const QRect sw = layout::modeSwitch;
    return click(QPoint(sw.center().x(), sw.top() + layout::switchKnobCentreY[mode]));
}

void ProgramOnDisplay::wait(int ms)
{
    QThread::msleep(ms);
}

} // namespace tactavo
