/*
 * Keeps one level per beat in a fixed array, with a flag telling whether beat 0 answers from it or
 * from the meter.
 */
#include "engine/practice/BeatLevels.h"

namespace tactavo {

BeatLevel BeatLevels::level(int beat, int meter) const
{
    if (beat < 0 || beat >= meter || beat >= meterRange.high)
        return BeatLevel::Silent;
    if (beat == 0 && !firstChosen_)
        return meter > 1 ? BeatLevel::Accent : BeatLevel::Beat;
    return levels_[static_cast<std::size_t>(beat)];
}

void BeatLevels::set(int beat, BeatLevel level)
{
    if (beat < 0 || beat >= meterRange.high)
        return;
    levels_[static_cast<std::size_t>(beat)] = level;
    if (beat == 0)
        firstChosen_ = true;
}

void BeatLevels::keepBeats(int meter)
{
    // Starting no lower than 1 preserves the first beat's chosen level.
    for (int beat = std::max(meter, 1); beat < meterRange.high; ++beat)
        levels_[static_cast<std::size_t>(beat)] = BeatLevel::Beat;
}

bool BeatLevels::plain(int meter) const
{
    // Comparing what level() answers means a chosen first-beat accent is plain in meter 4 but not
    // in meter 1.
    for (int beat = 0; beat < meter; ++beat)
        if (level(beat, meter) != (beat == 0 && meter > 1 ? BeatLevel::Accent : BeatLevel::Beat))
            return false;
    return true;
}

} // namespace tactavo
