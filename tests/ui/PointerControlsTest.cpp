#include "ButtonHandlers.h"
#include "PanelFixture.h"
#include "PictureButton.h"

#include <QScreen>
#include <QTimer>

namespace {

class PointerControls : public PanelFixture {
protected:
    PointerControls()
    {
        display.resize(862, 606);
        window->setCompanions({nullptr, &display, nullptr});
        window->show();
    }

    static void send(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at)
    {
        sendMouse(target, type, button, at);
    }
    static void click(QWidget* target, Qt::MouseButton button = Qt::LeftButton) { clickMouse(target, button); }

    QWidget display;
};

TEST_F(PointerControls, MeterTupletAndSoundCycleAndRestartTheBeat)
{
    panel().VrSwitch1.setOffset(1);
    const struct { PictureButton* button; int32_t EngineState::*value; Strip* strip; int last; } cases[] = {
        {window->suiImageButton8, &EngineState::Meter, &panel().VrBitmapImage3, 7},
        {window->suiImageButton9, &EngineState::Tuplet, &panel().VrBitmapImage4, 10},
        {window->suiImageButton7, &EngineState::SoundSet, &panel().VrBitmapImage6, 5},
    };
    for (const auto& c : cases) {
        for (int expected = 2; expected <= c.last + 1; ++expected) {
            const size_t opens = device.Streams().size();
            click(c.button);
            const int value = expected > c.last ? 1 : expected;
            EXPECT_EQ(state().*c.value, value);
            EXPECT_EQ(c.strip->frame(), value - 1);
            EXPECT_TRUE(metronome().kaAudioOut1.Active());
            EXPECT_GT(device.Streams().size(), opens);   // the beat started again
        }
    }
}

TEST_F(PointerControls, APressSilencesAndAReleaseOutsideOnlyRestarts)
{
    panel().VrSwitch1.setOffset(1);
    send(window->suiImageButton8, QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
    EXPECT_FALSE(metronome().kaAudioOut1.Active());
    send(window->suiImageButton8, QEvent::MouseButtonRelease, Qt::LeftButton, {60, 60});
    EXPECT_EQ(state().Meter, 1);
    EXPECT_TRUE(metronome().kaAudioOut1.Active());
}

TEST_F(PointerControls, RightButtonDoesNothing)
{
    panel().VrSwitch1.setOffset(1);
    for (PictureButton* button : {window->suiImageButton4, window->suiImageButton7, window->suiImageButton8,
                                  window->suiImageButton9}) {
        click(button, Qt::RightButton);
        EXPECT_EQ(panel().VrSwitch1.Offset(), 1);
        EXPECT_TRUE(metronome().kaAudioOut1.Active());
    }
    EXPECT_EQ(state().Meter, 1);
    EXPECT_EQ(state().Tuplet, 1);
    EXPECT_EQ(state().SoundSet, 1);
}

TEST_F(PointerControls, TapStopsTheBeatAndTwoTapsSetTheTempo)
{
    int64_t clock = 9'000'000'000;
    metronome().performanceCounter.now = [&] { return clock; };
    panel().VrSwitch1.setOffset(1);
    click(window->suiImageButton4);
    EXPECT_EQ(panel().VrSwitch1.Offset(), 0);
    EXPECT_FALSE(metronome().kaAudioOut1.Active());
    clock += 500'000'000;
    click(window->suiImageButton4);
    EXPECT_EQ(state().Tempo, 120);
}

TEST_F(PointerControls, InAutoSoundStartsTheTrainerAndMeterTupletDoNothing)
{
    panel().VrSwitch1.setOffset(2);
    click(window->suiImageButton8);
    click(window->suiImageButton9);
    EXPECT_EQ(state().Meter, 1);
    EXPECT_EQ(state().Tuplet, 1);
    click(window->suiImageButton7);
    EXPECT_EQ(state().SoundSet, 1);
    EXPECT_TRUE(metronome().Timer3.Enabled());
    EXPECT_TRUE(metronome().kaAudioOut1.Active());
    EXPECT_EQ(state().Tempo, 60);
}

TEST_F(PointerControls, InAutoAShortTapClickStepsTheTimeOnceAndStopsTheTrainer)
{
    panel().VrSwitch1.setOffset(2);
    click(window->suiImageButton7);
    ASSERT_TRUE(metronome().Timer3.Enabled());
    // The release arrives while the hold loop dispatches events, as from the mouse.
    QTimer::singleShot(0, [this] {
        send(window->suiImageButton4, QEvent::MouseButtonRelease, Qt::LeftButton, {5, 5});
    });
    send(window->suiImageButton4, QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
    EXPECT_EQ(panel().VrCounter5.value(), 6u);
    EXPECT_FALSE(metronome().Timer3.Enabled());
    EXPECT_FALSE(metronome().kaAudioOut1.Active());

    panel().VrCounter5.setValue(1);
    QTimer::singleShot(0, [this] {
        send(window->suiImageButton4, QEvent::MouseButtonRelease, Qt::LeftButton, {5, 30});
    });
    send(window->suiImageButton4, QEvent::MouseButtonPress, Qt::LeftButton, {5, 30});
    EXPECT_EQ(panel().VrCounter5.value(), 1u);   // the lower half, held at the bottom of its range
}

TEST_F(PointerControls, VisualShowsTheDisplayAndMovesThePanelToTheTopRight)
{
    window->move(200, 300);
    click(window->suiImageButton11);
    EXPECT_TRUE(display.isVisible());
    EXPECT_EQ(window->pos(), QPoint(window->screen()->geometry().width() - 364, 1));
    window->move(200, 300);
    click(window->suiImageButton11);
    EXPECT_FALSE(display.isVisible());
    EXPECT_EQ(window->pos(), QPoint(200, 300));
}


TEST_F(PointerControls, TempoButtonsStepSilenceWhileHeldAndRestartAtTheNewTempo)
{
    panel().VrSwitch1.setOffset(1);
    send(window->suiImageButton2, QEvent::MouseButtonPress, Qt::LeftButton, {20, 10});
    EXPECT_EQ(state().Tempo, 105);
    EXPECT_FALSE(metronome().kaAudioOut1.Active());
    send(window->suiImageButton2, QEvent::MouseButtonRelease, Qt::LeftButton, {20, 10});
    EXPECT_TRUE(metronome().kaAudioOut1.Active());
    EXPECT_EQ(device.Streams().back()->queue.front().header->dwBufferLength, uint32_t(beatBytesForTempo(105)));

    send(window->suiImageButton1, QEvent::MouseButtonPress, Qt::LeftButton, {20, 21});   // lower half
    send(window->suiImageButton1, QEvent::MouseButtonRelease, Qt::LeftButton, {20, 21});
    EXPECT_EQ(state().Tempo, 104);
}

TEST_F(PointerControls, AHeldButtonRepeatsAfterHalfASecondThenEvery70Ms)
{
    panel().VrCounter1.setValue(300);
    ButtonHandlers& buttons = window->buttons();
    send(window->suiImageButton3, QEvent::MouseButtonPress, Qt::LeftButton, {20, 5});
    EXPECT_EQ(state().Tempo, 310);
    EXPECT_EQ(buttons.Timer1.Interval(), 500u);
    EXPECT_TRUE(buttons.Timer1.Enabled());
    buttons.Timer1.tick();
    EXPECT_EQ(state().Tempo, 320);
    EXPECT_EQ(buttons.Timer1.Interval(), 70u);
    buttons.Timer1.tick();
    EXPECT_EQ(state().Tempo, 320);
    send(window->suiImageButton3, QEvent::MouseButtonRelease, Qt::LeftButton, {60, 60});
    EXPECT_FALSE(buttons.Timer1.Enabled());
}

TEST_F(PointerControls, HalfAndDoubleStayInRangeAndKeepTheBeatWhileHeld)
{
    panel().VrSwitch1.setOffset(1);
    const struct { uint32_t from; int x; int32_t to; } cases[] = {
        {101, 21, 50}, {60, 2, 40}, {170, 22, 320}, {150, 41, 300},
    };
    for (const auto& c : cases) {
        panel().VrCounter1.setValue(c.from);
        send(window->suiImageButton5, QEvent::MouseButtonPress, Qt::LeftButton, {c.x, 5});
        EXPECT_EQ(state().Tempo, c.to) << c.from;
        EXPECT_TRUE(metronome().kaAudioOut1.Active());
        send(window->suiImageButton5, QEvent::MouseButtonRelease, Qt::LeftButton, {c.x, 5});
    }
}

TEST_F(PointerControls, InAutoTheLargeButtonsEditTheTrainerByOnes)
{
    panel().VrSwitch1.setOffset(2);
    const struct { PictureButton* button; Counter* value; uint32_t from; int y; uint32_t to; } cases[] = {
        {window->suiImageButton1, &panel().VrCounter2, 60, 5, 61},
        {window->suiImageButton2, &panel().VrCounter3, 120, 30, 119},
        {window->suiImageButton3, &panel().VrCounter4, 320, 5, 320},
        {window->suiImageButton1, &panel().VrCounter2, 40, 30, 40},
    };
    for (const auto& c : cases) {
        c.value->setValue(c.from);
        QTimer::singleShot(0, [&] { send(c.button, QEvent::MouseButtonRelease, Qt::LeftButton, {5, c.y}); });
        send(c.button, QEvent::MouseButtonPress, Qt::LeftButton, {5, c.y});
        EXPECT_EQ(c.value->value(), c.to);
        EXPECT_EQ(state().Tempo, 100);
    }
}

} // namespace
