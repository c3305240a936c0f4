#include "engine/Metronome.h"
#include "support/VirtualDevice.h"

#include <gtest/gtest.h>

namespace tactavo {
namespace {

// What each mode shows, whichever mode it is entered from: the switch at its position,
// the sound set's name or, in Auto mode, the trainer's four counters in its place, and
// the pendulum while the beat plays or the words A440 Hz in A440 mode.
TEST(PanelPictures, EachModeShowsItsPictures)
{
    VirtualDevice device;
    Metronome metronome{device};
    metronome.switchOn();
    metronome.setSoundSet(4);
    const FrontPanel& panel = metronome.panel();
    const struct {
        Mode mode;
        bool nameShown;
        bool pendulumShown;
        int pendulumFrame;
    } table[] = {
        {Mode::Stop, true, false, 0},
        {Mode::Start, true, true, 0},
        {Mode::Auto, false, false, 0},
        {Mode::A440, true, true, FrontPanel::pendulumA440Frame},
    };
    for (const auto& from : table) {
        for (const auto& to : table) {
            if (from.mode == to.mode)
                continue;
            metronome.setMode(from.mode);
            metronome.setMode(to.mode);
            const std::string name = std::to_string(int(from.mode)) + " to " + std::to_string(int(to.mode));
            EXPECT_EQ(panel.switchPicture.frame(), int(to.mode)) << name;
            EXPECT_EQ(panel.soundSetName.visible(), to.nameShown) << name;
            EXPECT_EQ(panel.soundSetName.frame(), 3) << name;
            for (const TrainerValue value :
                 {TrainerValue::StartTempo, TrainerValue::PeakTempo, TrainerValue::FinalTempo, TrainerValue::Minutes})
                EXPECT_EQ(panel.trainerCounter(value).visible(), to.mode == Mode::Auto) << name;
            EXPECT_EQ(panel.pendulum.visible(), to.pendulumShown) << name;
            if (to.pendulumShown) {
                EXPECT_EQ(panel.pendulum.frame(), to.pendulumFrame) << name;
            }
            EXPECT_FALSE(panel.beatNumber.visible()) << name; // one beat per measure
        }
    }
}

// The counters show the settings, also the trainer's values while they are hidden.
TEST(PanelPictures, TheCountersShowTheSettings)
{
    VirtualDevice device;
    Metronome metronome{device};
    metronome.setTrainerValue(TrainerValue::PeakTempo, 250);
    metronome.stepTrainerValue(TrainerValue::Minutes, 1);
    metronome.setTempo(77);
    EXPECT_EQ(metronome.settings().trainer.peakTempo, 250);
    EXPECT_EQ(metronome.settings().trainer.minutes, 6);
    EXPECT_EQ(metronome.panel().trainerPeakCounter.value(), 250u);
    EXPECT_EQ(metronome.panel().trainerMinutesCounter.value(), 6u);
    EXPECT_EQ(metronome.panel().tempoCounter.value(), 77u);
}

} // namespace
} // namespace tactavo
