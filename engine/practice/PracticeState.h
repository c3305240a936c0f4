#pragma once

#include "engine/practice/PracticeSettings.h"

#include <QObject>
#include <cstdint>
#include <optional>

namespace tactavo {

// What a practice window shows and follows: the practice settings, the time left of a
// running session and the beats left of a count-in. The metronome sets it; changed() is
// emitted once for each change of what it shows (the time left in whole seconds).
class PracticeState : public QObject {
    Q_OBJECT
public:
    explicit PracticeState(const PracticeSettings& settings, QObject* parent = nullptr);

    const PracticeSettings& settings() const { return settings_; }
    // Whole seconds of the session left, rounded up; none while no session runs.
    std::optional<int32_t> sessionSecondsLeft() const { return sessionSecondsLeft_; }
    // Beats of the count-in still to be heard, the one now heard included; 0 when none.
    int32_t countInBeatsLeft() const { return countInBeatsLeft_; }

    void showSettingsChanged();
    void showSessionLeft(std::optional<int32_t> seconds);
    void showCountIn(int32_t beatsLeft);

signals:
    void changed();

private:
    const PracticeSettings& settings_;
    std::optional<int32_t> sessionSecondsLeft_;
    int32_t countInBeatsLeft_ = 0;
};

} // namespace tactavo
