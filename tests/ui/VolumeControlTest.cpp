/*
 * Presses the volume rocker with simulated mouse events and ticks the repeat timer by hand, one
 * tick per volume step. A press arms the timer, ticks move the level and a release stops it. The
 * tests then compare the stored level with the bar's width and the volume read back from the
 * device.
 */
#include "PanelFixture.h"
#include "ui/PictureButton.h"

namespace tactavo {
namespace {

class Volume : public PanelFixture {
protected:
    void send(QEvent::Type type, Qt::MouseButton button, int x)
    {
        sendMouse(widgets().volumeRocker, type, button, {x, 8});
    }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            input().volumeRepeatTimer().tick();
    }
    OutputVolume deviceVolume()
    {
        OutputVolume volume;
        device.volume(DefaultDevice, volume);
        return volume;
    }
    int level() { return settings().volumeLevel; }
};

TEST_F(Volume, TheRockersHalvesLowerAndRaise)
{
    // 21 and 22 lie on either side of the split between lowering and raising; 0 and 42 try points
    // far from it.
    const struct {
        int x;
        int level;
    } presses[] = {{21, 9}, {22, 11}, {0, 9}, {42, 11}};
    for (const auto& p : presses) {
        metronome().setVolume(10);
        send(QEvent::MouseButtonPress, Qt::LeftButton, p.x);
        EXPECT_TRUE(input().volumeRepeatTimer().enabled());
        EXPECT_EQ(level(), 10); // the first step waits for the first tick
        ticks(1);
        EXPECT_EQ(level(), p.level) << "x " << p.x;
        send(QEvent::MouseButtonRelease, Qt::LeftButton, p.x);
        EXPECT_FALSE(input().volumeRepeatTimer().enabled());
    }
}

TEST_F(Volume, HoldingReachesEachEndAndStaysThere)
{
    send(QEvent::MouseButtonPress, Qt::LeftButton, 30);
    // The level starts at 10, so 29 ticks give 39; the next five would reach 44 but stop at 40.
    ticks(29);
    EXPECT_EQ(level(), 39);
    ticks(5);
    EXPECT_EQ(level(), 40);
    EXPECT_EQ(panel().volumeBar.width(), 40);
    EXPECT_EQ(deviceVolume(), (OutputVolume{65000, 65000}));
    send(QEvent::MouseButtonRelease, Qt::LeftButton, 30);

    // The middle button holds like the left one; 45 ticks down from 40 run five past the bottom.
    send(QEvent::MouseButtonPress, Qt::MiddleButton, 3);
    ticks(45);
    EXPECT_EQ(level(), 0);
    EXPECT_EQ(panel().volumeBar.width(), 0);
    EXPECT_EQ(deviceVolume(), (OutputVolume{0, 0}));
}

// The level moves alike in every mode, and the sound of the mode goes on untouched.
TEST_F(Volume, TheRockerActsInEveryModeWithoutRestartingIt)
{
    for (const Mode m : {Mode::Stop, Mode::Start, Mode::Auto, Mode::A440}) {
        metronome().setMode(m);
        metronome().setVolume(10);
        const bool playing = metronome().beatPlaying();
        // Counted before the press, so a stream opened during the hold would show as a difference.
        const size_t opens = device.streams().size();
        send(QEvent::MouseButtonPress, Qt::LeftButton, 30);
        ticks(3);
        send(QEvent::MouseButtonRelease, Qt::LeftButton, 30);
        EXPECT_EQ(level(), 13) << int(m);
        // Full level 40 is 65000, or 1625 a level, so 13 gives 21125.
        EXPECT_EQ(deviceVolume(), (OutputVolume{21125, 21125})) << int(m);
        EXPECT_EQ(mode(), m);
        EXPECT_EQ(metronome().beatPlaying(), playing) << int(m);
        EXPECT_EQ(device.streams().size(), opens) << int(m);
    }
}

TEST_F(Volume, TheRightButtonNeitherStartsNorStopsAHold)
{
    send(QEvent::MouseButtonPress, Qt::RightButton, 30);
    EXPECT_FALSE(input().volumeRepeatTimer().enabled());
    send(QEvent::MouseButtonPress, Qt::LeftButton, 30);
    // The left button's hold must survive this release.
    send(QEvent::MouseButtonRelease, Qt::RightButton, 30);
    EXPECT_TRUE(input().volumeRepeatTimer().enabled());
}

} // namespace
} // namespace tactavo
