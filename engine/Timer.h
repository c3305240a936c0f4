#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

namespace tactavo {

// A GUI-thread timer with the panel's semantics: setting the interval it already has,
// or enabling it while enabled, changes nothing; a new interval while enabled starts
// the count anew; an interval of 0 never fires.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(uint32_t interval, QObject* parent = nullptr);

    uint32_t interval() const { return interval_; }
    bool enabled() const { return enabled_; }
    void setInterval(uint32_t interval);
    void setEnabled(bool enabled);
    void setTickHandler(std::function<void()> handler) { onTick_ = std::move(handler); }

    // Runs one tick now, as the clock would: for tests that drive time themselves. It
    // changes nothing of the timer itself, so a read-only view of one can be ticked.
    void tick() const;

private:
    void rearm();

    uint32_t interval_;
    bool enabled_ = false;
    QTimer timer_;
    std::function<void()> onTick_;
};

} // namespace tactavo
