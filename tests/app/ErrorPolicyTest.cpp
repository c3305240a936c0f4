#include "app/Shell.h"
#include "app/TactavoApplication.h"
#include "audio/AudioOutputError.h"
#include "support/VirtualDevice.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace tactavo {
namespace {

// Throws from every custom event it receives and counts what it handled before.
class Faulty : public QObject {
public:
    int handled = 0;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) {
            ++handled;
            throw std::runtime_error("handler failed");
        }
        return QObject::event(e);
    }
};

TEST(ErrorPolicy, AThrowingHandlerIsDroppedAndTheNextEventRuns)
{
    Faulty target;
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    bool after = false;
    QMetaObject::invokeMethod(
        &target, [&] { after = true; }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_EQ(target.handled, 2);
    EXPECT_TRUE(after);
}

TEST(ErrorPolicy, TimerAndQueuedCallFailuresLeaveTheLoopRunning)
{
    QTimer timer;
    int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        throw std::runtime_error("tick failed");
    });
    timer.start(1);
    QMetaObject::invokeMethod(
        qApp, [] { throw 42; }, Qt::QueuedConnection);

    int loopResult = -1;
    QTimer::singleShot(200, [&] { QCoreApplication::exit(7); });
    loopResult = QCoreApplication::exec();
    EXPECT_EQ(loopResult, 7);
    EXPECT_GE(ticks, 2);
}

// Holds what the program logs while it lives, instead of printing it.
class LogCapture {
public:
    LogCapture() { previous_ = qInstallMessageHandler(&LogCapture::keep); }
    ~LogCapture()
    {
        qInstallMessageHandler(previous_);
        lines().clear();
    }
    static QStringList& lines()
    {
        static QStringList kept;
        return kept;
    }

private:
    static void keep(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        lines() << QString::fromLatin1(context.category) + QLatin1String(": ") + message;
    }
    QtMessageHandler previous_;
};

// Nothing is shown, but a dropped error leaves one line that names it, so a click track
// that died after a failed write can be diagnosed. Audio errors' two lines become one.
TEST(ErrorPolicy, ADroppedErrorIsLoggedOnOneLine)
{
    LogCapture log;
    Faulty target;
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QMetaObject::invokeMethod(
        qApp, [] { throw AudioOutputError("Error writing audio data.\r\nThe device is gone."); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        qApp, [] { throw 42; }, Qt::QueuedConnection);
    QCoreApplication::processEvents();

    ASSERT_EQ(log.lines().size(), 3);
    EXPECT_TRUE(log.lines()[0].startsWith("tactavo.errors: ")) << log.lines()[0].toStdString();
    EXPECT_TRUE(log.lines()[0].endsWith(": handler failed")) << log.lines()[0].toStdString();
    EXPECT_TRUE(log.lines()[1].endsWith(": Error writing audio data. The device is gone."))
        << log.lines()[1].toStdString();
    EXPECT_TRUE(log.lines()[2].endsWith(": an error of no known type")) << log.lines()[2].toStdString();
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains('\n') || line.contains('\r')) << line.toStdString();
}

// A device that cannot open, and says why in its own words (or does not).
class AbsentDevice : public VirtualDevice {
public:
    explicit AbsentDevice(std::string cause) : cause_(std::move(cause)) { failNext(Call::Open, AudioResult::NoDriver); }
    std::string failureCause() const override { return cause_; }

private:
    std::string cause_;
};

// No output to open ends the start with the output's two lines and, where the system
// gave one, its own cause on a third; nothing of the program is left standing.
TEST(ErrorPolicy, AnOutputThatCannotOpenEndsTheStartSayingWhy)
{
    const std::string twoLines = "Error opening audio device for output.\r\n"
                                 "A suitable driver is not available to provide valid format selections.";
    const struct {
        std::string cause;
        std::string message;
    } cases[] = {
        {"Sound server: Connection refused. Sound card: No such file or directory.",
         twoLines + "\r\nSound server: Connection refused. Sound card: No such file or directory."},
        {"", twoLines},
    };
    for (const auto& c : cases) {
        AbsentDevice device(c.cause);
        try {
            Shell shell(device);
            ADD_FAILURE() << "started with no output";
        } catch (const AudioOutputError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    }
}

} // namespace
} // namespace tactavo
