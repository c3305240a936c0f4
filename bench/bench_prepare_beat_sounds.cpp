// Cost of preparing the beat sounds, which in Auto mode runs inside every beat's notification.
// Prints the mean, median, 99th percentile and worst time per call for the heaviest and the longest cases,
// then the whole preparation of a beat (what it is, its sounds, its block) with a pattern of levels and
// silent bars beside the same for the plain metronome's beat.

#include "engine/Settings.h"
#include "engine/practice/BeatPlan.h"
#include "engine/sounds/BeatSounds.h"
#include "engine/sounds/SoundBank.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using namespace tactavo;

namespace {

constexpr int Calls = 2000;

struct Times {
    double mean, median, p99, max;
};

Times timeCalls(const std::function<void()>& call)
{
    for (int i = 0; i < 20; ++i)
        call();
    std::vector<double> micros(Calls);
    for (double& us : micros) {
        const auto start = std::chrono::steady_clock::now();
        call();
        us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    double sum = 0;
    for (double us : micros)
        sum += us;
    std::sort(micros.begin(), micros.end());
    return {sum / Calls, micros[Calls / 2], micros[Calls * 99 / 100], micros.back()};
}

Settings settingsAt(int tempo, int count, int soundSet)
{
    Settings settings;
    settings.tempo = tempo;
    settings.beatBytes = beatBytesForTempo(tempo);
    settings.tuplet = count;
    settings.soundSet = soundSet;
    return settings;
}

void run(const char* where, const SoundBank& bank, int tempo, int count, int soundSet)
{
    const Settings settings = settingsAt(tempo, count, soundSet);
    BeatSounds sounds(settings, bank);
    const Times t = timeCalls([&] { sounds.prepareBeatSounds(count); });
    std::printf(
        "%-9s prepareBeatSounds  %3d BPM  tuplet %2d  set %d  beatBytes %6d:  mean %7.1f us  median %7.1f us  99th %7.1f us  max %7.1f us  (%d calls)\n",
        where, tempo, count, soundSet, settings.beatBytes, t.mean, t.median, t.p99, t.max, Calls);
}

// A beat as the trainer prepares it, once with the plain metronome's accent and beats in
// 4/4 and once with levels a b - s, silent bars 2:1 and a fifth of the bars muted at
// random, each beat planned, prepared and cut.
void runBeat(const SoundBank& bank, int tempo, int count)
{
    volatile char sink = 0;
    Settings plain = settingsAt(tempo, count, 1);
    plain.meter = 4;
    BeatSounds plainSounds(plain, bank);
    int plainBeat = 0;
    const Times today = timeCalls([&] {
        plainSounds.prepareBeatSounds(count);
        const std::span<const char> block = plainBeat == 0 ? plainSounds.accentBlock() : plainSounds.plainBlock();
        sink = sink + block[block.size() / 2];
        plainBeat = (plainBeat + 1) % 4;
    });

    Settings practice = plain;
    for (const auto& [beat, level] : {std::pair{2, BeatLevel::Silent}, std::pair{3, BeatLevel::Soft}})
        practice.practice.levels.set(beat, level);
    practice.practice.silentBars = {2, 1};
    practice.practice.randomMutePercent = 20;
    BeatSounds practiceSounds(practice, bank);
    BeatPlan plan;
    plan.seed(1);
    plan.start(practice, std::nullopt);
    int practiceBeat = 0;
    const Times levels = timeCalls([&] {
        const PlannedBeat planned = plan.next(practice, practiceBeat);
        practiceSounds.prepareBeatSounds(count, planned.bytes);
        const std::span<const char> block = practiceSounds.block(planned.sound, planned.bytes);
        sink = sink + block[block.size() / 2];
        practiceBeat = (practiceBeat + 1) % 4;
    });

    for (const auto& [what, t] : {std::pair{"plain 4/4", today}, std::pair{"ab-s, 2:1, 20 %", levels}})
        std::printf("a beat, %-16s %3d BPM  tuplet %2d:  mean %7.1f us  median %7.1f us  99th %7.1f us  max %7.1f us\n",
                    what, tempo, count, t.mean, t.median, t.p99, t.max);
    std::printf("a beat with levels and silent bars / plain:  median %.2f x  max %.2f x\n",
                levels.median / today.median, levels.max / today.max);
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
    runBeat(bank, 320, 10);
    return 0;
}
