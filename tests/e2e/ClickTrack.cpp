/*
 * Measures recorded 16-bit samples: where sounds start and end, how high a tone is, and how far
 * neighbouring samples jump. Each function makes one pass and cuts a range that runs past the
 * recording.
 */
#include "ClickTrack.h"

#include <cstdlib>

std::vector<Click> findClicks(const std::vector<int16_t>& samples, size_t minGap)
{
    std::vector<Click> clicks;
    // Starts as if silence came before the recording, so a sound at sample 0 counts as a click.
    size_t zeros = minGap;
    size_t lastSound = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] == 0) {
            ++zeros;
            continue;
        }
        if (zeros >= minGap) {
            // A click ends at its last non-zero sample; zero runs shorter than minGap stay inside
            // it.
            if (!clicks.empty())
                clicks.back().length = lastSound + 1 - clicks.back().onset;
            clicks.push_back({i, 0});
        }
        zeros = 0;
        lastSound = i;
    }
    if (!clicks.empty())
        clicks.back().length = lastSound + 1 - clicks.back().onset;
    return clicks;
}

double toneFrequency(const std::vector<int16_t>& samples, size_t from, size_t to)
{
    size_t first = 0, last = 0, crossings = 0;
    for (size_t i = from + 1; i < to && i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            if (crossings == 0)
                first = i;
            last = i;
            ++crossings;
        }
    }
    // N crossings span N - 1 periods: 441 crossings over 44100 samples give 440 Hz.
    return crossings < 2 ? 0.0 : 44100.0 * double(crossings - 1) / double(last - first);
}

int largestStep(const std::vector<int16_t>& samples, size_t from, size_t to)
{
    int largest = 0;
    for (size_t i = from + 1; i < to && i < samples.size(); ++i)
        largest = std::max(largest, std::abs(int(samples[i]) - int(samples[i - 1])));
    return largest;
}
