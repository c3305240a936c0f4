#include "ClickTrack.h"
#include "Recorder.h"
#include "SoundTestSupport.h"
#include "audio/OutputDevice.h"
#include "engine/Metronome.h"

#include <gtest/gtest.h>

namespace tactavo {
namespace {

// A one-minute exercise from 40 to 320 BPM steps every 107 ms: within seconds each
// beat is audibly shorter than the one before.
TEST(TrainerOnTheDevice, TheRecordedBeatsShortenStepByStep)
{
    Recorder recorder;
    ASSERT_TRUE(recorder.start()) << recorder.error().toStdString();
    Metronome metronome(outputDevice());
    metronome.switchOn();
    metronome.setMode(Mode::Auto);
    metronome.setTrainerValue(TrainerValue::StartTempo, 40);
    metronome.setTrainerValue(TrainerValue::PeakTempo, 320);
    metronome.setTrainerValue(TrainerValue::FinalTempo, 320);
    metronome.setTrainerValue(TrainerValue::Minutes, 1);
    metronome.startTrainer();
    pumpFor(10000);
    metronome.setMode(Mode::Stop);
    const std::vector<Click> clicks = findClicks(recorder.stop(), 100);

    ASSERT_GE(clicks.size(), 8u);
    // The three primed blocks keep the start tempo: 1.5 s each (the first may be heard
    // up to 20 ms late: a sink's monitor misses the start of a stream).
    EXPECT_LE(clicks[1].onset - clicks[0].onset, 66150u);
    EXPECT_GE(clicks[1].onset - clicks[0].onset, 66150u - 882u);
    EXPECT_EQ(clicks[2].onset - clicks[1].onset, 66150u);
    EXPECT_EQ(clicks[3].onset - clicks[2].onset, 66150u);
    // Then every block is cut at the tempo of its moment, each shorter than the last.
    for (size_t i = 4; i < clicks.size(); ++i) {
        const size_t interval = clicks[i].onset - clicks[i - 1].onset;
        const size_t before = clicks[i - 1].onset - clicks[i - 2].onset;
        EXPECT_LT(interval, before) << "beat " << i;
        // Every interval is a whole number of samples of some tempo's block.
        bool someTempo = false;
        for (int32_t tempo = 40; tempo <= 320; ++tempo)
            someTempo = someTempo || size_t(beatBytesForTempo(tempo) / 2) == interval;
        EXPECT_TRUE(someTempo) << "beat " << i << ": " << interval;
    }
}

} // namespace
} // namespace tactavo
