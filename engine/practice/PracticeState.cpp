/*
 * Refers to settings kept elsewhere, which must outlive it, and stores both countdowns itself to
 * compare against.
 */
#include "engine/practice/PracticeState.h"

namespace tactavo {

PracticeState::PracticeState(const PracticeSettings& settings, QObject* parent) : QObject(parent), settings_(settings)
{
}

void PracticeState::showSettingsChanged()
{
    emit changed();
}

void PracticeState::showSessionLeft(std::optional<int32_t> seconds)
{
    if (seconds == sessionSecondsLeft_)
        return;
    // Stored before the signal, so a directly connected slot reads the new value.
    sessionSecondsLeft_ = seconds;
    emit changed();
}

void PracticeState::showCountIn(int32_t beatsLeft)
{
    if (beatsLeft == countInBeatsLeft_)
        return;
    countInBeatsLeft_ = beatsLeft;
    emit changed();
}

} // namespace tactavo
