#include "PracticeFixture.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tactavo {
namespace {

using enum BeatLevel;

// 0.6 s: what a practice option keeps queued behind the block playing.
constexpr int64_t lead = 26460;

int64_t beatFrames(int tempo)
{
    return beatBytesForTempo(tempo) / 2;
}

using Option = std::function<void(Metronome&)>;

// The queue of the click track at the device, looked at as each report has been handed
// over: the block at its head has just begun, and what is behind it is what is left to
// hear when it ends.
class PracticeQueue : public PracticeFixture {
protected:
    int64_t framesBehindPlaying()
    {
        int64_t frames = 0;
        for (size_t i = 1; i < stream().queue.size(); ++i)
            frames += stream().queue[i].header->size / 2;
        return frames;
    }

    // The block playing and at least one behind it, at least 0.6 s behind it, and no
    // block more than it takes.
    void expectWithinTheWindow(const std::string& where)
    {
        const auto& queue = stream().queue;
        ASSERT_GE(queue.size(), 2u) << where;
        const int64_t behind = framesBehindPlaying();
        EXPECT_GE(behind, lead) << where;
        if (queue.size() > 2) {
            EXPECT_LT(behind - queue.back().header->size / 2, lead) << where << ": a block more than it takes";
        }
    }

    // Ticks of the trainer's ramp, while it runs.
    void tick(int ticks)
    {
        for (int i = 0; i < ticks && metronome.trainer().rampTimer().enabled(); ++i)
            metronome.trainer().rampTimer().tick();
    }

    // Blocks written so far, while every block played has been played by playOneBlock.
    size_t blocksWritten() { return played.size() + stream().queue.size(); }

    // Plays `frames` on at once, holding back every report meanwhile, as a program that
    // gets no processor; then hands them all over. The frames the device had nothing for.
    int64_t stall(uint32_t frames)
    {
        const size_t before = stream().played.size();
        device.advance(frames);
        const auto silentFor = int64_t(frames) - int64_t(stream().played.size() - before) / 2;
        deliver();
        return silentFor;
    }
};

// Blocks queued after the start and after every report of three bars, each one beat.
TEST_F(PracticeQueue, StartKeepsTheQueueInTimeWhileAnOptionIsOnAndAsBeforeWithout)
{
    const struct {
        const char* option;
        int tempo, meter, tuplet;
        Option set;
        size_t blocks;
        bool byTime = true;
    } cases[] = {
        // The block playing and one more: 1.5 s behind it, 0.6 s, 0.6 s.
        {"a soft beat", 40, 1, 1, [](Metronome& m) { m.setBeatLevel(0, Soft); }, 2},
        {"silent bars", 100, 4, 1,
         [](Metronome& m) {
             m.setSilentBars({2, 1});
         },
         2},
        {"a session length", 100, 3, 2, [](Metronome& m) { m.setStopAfterMinutes(5); }, 2},
        // Three beats of 0.286 s behind the block playing (0.857 s), four of 0.1875 s (0.75 s).
        {"random mute", 210, 5, 1, [](Metronome& m) { m.setRandomMutePercent(30); }, 4},
        {"a count-in", 320, 2, 1, [](Metronome& m) { m.setCountInBars(2); }, 5},
        {"bar steps", 320, 7, 10,
         [](Metronome& m) {
             m.setTrainerSteps(BarSteps{5, 4});
         },
         5},
        // Without, five priming steps and one block a report.
        {"nothing", 320, 2, 1, [](Metronome&) {}, 10, false},
        {"nothing", 40, 1, 1, [](Metronome&) {}, 5, false},
        {"nothing", 100, 7, 10, [](Metronome&) {}, 6, false},
    };
    for (const auto& c : cases) {
        metronome.setMode(Mode::Stop);
        metronome.setStopAfterMinutes(0);
        metronome.setSilentBars({4, 0});
        metronome.setRandomMutePercent(0);
        metronome.setCountInBars(0);
        metronome.setTrainerSteps(std::nullopt);
        metronome.setMeter(c.meter);
        metronome.setBeatLevels(std::vector<BeatLevel>(size_t(c.meter), Beat));
        metronome.setBeatLevel(0, c.meter > 1 ? Accent : Beat);
        metronome.setTuplet(c.tuplet);
        metronome.setTempo(c.tempo);
        c.set(metronome);
        metronome.setMode(Mode::Start);
        for (int report = 0; report <= 3 * c.meter; ++report) {
            const std::string where = std::string(c.option) + " at " + std::to_string(c.tempo) + " BPM, meter "
                + std::to_string(c.meter) + ", after report " + std::to_string(report);
            EXPECT_EQ(stream().queue.size(), c.blocks) << where;
            EXPECT_EQ(framesBehindPlaying(), int64_t(c.blocks - 1) * beatFrames(c.tempo)) << where;
            if (c.byTime)
                expectWithinTheWindow(where);
            playOneBlock();
        }
    }
}

// The trainer's blocks change length with its tempo: at every report the queue writes
// what keeps it in the window, 0, 1 or 2 blocks.
TEST_F(PracticeQueue, TheTrainerKeepsTheQueueInTimeAsItsBlocksChangeLength)
{
    const struct {
        const char* what;
        int meter, tuplet, t1, t2, t3;
        std::optional<BarSteps> steps;
        Option set;
        int ticksPerReport; // of the minutes' ramp, one BPM each
    } cases[] = {
        {"steps up from 40", 1, 1, 40, 80, 80, BarSteps{20, 1}, [](Metronome&) {}, 0},
        {"steps down from 320", 2, 1, 320, 280, 320, BarSteps{20, 1}, [](Metronome&) {}, 0},
        {"steps in 7/4 with tuplet 10", 7, 10, 100, 200, 100, BarSteps{20, 1}, [](Metronome&) {}, 0},
        {"a count-in and steps", 4, 1, 300, 320, 300, BarSteps{10, 1}, [](Metronome& m) { m.setCountInBars(2); }, 0},
        // 20 BPM a beat, from 1.5 s beats to 0.19 s ones.
        {"the minutes' ramp with a soft beat", 3, 1, 40, 320, 320, std::nullopt,
         [](Metronome& m) { m.setBeatLevel(1, Soft); }, 20},
    };
    for (const auto& c : cases) {
        played.clear();
        metronome.setMode(Mode::Stop);
        metronome.setCountInBars(0);
        metronome.setMeter(c.meter);
        metronome.setTuplet(c.tuplet);
        metronome.setMode(Mode::Auto);
        metronome.setTrainerValue(TrainerValue::StartTempo, c.t1);
        metronome.setTrainerValue(TrainerValue::PeakTempo, c.t2);
        metronome.setTrainerValue(TrainerValue::FinalTempo, c.t3);
        metronome.setTrainerValue(TrainerValue::Minutes, 60);
        metronome.setTrainerSteps(c.steps);
        c.set(metronome);
        metronome.startTrainer();
        expectWithinTheWindow(std::string(c.what) + " after the start");
        for (int report = 1; report <= 40; ++report) {
            tick(c.ticksPerReport);
            const size_t before = stream().queue.size();
            playOneBlock();
            const std::string where = std::string(c.what) + " after report " + std::to_string(report);
            expectWithinTheWindow(where);
            const size_t written = stream().queue.size() - (before - 1);
            EXPECT_LE(written, 2u) << where;
        }
        // The blocks did change length, and each kept its own.
        const std::vector<int> bpm = tempos();
        EXPECT_GE(std::set<int>(bpm.begin(), bpm.end()).size(), 3u) << c.what;
        EXPECT_EQ(std::count(bpm.begin(), bpm.end(), 0), 0) << c.what;
    }
}

// The plain trainer keeps its three to six blocks through its ramp, as before.
TEST_F(PracticeQueue, ThePlainTrainerKeepsItsPrimedLengthThroughItsRamp)
{
    metronome.setMeter(2);
    metronome.setMode(Mode::Auto);
    metronome.setTrainerValue(TrainerValue::StartTempo, 40);
    metronome.setTrainerValue(TrainerValue::PeakTempo, 320);
    metronome.setTrainerValue(TrainerValue::FinalTempo, 320);
    metronome.startTrainer();
    for (int report = 0; report < 40; ++report) {
        EXPECT_EQ(stream().queue.size(), 6u) << "after report " << report;
        tick(20);
        playOneBlock();
    }
    EXPECT_EQ(settings.tempo, 320);
}

// A level changed part way into a block is in the first block written after it, and heard
// once what was queued then has played.
TEST_F(PracticeQueue, ALevelChangedWhilePlayingIsInTheFirstBlockWrittenAfterItAndHeardWithinTheWindow)
{
    const struct {
        int tempo, meter, tuplet, reports;
        uint32_t changeAt; // frames into the block then playing
        size_t firstChanged;
        int64_t heardAfter; // frames from the change to the start of that block
    } cases[] = {
        // Blocks 5 and 6 queued: the rest of block 5, then block 6 (0.6 s): 0.9 s.
        {100, 4, 1, 5, 13230, 7, 13230 + 26460},
        // Blocks 5 to 9: the rest of block 5, then four of 0.1875 s: 0.847 s.
        {320, 7, 10, 5, 4000, 10, 4269 + 4 * 8269},
        // Blocks 3 and 4: the rest of block 3, then block 4 (1.5 s): 1.64 s.
        {40, 2, 1, 3, 60000, 5, 6150 + 66150},
    };
    for (const auto& c : cases) {
        played.clear();
        metronome.setMode(Mode::Stop);
        metronome.setBeatLevels(std::vector<BeatLevel>(size_t(c.meter), Soft));
        metronome.setTuplet(c.tuplet);
        metronome.setTempo(c.tempo);
        metronome.setMode(Mode::Start);
        play(c.reports);
        device.advance(c.changeAt);
        const int64_t queuedBehind = beatFrames(c.tempo) - c.changeAt + framesBehindPlaying();
        const size_t firstAfter = blocksWritten();
        for (int beat = 0; beat < c.meter; ++beat)
            metronome.setBeatLevel(beat, Silent);
        const BlockHeader& playing = *stream().queue.front().header;
        played.emplace_back(reinterpret_cast<const char*>(playing.data), playing.size);
        device.advance(uint32_t(beatFrames(c.tempo)) - c.changeAt);
        deliver();
        play(int(firstAfter) + 2 * c.meter - int(played.size()));

        const std::string where = std::to_string(c.tempo) + " BPM";
        EXPECT_EQ(firstAfter, c.firstChanged) << where;
        EXPECT_EQ(queuedBehind, c.heardAfter) << where;
        // Within 1.2 s, or two beats where they are longer.
        EXPECT_LE(queuedBehind, std::max(2 * lead, 2 * beatFrames(c.tempo))) << where;
        const std::string letters = heard();
        std::string blocks;
        for (char letter : letters)
            if (letter != ' ')
                blocks += letter;
        ASSERT_GT(blocks.size(), c.firstChanged) << where;
        EXPECT_EQ(blocks.substr(0, c.firstChanged), std::string(c.firstChanged, 's')) << where;
        EXPECT_EQ(blocks.substr(c.firstChanged), std::string(blocks.size() - c.firstChanged, '-')) << where;
    }
}

// At 320 BPM in 2/4 the plain metronome queues ten blocks; a soft beat turns the queue to
// five by reports that write nothing, every block played one beat long and in order.
TEST_F(PracticeQueue, AnOptionSwitchedOnWhileDeepShrinksTheQueueWithoutAGap)
{
    metronome.setMeter(2);
    metronome.setTuplet(3);
    metronome.setTempo(320);
    metronome.setMode(Mode::Start);
    play(3);
    ASSERT_EQ(stream().queue.size(), 10u);
    // Blocks 3 to 12 are queued; block 13, the next written, is the first soft beat.
    metronome.setBeatLevel(1, Soft);
    std::vector<size_t> depths;
    for (int report = 0; report < 12; ++report) {
        playOneBlock();
        depths.push_back(stream().queue.size());
    }
    EXPECT_EQ(depths, (std::vector<size_t>{9, 8, 7, 6, 5, 5, 5, 5, 5, 5, 5, 5}));
    expectWithinTheWindow("once shrunk");
    play(6);

    // Back to the plain levels, blocks 21 to 25 queued: the next report fills the queue to
    // the plain metronome's ten again from block 26, and it keeps them.
    metronome.setBeatLevel(1, Beat);
    depths.clear();
    for (int report = 0; report < 4; ++report) {
        playOneBlock();
        depths.push_back(stream().queue.size());
    }
    EXPECT_EQ(depths, (std::vector<size_t>{10, 10, 10, 10}));
    play(12);
    EXPECT_EQ(heard(), "ab ab ab ab ab ab as as as as as as as ab ab ab ab ab a");
    // The device played every sample of every block, one after the other: beat n began at
    // sample n times the beat's length.
    EXPECT_EQ(stream().played.size(), played.size() * size_t(settings.beatBytes));
}

// A program that gets no processor for 0.55 s just as a block ends, its report held back
// all that time, is not heard: the queue behind that block lasts longer.
TEST_F(PracticeQueue, AStallOfMoreThanHalfASecondAtTheWorstMomentIsNotHeard)
{
    const uint32_t stallFrames = 24255; // 0.55 s
    // At 120 BPM a beat is half a second: the block behind the one playing would not do.
    for (const int tempo : {40, 100, 120, 320}) {
        metronome.setMode(Mode::Stop);
        metronome.setMeter(4);
        metronome.setSilentBars({1, 1});
        metronome.setTempo(tempo);
        metronome.setMode(Mode::Start);
        play(6);
        const uint32_t head = stream().queue.front().header->size / 2;
        // Every sample came out, one after the other, and the queue is back in its window.
        EXPECT_EQ(stall(head + stallFrames), 0) << tempo << " BPM";
        expectWithinTheWindow(std::to_string(tempo) + " BPM after the stall");
    }
}

} // namespace
} // namespace tactavo
