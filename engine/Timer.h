#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

// A GUI-thread timer with the panel's semantics: setting the interval it already has,
// or enabling it while enabled, changes nothing; a new interval while enabled starts
// the count anew; an interval of 0 never fires.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(uint32_t interval, QObject* parent = nullptr);

    uint32_t Interval() const { return interval_; }
    bool Enabled() const { return enabled_; }
    void setInterval(uint32_t interval);
    void setEnabled(bool enabled);
    void setTickHandler(std::function<void()> handler) { onTimer_ = std::move(handler); }

    // Runs one tick now, as the clock would: for tests that drive time themselves.
    void tick();

private:
    void rearm();

    uint32_t interval_;
    bool enabled_ = false;
    QTimer timer_;
    std::function<void()> onTimer_;
};
