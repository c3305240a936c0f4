/*
 * Drives a QTimer from a stored interval and enabled flag; a setter that changes either one calls
 * rearm() to apply both.
 */
#include "engine/Timer.h"

namespace tactavo {

Timer::Timer(uint32_t interval, QObject* parent) : QObject(parent), interval_(interval)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::tick);
}

void Timer::setInterval(uint32_t interval)
{
    if (interval == interval_)
        return;
    interval_ = interval;
    rearm();
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    rearm();
}

void Timer::tick() const
{
    if (onTick_)
        onTick_();
}

void Timer::rearm()
{
    // A QTimer with interval 0 would fire on every event-loop pass, so 0 stops it instead.
    if (enabled_ && interval_ > 0)
        timer_.start(static_cast<int>(interval_));
    else
        timer_.stop();
}

} // namespace tactavo
