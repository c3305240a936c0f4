/*
 * Keeps the lit segment pattern and signals when it changes; digits go through the same path as
 * raw patterns.
 */
#include "BeatDigit.h"

#include <array>

uint8_t BeatDigit::digitPattern(uint8_t digit)
{
    static constexpr std::array<uint8_t, 10> patterns{125, 80, 55, 87, 90, 79, 111, 81, 127, 95};
    return patterns.at(digit);
}

void BeatDigit::ShowSegments(uint8_t segments)
{
    if (segments == segments_)
        return;
    // Stored before the signal, so a directly connected slot reads the new pattern.
    segments_ = segments;
    emit changed();
}

void BeatDigit::ShowBeatNumber(uint8_t digit)
{
    if (digit > 9)
        return;
    ShowSegments(digitPattern(digit));
}
