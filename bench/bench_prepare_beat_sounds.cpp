// Cost of preparing the beat sounds, which in Auto mode runs inside every beat's notification.
// Prints the mean, median, 99th percentile and worst time per call for the heaviest and the longest cases.

#include "engine/Settings.h"
#include "engine/sounds/BeatSounds.h"
#include "engine/sounds/SoundBank.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace tactavo;

namespace {

void run(const char* where, const SoundBank& bank, int tempo, int count, int soundSet)
{
    Settings settings;
    settings.tempo = tempo;
    settings.beatBytes = beatBytesForTempo(tempo);
    settings.soundSet = soundSet;
    BeatSounds sounds(settings, bank);
    for (int i = 0; i < 20; ++i)
        sounds.prepareBeatSounds(count);

    constexpr int Calls = 2000;
    std::vector<double> micros(Calls);
    for (double& us : micros) {
        const auto start = std::chrono::steady_clock::now();
        sounds.prepareBeatSounds(count);
        us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    double sum = 0;
    for (double us : micros)
        sum += us;
    std::sort(micros.begin(), micros.end());
    std::printf(
        "%-9s prepareBeatSounds  %3d BPM  tuplet %2d  set %d  beatBytes %6d:  mean %7.1f us  median %7.1f us  99th %7.1f us  max %7.1f us  (%d calls)\n",
        where, tempo, count, soundSet, settings.beatBytes, sum / Calls, micros[Calls / 2], micros[Calls * 99 / 100],
        micros.back(), Calls);
}

} // namespace

int main()
{
    // The built-in items are read where they lie in the program; the same bytes copied
    // onto the heap show what that costs.
    const SoundBank bank;
    std::array<QByteArray, SoundBank::ItemCount> copies;
    for (int i = 0; i < SoundBank::ItemCount; ++i)
        copies[i] = QByteArray(bank.item(i).data(), qsizetype(bank.item(i).size()));
    const SoundBank heap(copies);
    for (const auto& [where, items] : {std::pair{"in place", &bank}, std::pair{"on heap", &heap}}) {
        run(where, *items, 320, 10, 4);
        run(where, *items, 40, 3, 4);
        run(where, *items, 100, 1, 1);
    }
    return 0;
}
