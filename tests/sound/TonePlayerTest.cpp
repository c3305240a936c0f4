#include "engine/sounds/TonePlayer.h"
#include "Recorder.h"
#include "SoundTestSupport.h"
#include "audio/OutputDevice.h"
#include "engine/sounds/ReferenceTone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace tactavo {

// The reference tone looped through the real device: 440 Hz, and the recording follows
// the tone sample for sample across every loop point.
TEST(TonePlayerSound, LoopsThe440HzToneSeamlessly)
{
    setOutputDevice(nullptr);
    Recorder recorder;
    ASSERT_TRUE(recorder.start()) << recorder.error().toStdString();
    const ReferenceTone reference;
    std::vector<int16_t> tone(reference.samples().size() / 2);
    std::memcpy(tone.data(), reference.samples().data(), tone.size() * 2);
    const size_t loop = tone.size();

    TonePlayer player(outputDevice());
    player.setSound(reference.image());
    player.play();
    pumpFor(2000);
    player.stop();
    const std::vector<int16_t> heard = recorder.stop();

    size_t first = 0;
    while (first < heard.size() && heard[first] == 0)
        ++first;
    size_t last = heard.size();
    while (last > first && heard[last - 1] == 0)
        --last;
    ASSERT_GT(last - first, 3 * loop) << "less than three loops were heard";

    // Where in the tone the recording starts (the monitor may miss the first milliseconds).
    size_t offset = loop;
    for (size_t o = 0; o < loop && offset == loop; ++o) {
        bool same = true;
        for (size_t k = 0; k < 64 && same; ++k)
            same = heard[first + k] == tone[(o + k) % loop];
        if (same)
            offset = o;
    }
    ASSERT_LT(offset, loop) << "the recording does not match the tone";

    // Where the recording first leaves the tone, and how much of what differs is silence,
    // tell a gap in what the server played from a recording that lost or repeated samples.
    size_t mismatches = 0;
    size_t silentMismatches = 0;
    size_t firstMismatch = last;
    for (size_t k = first; k < last; ++k) {
        if (heard[k] == tone[(offset + k - first) % loop])
            continue;
        ++mismatches;
        silentMismatches += heard[k] == 0;
        firstMismatch = std::min(firstMismatch, k);
    }
    EXPECT_EQ(mismatches, 0u) << "from sample " << firstMismatch - first << " of " << last - first << " heard, "
                              << silentMismatches << " of them silent";

    size_t rising = 0;
    for (size_t k = first + 1; k < last; ++k)
        rising += heard[k - 1] < 0 && heard[k] >= 0;
    EXPECT_NEAR(double(rising) * 44100 / double(last - first), 440.0, 1.0);
}

} // namespace tactavo
