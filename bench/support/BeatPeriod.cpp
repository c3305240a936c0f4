/*
 * Measures beat regularity by cutting the span between the first and last non-zero samples into
 * period-long blocks and comparing neighbours.
 */
#include "BeatPeriod.h"

#include <algorithm>
#include <cstring>

namespace tactavo {

BeatPeriodCheck checkBeatPeriod(const std::vector<int16_t>& samples, size_t period)
{
    BeatPeriodCheck check;
    const auto sounds = [](int16_t s) { return s != 0; };
    const auto first = std::find_if(samples.begin(), samples.end(), sounds);
    if (first == samples.end() || period == 0)
        return check;
    const auto end = std::find_if(samples.rbegin(), samples.rend(), sounds).base();
    // Sound spanning 10 samples with a period of 4 gives 2 beats; the last 2 samples go
    // uncompared.
    check.beats = size_t(end - first) / period;
    for (size_t beat = 0; beat < check.beats; ++beat) {
        const int16_t* block = &*first + beat * period;
        const bool silent = std::none_of(block, block + period, sounds);
        // Silence needs its own test, since two silent blocks in a row would match.
        if (silent || (beat > 0 && std::memcmp(block, block - period, period * sizeof(int16_t)) != 0))
            check.offTime.push_back(size_t(block - samples.data()));
    }
    return check;
}

} // namespace tactavo
