/*
 * Finds click starts in one pass by counting the quiet samples since the last loud one.
 */
#include "Onsets.h"

#include <cstdlib>

std::vector<size_t> onsets(const std::vector<int16_t>& samples, size_t from, size_t to, int quiet)
{
    std::vector<size_t> found;
    // Starting at 200 lets a sound at `from` itself count.
    size_t still = 200;
    for (size_t i = from; i < to; ++i) {
        if (std::abs(int(samples[i])) <= quiet) {
            ++still;
            continue;
        }
        if (still >= 200)
            found.push_back(i);
        still = 0;
    }
    return found;
}
