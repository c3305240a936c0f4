// Cost of one makewfirst call, which in Auto mode runs inside every beat's notification.
// Prints the mean, median, 99th percentile and worst time per call for the heaviest and the longest cases.

#include "BeatSounds.h"
#include "EngineState.h"
#include "SoundBank.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

void run(const SoundBank& bank, int tempo, int count, int soundSet)
{
    EngineState state;
    state.Tempo = tempo;
    state.BeatBytes = beatBytesForTempo(tempo);
    state.SoundSet = soundSet;
    BeatSounds sounds(state, bank);
    for (int i = 0; i < 20; ++i)
        sounds.makewfirst(count);

    constexpr int Calls = 2000;
    std::vector<double> micros(Calls);
    for (double& us : micros) {
        const auto start = std::chrono::steady_clock::now();
        sounds.makewfirst(count);
        us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    double sum = 0;
    for (double us : micros)
        sum += us;
    std::sort(micros.begin(), micros.end());
    std::printf("makewfirst  %3d BPM  tuplet %2d  set %d  BeatBytes %6d:  mean %7.1f us  median %7.1f us  99th %7.1f us  max %7.1f us  (%d calls)\n",
                tempo, count, soundSet, state.BeatBytes, sum / Calls, micros[Calls / 2], micros[Calls * 99 / 100], micros.back(), Calls);
}

} // namespace

int main()
{
    const SoundBank bank;
    run(bank, 320, 10, 4);
    run(bank, 40, 3, 4);
    run(bank, 100, 1, 1);
    return 0;
}
