// How long after a change made while the beat plays it is heard: a level at the next beat
// queued, the trainer's bar steps at the next bar line queued. Measured on the virtual
// output device, whose queue plays as the sound server's does, at 40, 100 and 320 BPM, for
// changes made at twenty moments spread over a bar; the server's own latency comes on top.
// A level is changed with a practice option on from the start (every beat soft), and as
// the first option of all, over the plain metronome's queue.
//   bench_practice_latency
#include "engine/Metronome.h"
#include "support/VirtualDevice.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace tactavo;

namespace {

void deliver()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

struct Player {
    VirtualDevice device;
    Metronome metronome{device};

    Player() { metronome.switchOn(); }
    VirtualDevice::Stream& stream() { return *device.streams().back(); }
    const BlockHeader& head() { return *stream().queue.front().header; }
    // Plays `frames` of the queue, reports handed over at each block's end.
    void advance(uint32_t frames)
    {
        while (frames > 0) {
            const auto& block = stream().queue.front();
            const uint32_t left = block.header->size / 2 - block.framesPlayed;
            const uint32_t now = std::min(frames, left);
            device.advance(now);
            frames -= now;
            if (now == left)
                deliver();
        }
    }
    // Frames played from now until the head block is one `changed` says is new.
    uint32_t framesUntil(const std::function<bool(const BlockHeader&)>& changed)
    {
        uint32_t frames = 0;
        while (!changed(head())) {
            const uint32_t left = head().size / 2 - stream().queue.front().framesPlayed;
            advance(left);
            frames += left;
        }
        return frames;
    }
};

bool silent(const BlockHeader& block)
{
    return std::all_of(block.data, block.data + block.size, [](uint8_t b) { return b == 0; });
}

struct Spread {
    double least = 1e9, most = 0;
    void add(double seconds)
    {
        least = std::min(least, seconds);
        most = std::max(most, seconds);
    }
};

// A change made at twenty moments of a bar, some bars after the start.
template <typename Start, typename Change, typename Heard>
Spread measure(int meter, Start start, Change change, Heard heard)
{
    Spread spread;
    for (int moment = 0; moment < 20; ++moment) {
        Player player;
        start(player.metronome);
        const uint32_t beatFrames = player.head().size / 2;
        const uint32_t barFrames = beatFrames * uint32_t(meter);
        player.advance(4 * barFrames + barFrames * uint32_t(moment) / 20);
        const uint32_t before = player.head().size;
        change(player.metronome);
        spread.add(player.framesUntil([&](const BlockHeader& b) { return heard(b, before); }) / 44100.0);
    }
    return spread;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (const int tempo : {40, 100, 320}) {
        for (const int meter : {1, 2, 4}) {
            const auto startAt = [&](Metronome& m) {
                m.setTempo(tempo);
                m.setMeter(meter);
                m.setMode(Mode::Start);
            };
            const auto allAt = [&](Metronome& m, BeatLevel level) {
                for (int beat = 0; beat < meter; ++beat)
                    m.setBeatLevel(beat, level);
            };
            const auto softStart = [&](Metronome& m) {
                allAt(m, BeatLevel::Soft);
                startAt(m);
            };
            const auto allSilent = [&](Metronome& m) { allAt(m, BeatLevel::Silent); };
            const auto heardSilent = [](const BlockHeader& b, uint32_t) { return silent(b); };
            const Spread level = measure(meter, softStart, allSilent, heardSilent);
            const Spread first = measure(meter, startAt, allSilent, heardSilent);

            const auto trainAt = [&](Metronome& m) {
                m.setMeter(meter);
                m.setMode(Mode::Auto);
                m.setTrainerValue(TrainerValue::StartTempo, tempo);
                m.setTrainerValue(TrainerValue::PeakTempo, tempo == 320 ? 300 : tempo + 20);
                m.setTrainerSteps(BarSteps{1, 32});
                m.startTrainer();
            };
            const Spread step = measure(
                meter, trainAt,
                [](Metronome& m) {
                    m.setTrainerSteps(BarSteps{20, 1});
                },
                [](const BlockHeader& b, uint32_t before) { return b.size != before; });
            std::printf("%3d BPM  meter %d:  a level, Start: %5.2f to %5.2f s   the first option: %5.2f to %5.2f s   "
                        "a bar step, trainer: %5.2f to %5.2f s\n",
                        tempo, meter, level.least, level.most, first.least, first.most, step.least, step.most);
        }
    }
    return 0;
}
