#include "ui/PracticePanel.h"
#include "PointerEvents.h"
#include "WindowSystemInput.h"
#include "engine/Metronome.h"
#include "layout/PracticeLayout.h"
#include "support/PaintRecorder.h"
#include "support/VirtualDevice.h"
#include "ui/ChoiceField.h"
#include "ui/FieldStepper.h"
#include "ui/NumberField.h"
#include "ui/PictureButton.h"
#include "ui/SessionClockView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace tactavo {
namespace {

// The Practice window's face over a metronome on the virtual device.
class Practice : public ::testing::Test {
protected:
    Practice()
    {
        metronome.switchOn();
        panel.show();
    }

    static void key(QWidget* to, int k)
    {
        QKeyEvent event(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(to, &event);
    }
    const PracticeSettings& practice() const { return metronome.settings().practice; }
    std::vector<BeatLevel> levels() const
    {
        std::vector<BeatLevel> shown;
        for (int beat = 0; beat < metronome.settings().meter; ++beat)
            shown.push_back(static_cast<BeatLevel>(panel.beatCells[beat]->choice()));
        return shown;
    }
    int visibleCells() const
    {
        int n = 0;
        for (const ChoiceField* cell : panel.beatCells)
            n += cell->isVisibleTo(&panel);
        return n;
    }

    VirtualDevice device;
    Metronome metronome{device};
    PracticePanel panel{metronome, nullptr};
};

using enum BeatLevel;

// Each field's keys ask the metronome for a new value within the field's range, and the
// field shows what the metronome then holds.
TEST_F(Practice, TheFieldsKeysSetTheSettingsWithinTheirRanges)
{
    const PracticeSettings& p = practice();
    const struct {
        const char* name;
        NumberField* field;
        std::vector<int> keys;
        std::function<int()> setting;
        int expected;
    } cases[] = {
        {"play up", panel.playBars, {Qt::Key_Up}, [&] { return p.silentBars.play; }, 5},
        {"play down past 1", panel.playBars, {Qt::Key_PageDown, Qt::Key_Down}, [&] { return p.silentBars.play; }, 1},
        {"play to the top", panel.playBars, {Qt::Key_End, Qt::Key_Up}, [&] { return p.silentBars.play; }, 16},
        {"silent up twice", panel.silentBars, {Qt::Key_Up, Qt::Key_Up}, [&] { return p.silentBars.silent; }, 2},
        {"random by pages",
         panel.randomMute,
         {Qt::Key_PageUp, Qt::Key_PageUp},
         [&] { return p.randomMutePercent; },
         10},
        {"random to the top", panel.randomMute, {Qt::Key_End}, [&] { return p.randomMutePercent; }, 50},
        {"count-in past 2", panel.countIn, {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}, [&] { return p.countInBars; }, 2},
        {"stop after, on", panel.stopAfter, {Qt::Key_Up}, [&] { return p.stopAfterMinutes; }, 1},
        {"stop after, to the top", panel.stopAfter, {Qt::Key_End}, [&] { return p.stopAfterMinutes; }, 180},
        {"stop after, off again", panel.stopAfter, {Qt::Key_End, Qt::Key_Home}, [&] { return p.stopAfterMinutes; }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        metronome.setSilentBars({});
        metronome.setRandomMutePercent(0);
        metronome.setCountInBars(0);
        metronome.setStopAfterMinutes(0);
        for (const int k : c.keys)
            key(c.field, k);
        EXPECT_EQ(c.setting(), c.expected);
        EXPECT_EQ(c.field->value(), c.expected);
    }
}

TEST_F(Practice, ZeroReadsOffWhereItTurnsTheSettingOff)
{
    for (NumberField* f : {panel.silentBars, panel.randomMute, panel.countIn, panel.stopAfter})
        EXPECT_TRUE(f->showsOff());
    EXPECT_FALSE(panel.playBars->showsOff());
    key(panel.stopAfter, Qt::Key_Up);
    EXPECT_FALSE(panel.stopAfter->showsOff());
}

// The knob beside a field steps it by its halves, once at the press, and held on after
// 500 ms then every 70 ms; the right button does nothing. The press hands the field the
// keyboard.
TEST_F(Practice, TheSteppersStepTheirFieldsAndRepeatWhileHeld)
{
    PictureButton* knob = panel.stepperOf(panel.playBars);
    ASSERT_NE(knob, nullptr);
    const Timer& repeat = knob->findChild<FieldStepper*>()->repeatTimer();
    const QPoint upper(7, 4);
    const QPoint lower(7, 22);

    clickMouse(knob, Qt::LeftButton, upper);
    EXPECT_EQ(practice().silentBars.play, 5);
    EXPECT_FALSE(repeat.enabled());
    clickMouse(knob, Qt::LeftButton, lower);
    clickMouse(knob, Qt::LeftButton, lower);
    EXPECT_EQ(practice().silentBars.play, 3);
    clickMouse(knob, Qt::RightButton, upper);
    EXPECT_EQ(practice().silentBars.play, 3);

    sendMouse(knob, QEvent::MouseButtonPress, Qt::LeftButton, upper);
    EXPECT_EQ(repeat.interval(), 500u);
    EXPECT_TRUE(repeat.enabled());
    repeat.tick();
    EXPECT_EQ(repeat.interval(), 70u);
    for (int i = 0; i < 20; ++i)
        repeat.tick();
    EXPECT_EQ(practice().silentBars.play, 16); // kept to the range
    sendMouse(knob, QEvent::MouseButtonRelease, Qt::LeftButton, upper);
    EXPECT_FALSE(repeat.enabled());
}

TEST_F(Practice, AStepperHandsItsFieldTheKeyboard)
{
    panel.activateWindow();
    QCoreApplication::processEvents();
    panel.beatCells[0]->setFocus();
    windowSystem::click(panel.stepperOf(panel.countIn), Qt::LeftButton, {7, 4});
    EXPECT_EQ(QApplication::focusWidget(), panel.countIn);
    windowSystem::pressKey(&panel, Qt::Key_Up, QString());
    EXPECT_EQ(practice().countInBars, 2);
}

TEST_F(Practice, TheWheelStepsAFieldByItsNotches)
{
    const auto wheel = [&](int notches) {
        QWheelEvent event(QPointF(5, 5), panel.randomMute->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(panel.randomMute, &event);
    };
    wheel(3);
    EXPECT_EQ(practice().randomMutePercent, 3);
    wheel(-1);
    EXPECT_EQ(practice().randomMutePercent, 2);
}

// One cell for each beat of the meter, whoever sets the meter; each cycles its beat's
// level from a click, Space or Enter, and Up and Down make it louder or quieter.
TEST_F(Practice, TheBeatCellsFollowTheMeterAndSetEachBeatsLevel)
{
    EXPECT_EQ(visibleCells(), 1);
    EXPECT_EQ(levels(), (std::vector<BeatLevel>{Beat}));
    metronome.setMeter(4);
    EXPECT_EQ(visibleCells(), 4);
    EXPECT_EQ(levels(), (std::vector<BeatLevel>{Accent, Beat, Beat, Beat}));

    clickMouse(panel.beatCells[1]);          // beat -> soft
    key(panel.beatCells[2], Qt::Key_Space);  // beat -> soft
    key(panel.beatCells[2], Qt::Key_Return); // soft -> silent
    key(panel.beatCells[3], Qt::Key_Down);   // beat -> soft
    key(panel.beatCells[0], Qt::Key_Up);     // accent stays: nothing is louder
    EXPECT_EQ(levels(), (std::vector<BeatLevel>{Accent, Soft, Silent, Soft}));
    for (int beat = 0; beat < 4; ++beat)
        EXPECT_EQ(static_cast<int>(metronome.beatLevel(beat)), panel.beatCells[beat]->choice()) << beat;
    key(panel.beatCells[2], Qt::Key_Enter); // silent -> accent, round again
    EXPECT_EQ(metronome.beatLevel(2), Accent);

    // The meter set on the panel keeps the beats that remain.
    metronome.cycleMeter();
    EXPECT_EQ(visibleCells(), 5);
    EXPECT_EQ(levels(), (std::vector<BeatLevel>{Accent, Soft, Accent, Soft, Beat}));
    metronome.setMeter(2);
    EXPECT_EQ(visibleCells(), 2);
    EXPECT_EQ(levels(), (std::vector<BeatLevel>{Accent, Soft}));
}

// The trainer ramps over its minutes until bars are chosen; the steps set meanwhile are
// kept and shown faintly, and taken up when the trainer steps by bars.
TEST_F(Practice, TheTrainersWayAndStepsReachTheMetronomeOnlyWhenItStepsByBars)
{
    EXPECT_EQ(panel.trainerWay->choice(), 0);
    EXPECT_TRUE(panel.stepTempo->dimmed());
    key(panel.stepTempo, Qt::Key_Up);
    key(panel.stepBars, Qt::Key_PageUp);
    EXPECT_EQ(practice().trainerSteps, std::nullopt);
    EXPECT_EQ(panel.stepTempo->value(), 6);
    EXPECT_EQ(panel.stepBars->value(), 9);

    key(panel.trainerWay, Qt::Key_Space);
    EXPECT_EQ(practice().trainerSteps, (BarSteps{6, 9}));
    EXPECT_FALSE(panel.stepTempo->dimmed());
    key(panel.stepBars, Qt::Key_End);
    EXPECT_EQ(practice().trainerSteps, (BarSteps{6, 32}));

    clickMouse(panel.trainerWayKnob); // back to the ramp; the steps are kept
    EXPECT_EQ(practice().trainerSteps, std::nullopt);
    EXPECT_EQ(panel.stepBars->value(), 32);
    key(panel.trainerWay, Qt::Key_Down);
    EXPECT_EQ(practice().trainerSteps, (BarSteps{6, 32}));
    key(panel.trainerWay, Qt::Key_Up);
    EXPECT_EQ(practice().trainerSteps, std::nullopt);
}

// Whatever sets the practice settings (the command line, a script), the window shows it.
TEST_F(Practice, TheControlsFollowTheMetronome)
{
    metronome.setSilentBars({3, 2});
    metronome.setRandomMutePercent(25);
    metronome.setCountInBars(1);
    metronome.setStopAfterMinutes(45);
    metronome.setTrainerSteps(BarSteps{7, 8});
    const std::vector<BeatLevel> pattern{Accent, Beat, Silent, Soft};
    metronome.setBeatLevels(pattern);
    EXPECT_EQ(panel.playBars->value(), 3);
    EXPECT_EQ(panel.silentBars->value(), 2);
    EXPECT_EQ(panel.randomMute->value(), 25);
    EXPECT_EQ(panel.countIn->value(), 1);
    EXPECT_EQ(panel.stopAfter->value(), 45);
    EXPECT_EQ(panel.trainerWay->choice(), 1);
    EXPECT_EQ(panel.stepTempo->value(), 7);
    EXPECT_EQ(panel.stepBars->value(), 8);
    EXPECT_EQ(visibleCells(), 4);
    EXPECT_EQ(levels(), pattern);
    // Steps the metronome drops are still the ones offered when bars come back.
    metronome.setTrainerSteps(std::nullopt);
    key(panel.trainerWay, Qt::Key_Space);
    EXPECT_EQ(practice().trainerSteps, (BarSteps{7, 8}));
}

// Tab goes through the controls in reading order, the beats of the meter only.
TEST_F(Practice, TabGoesThroughTheControlsInReadingOrder)
{
    metronome.setMeter(3);
    panel.activateWindow();
    QCoreApplication::processEvents();
    panel.beatCells[0]->setFocus(Qt::TabFocusReason);
    const std::vector<QWidget*> order{panel.beatCells[0], panel.beatCells[1], panel.beatCells[2], panel.playBars,
                                      panel.silentBars,   panel.randomMute,   panel.countIn,      panel.trainerWay,
                                      panel.stepTempo,    panel.stepBars,     panel.stopAfter,    panel.beatCells[0]};
    std::vector<QWidget*> visited{QApplication::focusWidget()};
    for (size_t i = 1; i < order.size(); ++i) {
        windowSystem::pressKey(&panel, Qt::Key_Tab, QStringLiteral("\t"));
        visited.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(visited, order);
}

// A change made while the beat plays is the metronome's to take up at its next beat or
// bar: the beat goes on, with no restart of the mode.
TEST_F(Practice, ChangesWhilePlayingLeaveTheBeatRunning)
{
    metronome.setMeter(4);
    metronome.setMode(Mode::Start);
    ASSERT_TRUE(metronome.beatPlaying());
    const size_t opens = device.streams().size();
    const size_t queued = device.streams().back()->queue.size();
    const struct {
        QWidget* control;
        int key;
    } changes[] = {
        {panel.beatCells[1], Qt::Key_Space}, {panel.playBars, Qt::Key_Down},   {panel.silentBars, Qt::Key_Up},
        {panel.randomMute, Qt::Key_PageUp},  {panel.countIn, Qt::Key_Up},      {panel.trainerWay, Qt::Key_Space},
        {panel.stepTempo, Qt::Key_Up},       {panel.stepBars, Qt::Key_PageUp}, {panel.stopAfter, Qt::Key_End},
    };
    for (const auto& c : changes) {
        key(c.control, c.key);
        EXPECT_TRUE(metronome.beatPlaying()) << c.control->accessibleName().toStdString();
        EXPECT_EQ(device.streams().size(), opens) << c.control->accessibleName().toStdString();
        EXPECT_EQ(device.streams().back()->queue.size(), queued) << c.control->accessibleName().toStdString();
    }
    EXPECT_EQ(metronome.mode(), Mode::Start);
    EXPECT_EQ(practice().silentBars, (SilentBarCycle{3, 1}));
}

// The clock counts the session down while the beat plays, and is blank otherwise.
TEST_F(Practice, TheTimeLeftIsShownWhileTheSessionRuns)
{
    const auto playBlocks = [this](int n) {
        for (int i = 0; i < n; ++i) {
            VirtualDevice::Stream& stream = *device.streams().back();
            ASSERT_FALSE(stream.queue.empty());
            device.advance(stream.queue.front().header->size / 2);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        }
    };
    key(panel.stopAfter, Qt::Key_Up);
    EXPECT_EQ(panel.sessionClock->text(), QString());
    metronome.setMode(Mode::Start);
    EXPECT_EQ(panel.sessionClock->text(), QStringLiteral("1:00"));
    // Each second repaints the clock, and no control whose value stays.
    PaintRecorder clockPaints, fieldPaints;
    panel.sessionClock->installEventFilter(&clockPaints);
    panel.playBars->installEventFilter(&fieldPaints);
    QCoreApplication::processEvents(); // the repaints still due from the start
    clockPaints.painted = fieldPaints.painted = QRegion();
    playBlocks(2); // 1.2 s at 100 BPM
    EXPECT_EQ(panel.sessionClock->text(), QStringLiteral("0:59"));
    EXPECT_FALSE(clockPaints.painted.isEmpty());
    EXPECT_TRUE(fieldPaints.painted.isEmpty());
    metronome.setMode(Mode::Stop);
    EXPECT_EQ(panel.sessionClock->text(), QString());
}

// How many pixels the view paints, on nothing.
int paintedPixels(QWidget& view)
{
    QImage image(view.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    view.render(&image);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 128;
    return n;
}

TEST(SessionClock, ShowsMinutesAndSecondsLeftOrNothing)
{
    std::optional<int32_t> left;
    SessionClockView clock([&] { return left; }, layout::practice::sessionClock, nullptr);
    const struct {
        std::optional<int32_t> seconds;
        const char* shown;
    } cases[] = {{std::nullopt, ""}, {0, "0:00"}, {59, "0:59"}, {61, "1:01"}, {1799, "29:59"}, {10800, "180:00"}};
    for (const auto& c : cases) {
        left = c.seconds;
        EXPECT_EQ(clock.text(), QString::fromLatin1(c.shown));
    }
    // More bars lit, more pixels: 1:11 lights fewer than 1:59, in the seconds, or 8:11,
    // in the minutes.
    left = std::nullopt;
    EXPECT_EQ(paintedPixels(clock), 0);
    left = 71;
    const int few = paintedPixels(clock);
    EXPECT_GT(few, 0);
    left = 119;
    EXPECT_GT(paintedPixels(clock), few);
    left = 8 * 60 + 11;
    EXPECT_GT(paintedPixels(clock), few);
}

} // namespace
} // namespace tactavo
