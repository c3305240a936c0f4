#include "PracticeFixture.h"
#include "engine/practice/BarStepRamp.h"

#include <vector>

namespace tactavo {
namespace {

// The tempo of each bar as the ramp gives it, bar 0 the first.
std::vector<int> barTempos(TrainerValues values, BarSteps steps, int bars)
{
    BarStepRamp ramp(values);
    std::vector<int> tempos;
    for (int bar = 0; bar < bars; ++bar) {
        if (bar > 0)
            ramp.barLine(steps);
        tempos.push_back(ramp.tempo());
    }
    return tempos;
}

TEST(BarSteps, EachRampStepsEveryFewBarsToItsTargetAndNoFurther)
{
    const struct {
        TrainerValues values;
        BarSteps steps;
        std::vector<int> tempos;
    } cases[] = {
        // Up to the peak, held for one step like every other tempo, down to the final.
        {{60, 70, 60, 5}, {5, 2}, {60, 60, 65, 65, 70, 70, 65, 65, 60, 60, 60, 60}},
        // A last step shorter than the others, then the flat second ramp takes none.
        {{60, 62, 62, 5}, {5, 1}, {60, 62, 62, 62}},
        // A flat first ramp lasts one step all the same.
        {{90, 90, 80, 5}, {5, 2}, {90, 90, 90, 90, 85, 85, 80, 80, 80}},
        // Down, then up.
        {{120, 100, 115, 5}, {10, 1}, {120, 110, 100, 110, 115, 115}},
        {{90, 90, 90, 5}, {20, 1}, {90, 90, 90}},
        {{40, 320, 320, 1}, {20, 32}, std::vector<int>(32, 40)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(barTempos(c.values, c.steps, int(c.tempos.size())), c.tempos)
            << c.values.startTempo << "/" << c.values.peakTempo << "/" << c.values.finalTempo;
}

class PracticeTrainer : public PracticeFixture {
protected:
    void startExercise(int t1, int t2, int t3, std::optional<BarSteps> steps)
    {
        metronome.setMode(Mode::Auto);
        metronome.setTrainerValue(TrainerValue::StartTempo, t1);
        metronome.setTrainerValue(TrainerValue::PeakTempo, t2);
        metronome.setTrainerValue(TrainerValue::FinalTempo, t3);
        metronome.setTrainerSteps(steps);
        metronome.startTrainer();
    }

    // Plays `blocks` blocks, and says what the LCD showed while each was heard.
    std::vector<int> playShowingTempo(int blocks)
    {
        std::vector<int> shown;
        for (int i = 0; i < blocks; ++i) {
            shown.push_back(int(panel.tempoCounter.value()));
            playOneBlock();
        }
        return shown;
    }

    const Timer& rampTimer() const { return metronome.trainer().rampTimer(); }
};

TEST_F(PracticeTrainer, StepsByBarsAtBarLinesWithTheLcdShowingTheBarHeard)
{
    metronome.setMeter(3);
    metronome.setTuplet(2);
    startExercise(100, 110, 100, BarSteps{5, 2});
    EXPECT_FALSE(rampTimer().enabled());
    const std::vector<int> shown = playShowingTempo(30);

    // Bars of three blocks: 0-1 at 100, 2-3 at 105, 4-5 at 110, 6-7 at 105, then 100.
    std::vector<int> expected;
    for (const int bpm : {100, 100, 105, 105, 110, 110, 105, 105, 100, 100})
        expected.insert(expected.end(), 3, bpm);
    EXPECT_EQ(tempos(), expected);
    EXPECT_EQ(shown, expected);
    // Each block is that of its own tempo, its tuplet clicks spaced for its own length.
    EXPECT_EQ(heard(6, 105, 6), "abb abb");
    EXPECT_EQ(heard(12, 110, 6), "abb abb");
    EXPECT_EQ(settings.tempo, 100);
}

TEST_F(PracticeTrainer, StepsDownAndChangedStepsCountFromTheNextBarLineQueued)
{
    metronome.setMeter(1);
    startExercise(120, 80, 80, BarSteps{10, 2});
    play(2);
    // Three blocks are queued ahead, one beat a bar: after two reports bars 0 to 4 are
    // queued, and from bar 5 on the new steps apply, a step at every bar line.
    metronome.setTrainerSteps(BarSteps{5, 1});
    play(8);
    EXPECT_EQ(tempos(), (std::vector<int>{120, 120, 110, 110, 100, 95, 90, 85, 80, 80}));
    EXPECT_EQ(panel.tempoCounter.value(), 80u);
}

TEST_F(PracticeTrainer, TheMinutesRampStartsOnceTheCountInHasBeenHeard)
{
    metronome.setCountInBars(1);
    metronome.setMeter(2);
    startExercise(60, 120, 100, std::nullopt);
    EXPECT_FALSE(rampTimer().enabled());
    playOneBlock();
    EXPECT_FALSE(rampTimer().enabled());
    playOneBlock(); // the first beat of the exercise now plays
    EXPECT_TRUE(rampTimer().enabled());
    EXPECT_EQ(rampTimer().interval(), 2500u);
    play(2);
    EXPECT_EQ(heard(), "aa ab");
}

class PracticeSession : public PracticeFixture {
protected:
    std::optional<int32_t> secondsLeft() const { return metronome.practice().sessionSecondsLeft(); }
};

TEST_F(PracticeSession, StopsOnceItsMinutesOfBeatsHaveBeenHeard)
{
    metronome.setStopAfterMinutes(1);
    metronome.setCountInBars(1);
    metronome.setMeter(4);
    EXPECT_FALSE(secondsLeft());
    metronome.setMode(Mode::Start);
    EXPECT_EQ(secondsLeft(), 60);
    play(4); // the count-in counts for nothing
    EXPECT_EQ(secondsLeft(), 60);
    play(2);
    EXPECT_EQ(secondsLeft(), 59); // 1.2 s heard
    // 100 beats of 0.6 s: the last of them ends the session, as the switch going to Stop.
    play(97);
    EXPECT_TRUE(metronome.beatPlaying());
    EXPECT_EQ(secondsLeft(), 1);
    // Past the last beat only silence is queued: the click ends with the session, even
    // where the stop comes once the next block has begun. The session keeps the queue at
    // the block playing and one beat (0.6 s) behind it.
    ASSERT_EQ(stream().queue.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const BlockHeader& block = *stream().queue[i].header;
        EXPECT_EQ(std::all_of(block.data, block.data + block.size, [](uint8_t b) { return b == 0; }), i > 0)
            << "queued block " << i;
    }
    playOneBlock();
    EXPECT_FALSE(metronome.beatPlaying());
    EXPECT_EQ(metronome.mode(), Mode::Stop);
    EXPECT_EQ(panel.switchPicture.frame(), 0);
    EXPECT_FALSE(panel.pendulum.visible());
    EXPECT_FALSE(secondsLeft());
    EXPECT_EQ(played.size(), 104u);
}

TEST_F(PracticeSession, KeepsCountingThroughARestartAndBeginsAgainWithTheMode)
{
    metronome.setStopAfterMinutes(1);
    metronome.setMode(Mode::Start);
    play(50); // 30 s
    metronome.changeSetting([&] { metronome.setTempo(200); });
    EXPECT_EQ(secondsLeft(), 30);
    play(99); // 0.3 s each
    EXPECT_TRUE(metronome.beatPlaying());
    playOneBlock();
    EXPECT_FALSE(metronome.beatPlaying());

    // A new start is a new session, and a new length counts from the beat now heard.
    metronome.setMode(Mode::Start);
    EXPECT_EQ(secondsLeft(), 60);
    play(100);
    metronome.setStopAfterMinutes(2);
    EXPECT_EQ(secondsLeft(), 120);
    play(300);
    EXPECT_TRUE(metronome.beatPlaying());
    metronome.setStopAfterMinutes(0);
    EXPECT_FALSE(secondsLeft());
    play(200);
    EXPECT_TRUE(metronome.beatPlaying());
}

TEST_F(PracticeSession, CountsTheTrainersBeatsAtEveryTempo)
{
    metronome.setStopAfterMinutes(1);
    metronome.setMode(Mode::Auto);
    metronome.setMeter(1);
    metronome.setTrainerValue(TrainerValue::StartTempo, 120);
    metronome.setTrainerValue(TrainerValue::PeakTempo, 240);
    metronome.setTrainerSteps(BarSteps{20, 10});
    metronome.startTrainer();
    EXPECT_EQ(secondsLeft(), 60);
    play(1000);
    // 10 beats at each of 120, 140 ... 240 BPM: 5 + 4.29 + 3.75 + 3.33 + 3 + 2.73 + 2.5 s
    // = 24.6 s; then 10 at each of 220 down to 120: 2.73 + 3 + 3.33 + 3.75 + 4.29 + 5 =
    // 22.1 s, 46.7 s in all; the 13.3 s left at 100 BPM end within the 23rd beat.
    EXPECT_FALSE(metronome.beatPlaying());
    EXPECT_EQ(played.size(), 70u + 60u + 23u);
}

} // namespace
} // namespace tactavo
