/*
 * Turns a beat number into a segment pattern and announces it only when the lit segments differ.
 */
#include "engine/panel/BeatDigit.h"

#include <array>

namespace tactavo {

uint8_t BeatDigit::digitPattern(uint8_t digit)
{
    static constexpr std::array<uint8_t, 10> patterns{125, 80, 55, 87, 90, 79, 111, 81, 127, 95};
    return patterns.at(digit);
}

void BeatDigit::showSegments(uint8_t segments)
{
    if (segments == segments_)
        return;
    segments_ = segments;
    emit changed();
}

void BeatDigit::showBeatNumber(uint8_t digit)
{
    // Tested first because at() in digitPattern() throws for 10 or more.
    if (digit > 9)
        return;
    showSegments(digitPattern(digit));
}

} // namespace tactavo
