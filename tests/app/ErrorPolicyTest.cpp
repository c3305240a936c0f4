#include "app/TactavoApplication.h"

#include <QCoreApplication>
#include <QEvent>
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
    QMetaObject::invokeMethod(&target, [&] { after = true; }, Qt::QueuedConnection);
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
    QMetaObject::invokeMethod(qApp, [] { throw 42; }, Qt::QueuedConnection);

    int loopResult = -1;
    QTimer::singleShot(200, [&] { QCoreApplication::exit(7); });
    loopResult = QCoreApplication::exec();
    EXPECT_EQ(loopResult, 7);
    EXPECT_GE(ticks, 2);
}

} // namespace
} // namespace tactavo
