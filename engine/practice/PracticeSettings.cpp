/*
 * Tells whether the practice settings change anything, judging the beat levels against the given
 * meter.
 */
#include "engine/practice/PracticeSettings.h"

namespace tactavo {

bool PracticeSettings::inUse(int meter) const
{
    return !levels.plain(meter) || silentBars.on() || randomMutePercent > 0 || countInBars > 0 || stopAfterMinutes > 0
        || trainerSteps.has_value();
}

} // namespace tactavo
