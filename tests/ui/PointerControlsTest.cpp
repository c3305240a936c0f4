/*
 * Drives the panel's controls with mouse events and checks the outcome in the settings, the
 * panel's models and the streams opened on the virtual device. Press and release are sent
 * separately wherever the time between them matters, since many controls act on the press and
 * restart or stop something on the release. Repeat timers are ticked by hand and the tap clock is
 * replaced, so no test waits for real time. The same button can do different work in Start and in
 * Auto, so the tests set the mode first where it matters.
 */
#include "PanelFixture.h"
#include "ui/PictureButton.h"

#include <QScreen>
#include <QTimer>

namespace tactavo {
namespace {

// Gives the window a plain widget as the display that the visual button shows and hides. rebuild()
// makes a new window without this companion and without showing it, so a test that calls it has to
// repeat both steps.
class PointerControls : public PanelFixture {
protected:
    PointerControls()
    {
        display.resize(862, 606);
        window->setCompanions({nullptr, &display, nullptr});
        window->show();
    }

    // The point is in the target's own coordinates. The tests use {5, 5} for a hit in the upper
    // half of a button and {60, 60} for a point outside it.
    static void send(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at)
    {
        sendMouse(target, type, button, at);
    }
    static void click(QWidget* target, Qt::MouseButton button = Qt::LeftButton) { clickMouse(target, button); }

    QWidget display;
};

TEST_F(PointerControls, MeterTupletAndSoundCycleAndRestartTheBeat)
{
    // A beat has to be playing, or there would be nothing for the clicks to restart.
    metronome().setMode(Mode::Start);
    const struct {
        PictureButton* button;
        int32_t Settings::*value;
        const Strip* strip;
        int last;
    } cases[] = {
        {widgets().meterButton, &Settings::meter, &panel().meterPicture, 7},
        {widgets().tupletButton, &Settings::tuplet, &panel().tupletPicture, 10},
        {widgets().soundButton, &Settings::soundSet, &panel().soundSetName, 5},
    };
    for (const auto& c : cases) {
        // The settings start at 1, so the first click gives 2, and the extra round past last
        // checks the wrap: the meter goes 2 to 7 and then back to 1.
        for (int expected = 2; expected <= c.last + 1; ++expected) {
            // Starting the beat opens a new stream, so a higher count proves a restart where
            // beatPlaying() alone could mean that the old beat simply went on.
            const size_t opens = device.streams().size();
            click(c.button);
            const int value = expected > c.last ? 1 : expected;
            EXPECT_EQ(settings().*c.value, value);
            EXPECT_EQ(c.strip->frame(), value - 1);
            EXPECT_TRUE(metronome().beatPlaying());
            EXPECT_GT(device.streams().size(), opens); // the beat started again
        }
    }
}

TEST_F(PointerControls, APressSilencesAndAReleaseOutsideOnlyRestarts)
{
    metronome().setMode(Mode::Start);
    send(widgets().meterButton, QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
    EXPECT_FALSE(metronome().beatPlaying());
    // The release lands outside the button, so the meter stays at 1, yet the beat silenced by the
    // press must still come back.
    send(widgets().meterButton, QEvent::MouseButtonRelease, Qt::LeftButton, {60, 60});
    EXPECT_EQ(settings().meter, 1);
    EXPECT_TRUE(metronome().beatPlaying());
}

TEST_F(PointerControls, RightButtonDoesNothing)
{
    metronome().setMode(Mode::Start);
    // The tap button is the one that would change the mode, as a left click on it stops the beat,
    // so the mode is checked along with the settings.
    for (PictureButton* button :
         {widgets().tapButton, widgets().soundButton, widgets().meterButton, widgets().tupletButton}) {
        click(button, Qt::RightButton);
        EXPECT_EQ(mode(), Mode::Start);
        EXPECT_TRUE(metronome().beatPlaying());
    }
    EXPECT_EQ(settings().meter, 1);
    EXPECT_EQ(settings().tuplet, 1);
    EXPECT_EQ(settings().soundSet, 1);
}

TEST_F(PointerControls, TapStopsTheBeatAndTwoTapsSetTheTempo)
{
    int64_t clock = 9'000'000'000;
    TapClock nanoseconds;
    // The clock is captured by reference, so adding to the variable moves the metronome's time.
    nanoseconds.now = [&] { return clock; };
    metronome().setTapClock(nanoseconds);
    metronome().setMode(Mode::Start);
    click(widgets().tapButton);
    EXPECT_EQ(mode(), Mode::Stop);
    EXPECT_FALSE(metronome().beatPlaying());
    // Half a second between taps is 60 / 0.5 = 120 BPM.
    clock += 500'000'000;
    click(widgets().tapButton);
    EXPECT_EQ(settings().tempo, 120);
}

TEST_F(PointerControls, InAutoSoundStartsTheTrainerAndMeterTupletDoNothing)
{
    metronome().setMode(Mode::Auto);
    click(widgets().meterButton);
    click(widgets().tupletButton);
    EXPECT_EQ(settings().meter, 1);
    EXPECT_EQ(settings().tuplet, 1);
    // In Auto this button starts the trainer instead of cycling the sound set, and the tempo moves
    // to the trainer's start tempo of 60.
    click(widgets().soundButton);
    EXPECT_EQ(settings().soundSet, 1);
    EXPECT_TRUE(metronome().trainer().rampTimer().enabled());
    EXPECT_TRUE(metronome().beatPlaying());
    EXPECT_EQ(settings().tempo, 60);
}

TEST_F(PointerControls, InAutoAShortTapClickStepsTheTimeOnceAndStopsTheTrainer)
{
    metronome().setMode(Mode::Auto);
    click(widgets().soundButton);
    // Without a running trainer the later check that it has stopped would prove nothing.
    ASSERT_TRUE(metronome().trainer().rampTimer().enabled());
    send(widgets().tapButton, QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
    send(widgets().tapButton, QEvent::MouseButtonRelease, Qt::LeftButton, {5, 5});
    EXPECT_EQ(panel().trainerMinutesCounter.value(), 6u);
    EXPECT_FALSE(metronome().trainer().rampTimer().enabled());
    EXPECT_FALSE(metronome().beatPlaying());

    metronome().setTrainerValue(TrainerValue::Minutes, 1);
    send(widgets().tapButton, QEvent::MouseButtonPress, Qt::LeftButton, {5, 30});
    send(widgets().tapButton, QEvent::MouseButtonRelease, Qt::LeftButton, {5, 30});
    EXPECT_EQ(panel().trainerMinutesCounter.value(), 1u); // the lower half, held at the bottom of its range
}

TEST_F(PointerControls, VisualShowsTheDisplayAndMovesThePanelToTheTopRight)
{
    window->move(200, 300);
    click(widgets().visualButton);
    EXPECT_TRUE(display.isVisible());
    // The window is 362 wide, so 364 leaves two pixels at the right edge: on a screen 1920 wide it
    // lands at x = 1556.
    EXPECT_EQ(window->pos(), QPoint(window->screen()->geometry().width() - 364, 1));
    // Moved away from the corner again, so that the second click would be caught if it sent the
    // panel back there.
    window->move(200, 300);
    click(widgets().visualButton);
    EXPECT_FALSE(display.isVisible());
    EXPECT_EQ(window->pos(), QPoint(200, 300));
}

TEST_F(PointerControls, TempoButtonsStepSilenceWhileHeldAndRestartAtTheNewTempo)
{
    metronome().setMode(Mode::Start);
    send(widgets().tempoStep5Button, QEvent::MouseButtonPress, Qt::LeftButton, {20, 10});
    EXPECT_EQ(settings().tempo, 105);
    EXPECT_FALSE(metronome().beatPlaying());
    send(widgets().tempoStep5Button, QEvent::MouseButtonRelease, Qt::LeftButton, {20, 10});
    EXPECT_TRUE(metronome().beatPlaying());
    // The first block queued on the newest stream is as long as one beat at 105 BPM, which shows
    // that the restart took the new tempo and not the old one.
    EXPECT_EQ(device.streams().back()->queue.front().header->size, uint32_t(beatBytesForTempo(105)));

    send(widgets().tempoStep1Button, QEvent::MouseButtonPress, Qt::LeftButton, {20, 21}); // lower half
    send(widgets().tempoStep1Button, QEvent::MouseButtonRelease, Qt::LeftButton, {20, 21});
    EXPECT_EQ(settings().tempo, 104);
}

TEST_F(PointerControls, AHeldButtonRepeatsAfterHalfASecondThenEvery70Ms)
{
    // From 300 the press gives 310 and the first tick 320, the top of the range, so the second
    // tick has to leave it there.
    metronome().setTempo(300);
    const Timer& repeat = input().tempoRepeatTimer();
    send(widgets().tempoStep10Button, QEvent::MouseButtonPress, Qt::LeftButton, {20, 5});
    EXPECT_EQ(settings().tempo, 310);
    EXPECT_EQ(repeat.interval(), 500u);
    EXPECT_TRUE(repeat.enabled());
    repeat.tick();
    EXPECT_EQ(settings().tempo, 320);
    EXPECT_EQ(repeat.interval(), 70u);
    repeat.tick();
    EXPECT_EQ(settings().tempo, 320);
    // Leaving the button before letting go must still end the repeat, or the tempo would go on
    // stepping.
    send(widgets().tempoStep10Button, QEvent::MouseButtonRelease, Qt::LeftButton, {60, 60});
    EXPECT_FALSE(repeat.enabled());
}

TEST_F(PointerControls, HalfAndDoubleStayInRangeAndKeepTheBeatWhileHeld)
{
    metronome().setMode(Mode::Start);
    // The side pressed decides: x up to 21 halves and x from 22 doubles. 101 halves to 50 with the
    // fraction dropped, 60 would give 30 and is held at 40, and 170 would give 340 and is held at
    // 320.
    const struct {
        uint32_t from;
        int x;
        int32_t to;
    } cases[] = {
        {101, 21, 50},
        {60, 2, 40},
        {170, 22, 320},
        {150, 41, 300},
    };
    for (const auto& c : cases) {
        metronome().setTempo(c.from);
        send(widgets().halfDoubleRocker, QEvent::MouseButtonPress, Qt::LeftButton, {c.x, 5});
        EXPECT_EQ(settings().tempo, c.to) << c.from;
        EXPECT_TRUE(metronome().beatPlaying());
        send(widgets().halfDoubleRocker, QEvent::MouseButtonRelease, Qt::LeftButton, {c.x, 5});
    }
}

TEST_F(PointerControls, InAutoTheLargeButtonsEditTheTrainerByOnes)
{
    metronome().setMode(Mode::Auto);
    using enum TrainerValue;
    // The three buttons edit the start, peak and final tempo, and each moves by 1 whatever its
    // step is outside Auto. The last two rows press against the ends of the range, 320 and 40.
    const struct {
        PictureButton* button;
        TrainerValue value;
        uint32_t from;
        int y;
        uint32_t to;
    } cases[] = {
        {widgets().tempoStep1Button, StartTempo, 60, 5, 61},
        {widgets().tempoStep5Button, PeakTempo, 120, 30, 119},
        {widgets().tempoStep10Button, FinalTempo, 320, 5, 320},
        {widgets().tempoStep1Button, StartTempo, 40, 30, 40},
    };
    for (const auto& c : cases) {
        metronome().setTrainerValue(c.value, c.from);
        send(c.button, QEvent::MouseButtonPress, Qt::LeftButton, {5, c.y});
        send(c.button, QEvent::MouseButtonRelease, Qt::LeftButton, {5, c.y});
        EXPECT_EQ(panel().trainerCounter(c.value).value(), c.to);
        // Editing the trainer's values leaves the metronome's own tempo at its start-up 100.
        EXPECT_EQ(settings().tempo, 100);
    }
}

// The hold steps from a timer: the press returns at once, so nothing else waits for
// it; the steps come at once, after 200 ms and then every 70 ms until the release.
TEST_F(PointerControls, AHeldTrainerButtonLeavesTheWindowFree)
{
    metronome().setMode(Mode::Auto);
    click(widgets().soundButton);
    bool othersWaited = true;
    // This runs only once the event loop gets control. If the press ran a loop of its own, the
    // flag would turn false, and the release sent here would end the hold so that the test could
    // go on and fail.
    QTimer::singleShot(0, [&] {
        othersWaited = false;
        send(widgets().tempoStep1Button, QEvent::MouseButtonRelease, Qt::LeftButton, {5, 5});
    });
    const Timer& hold = input().trainerHoldTimer();
    send(widgets().tempoStep1Button, QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
    EXPECT_TRUE(othersWaited); // no event ran inside the press
    EXPECT_EQ(panel().trainerStartCounter.value(), 61u);
    EXPECT_TRUE(hold.enabled());
    EXPECT_EQ(hold.interval(), 200u);
    const uint32_t steps[] = {62, 63, 64};
    // The first tick shortens the interval from 200 to 70 ms, and the later ones keep it.
    for (const uint32_t expected : steps) {
        hold.tick();
        EXPECT_EQ(panel().trainerStartCounter.value(), expected);
        EXPECT_EQ(hold.interval(), 70u);
    }
    EXPECT_TRUE(metronome().trainer().rampTimer().enabled()); // the exercise ran on meanwhile
    send(widgets().tempoStep1Button, QEvent::MouseButtonRelease, Qt::LeftButton, {5, 5});
    EXPECT_FALSE(hold.enabled());
    EXPECT_FALSE(metronome().trainer().rampTimer().enabled());
    hold.tick(); // a tick already on its way changes nothing after the release
    EXPECT_EQ(panel().trainerStartCounter.value(), 64u);
    // Lets the queued single shot run while othersWaited, which it captures by reference, still
    // exists. Left pending, it could fire in a later test.
    QCoreApplication::processEvents();
}

} // namespace
} // namespace tactavo
