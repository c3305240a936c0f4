#include "CounterView.h"
#include "NumEdit.h"
#include "NumericEntry.h"
#include "PanelFixture.h"

#include <QKeyEvent>

namespace {

class Keys : public PanelFixture {
protected:
    Keys() { window->show(); }

    void down(int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier, bool repeat = false,
              QWidget* to = nullptr)
    {
        QKeyEvent event(QEvent::KeyPress, key, mods, text, repeat);
        QCoreApplication::sendEvent(to ? to : window.get(), &event);
    }
    void up(int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier, QWidget* to = nullptr)
    {
        QKeyEvent event(QEvent::KeyRelease, key, mods, text, false);
        QCoreApplication::sendEvent(to ? to : window.get(), &event);
    }
    void stroke(int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        down(key, text, mods);
        up(key, text, mods);
    }
    size_t opens() { return device.Streams().size(); }
};

TEST_F(Keys, SpaceTogglesStartFromAnyOtherMode)
{
    const struct { int from; int to; } cases[] = {{0, 1}, {1, 0}, {2, 1}, {3, 1}};
    for (const auto& c : cases) {
        panel().VrSwitch1.setOffset(c.from);
        stroke(Qt::Key_Space, " ");
        EXPECT_EQ(mode(), c.to) << "from " << c.from;
    }
}

TEST_F(Keys, FunctionKeysSetTheMeterOnReleaseAndDigitsTheTuplet)
{
    down(Qt::Key_F5);
    EXPECT_EQ(state().Meter, 1);
    up(Qt::Key_F5);
    EXPECT_EQ(state().Meter, 5);
    EXPECT_EQ(panel().VrBitmapImage3.frame(), 4);
    const struct { const char* typed; int tuplet; } digits[] = {{"0", 10}, {"1", 1}, {"7", 7}};
    for (const auto& d : digits) {
        stroke(Qt::Key_0 + QChar(d.typed[0]).digitValue(), d.typed);
        EXPECT_EQ(state().Tuplet, d.tuplet);
        EXPECT_EQ(panel().VrBitmapImage4.frame(), d.tuplet - 1);
    }
}

TEST_F(Keys, AltF4IsSwallowedAndTheReleaseStillSetsTheMeter)
{
    down(Qt::Key_F4, {}, Qt::AltModifier);
    EXPECT_TRUE(window->isVisible());
    up(Qt::Key_F4, {}, Qt::AltModifier);
    EXPECT_EQ(state().Meter, 4);
}

TEST_F(Keys, HeldArrowsRepeatTheirStepAndReleaseOnce)
{
    panel().VrCounter1.setValue(318);
    down(Qt::Key_Up);
    for (int i = 0; i < 4; ++i)
        down(Qt::Key_Up, {}, Qt::NoModifier, true);
    up(Qt::Key_Up);
    EXPECT_EQ(state().Tempo, 320);

    panel().VrSwitch1.setOffset(1);
    const size_t before = opens();
    const int32_t halves[] = {160, 80, 40, 40};
    for (size_t i = 0; i < 4; ++i) {
        down(Qt::Key_Left, {}, Qt::ShiftModifier, i > 0);
        EXPECT_EQ(state().Tempo, halves[i]);
        EXPECT_TRUE(metronome().kaAudioOut1.Active());   // the beat runs on while held
    }
    EXPECT_EQ(opens(), before);
    up(Qt::Key_Left, {}, Qt::ShiftModifier);
    EXPECT_EQ(opens(), before + 1);   // the mode is re-applied once

    stroke(Qt::Key_PageDown);
    EXPECT_EQ(state().Tempo, 40);
    stroke(Qt::Key_PageUp);
    EXPECT_EQ(state().Tempo, 45);
    stroke(Qt::Key_Right);
    EXPECT_EQ(state().Tempo, 90);
}

TEST_F(Keys, InAutoOnlySpaceActs)
{
    panel().VrSwitch1.setOffset(2);
    const int keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Left, Qt::Key_Right, Qt::Key_Return,
                        Qt::Key_F2};
    for (const int key : keys)
        stroke(key);
    stroke(Qt::Key_3, "3");
    EXPECT_EQ(state().Tempo, 100);
    EXPECT_EQ(state().Meter, 1);
    EXPECT_EQ(state().Tuplet, 1);
    EXPECT_EQ(mode(), 2);
    EXPECT_EQ(panel().VrCounter2.value(), 60u);
    stroke(Qt::Key_Space, " ");
    EXPECT_EQ(mode(), 1);
}

TEST_F(Keys, EnterTapsAndStopsTheBeat)
{
    int64_t clock = 9'000'000'000;
    metronome().performanceCounter.now = [&] { return clock; };
    panel().VrSwitch1.setOffset(1);
    stroke(Qt::Key_Return, "\r");
    EXPECT_EQ(mode(), 0);
    clock += 400'000'000;
    stroke(Qt::Key_Enter, "\r");
    EXPECT_EQ(state().Tempo, 150);
}

TEST_F(Keys, WhileTypingANumberKeysServeTheBoxOnly)
{
    sendMouse(window->VrCounter1, QEvent::MouseButtonPress, Qt::LeftButton, {3, 3});
    NumEdit* box = window->entry().VrNumEdit1;
    ASSERT_TRUE(box->isVisible());
    down(Qt::Key_7, "7", Qt::NoModifier, false, box);
    up(Qt::Key_7, "7", Qt::NoModifier, box);
    stroke(Qt::Key_Space, " ");
    stroke(Qt::Key_F3);
    stroke(Qt::Key_5, "5");
    EXPECT_EQ(state().Tuplet, 1);
    EXPECT_EQ(state().Meter, 1);
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(box->text(), QStringLiteral("7"));

    // Enter commits in the box; its release then reaches the panel as a TAP release.
    panel().VrSwitch1.setOffset(1);
    down(Qt::Key_Return, "\r", Qt::NoModifier, false, box);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(state().Tempo, 40);
    const size_t before = opens();
    up(Qt::Key_Return, "\r");
    EXPECT_EQ(opens(), before + 1);
    EXPECT_EQ(mode(), 1);
}

} // namespace
