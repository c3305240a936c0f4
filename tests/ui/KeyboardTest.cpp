/*
 * Drives the metronome panel with synthetic key events and checks the settings, the mode, the
 * pictures, the beat and how many output streams were opened. The helpers of the fixture split a
 * keystroke in two, because a release does not act at once: it starts a wait, and a press of the
 * same key during that wait makes it a repeat. Tests that want a final release let the wait run
 * out by ticking its timer by hand, so no real time passes. Events go to the window unless a test
 * names another widget, such as the open number box.
 */
#include "PanelFixture.h"
#include "ui/CounterView.h"
#include "ui/KeyboardControl.h"
#include "ui/NumberBox.h"
#include "ui/NumericEntry.h"
#include "ui/PictureButton.h"

#include <QKeyEvent>
#include <functional>
#include <optional>
#include <tuple>

namespace tactavo {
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
    // A release as the window system reports it; whether a press follows at once is
    // still open.
    void releaseOnly(int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier,
                     QWidget* to = nullptr, bool flaggedRepeat = false)
    {
        QKeyEvent event(QEvent::KeyRelease, key, mods, text, flaggedRepeat);
        QCoreApplication::sendEvent(to ? to : window.get(), &event);
    }
    // A release with no press after it: the wait for one runs out.
    void up(int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier, QWidget* to = nullptr)
    {
        releaseOnly(key, text, mods, to);
        waitOutRelease();
    }
    // Fires the wait's timer by hand. It is ticked only while enabled, since a release may start
    // no wait, for instance one the number box receives or one the panel ignores.
    void waitOutRelease()
    {
        const Timer& wait = window->keyboard().releaseWait();
        if (wait.enabled())
            wait.tick();
    }
    // One complete keystroke. The wait is over when it returns, so the next stroke of the same key
    // counts as a new one and not as a repeat.
    void stroke(int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        down(key, text, mods);
        up(key, text, mods);
    }
    // Counts the streams of the device. The tests compare it with a count taken earlier, so a
    // difference of one means that one stream was opened in between.
    size_t opens() { return device.streams().size(); }
};

// Space stops the beat only from Start; from the three other modes it leads to Start, so it is no
// plain on/off switch.
TEST_F(Keys, SpaceTogglesStartFromAnyOtherMode)
{
    const struct {
        Mode from;
        Mode to;
    } cases[] = {
        {Mode::Stop, Mode::Start},
        {Mode::Start, Mode::Stop},
        {Mode::Auto, Mode::Start},
        {Mode::A440, Mode::Start},
    };
    for (const auto& c : cases) {
        metronome().setMode(c.from);
        stroke(Qt::Key_Space, " ");
        EXPECT_EQ(mode(), c.to) << "from " << int(c.from);
    }
}

// The meter changes on the release, so F5 leaves it at 1 while down. Picture frames count from
// zero: meter 5 shows frame 4, and the digit 0, which stands for tuplet 10, shows frame 9.
TEST_F(Keys, FunctionKeysSetTheMeterOnReleaseAndDigitsTheTuplet)
{
    down(Qt::Key_F5);
    EXPECT_EQ(settings().meter, 1);
    up(Qt::Key_F5);
    EXPECT_EQ(settings().meter, 5);
    EXPECT_EQ(panel().meterPicture.frame(), 4);
    const struct {
        const char* typed;
        int tuplet;
    } digits[] = {{"0", 10}, {"1", 1}, {"7", 7}};
    for (const auto& d : digits) {
        // The key code is derived from the character, so that code and text agree as in a real
        // event: "7" gives Qt::Key_0 + 7, which is Qt::Key_7.
        stroke(Qt::Key_0 + QChar(d.typed[0]).digitValue(), d.typed);
        EXPECT_EQ(settings().tuplet, d.tuplet);
        EXPECT_EQ(panel().tupletPicture.frame(), d.tuplet - 1);
    }
}

// The press must not close the window, and Alt must not keep the release from acting as that of a
// plain F4.
TEST_F(Keys, AltF4IsSwallowedAndTheReleaseStillSetsTheMeter)
{
    down(Qt::Key_F4, {}, Qt::AltModifier);
    EXPECT_TRUE(window->isVisible());
    up(Qt::Key_F4, {}, Qt::AltModifier);
    EXPECT_EQ(settings().meter, 4);
}

TEST_F(Keys, HeldArrowsRepeatTheirStepAndReleaseOnce)
{
    // Close to the upper limit on purpose: the press and four repeats are five steps of 1, which
    // would reach 323, but the tempo stops at 320.
    metronome().setTempo(318);
    down(Qt::Key_Up);
    for (int i = 0; i < 4; ++i)
        down(Qt::Key_Up, {}, Qt::NoModifier, true);
    up(Qt::Key_Up);
    EXPECT_EQ(settings().tempo, 320);

    metronome().setMode(Mode::Start);
    const size_t before = opens();
    // Halving starts from the 320 reached above. The fourth step would give 20, below the lowest
    // tempo, so 40 stays.
    const int32_t halves[] = {160, 80, 40, 40};
    for (size_t i = 0; i < 4; ++i) {
        // The first round is the real press, the later ones are flagged repeats. Shift is held to
        // show that it does not change what the arrow does.
        down(Qt::Key_Left, {}, Qt::ShiftModifier, i > 0);
        EXPECT_EQ(settings().tempo, halves[i]);
        EXPECT_TRUE(metronome().beatPlaying()); // the beat runs on while held
    }
    EXPECT_EQ(opens(), before);
    up(Qt::Key_Left, {}, Qt::ShiftModifier);
    EXPECT_EQ(opens(), before + 1); // the mode is re-applied once

    // Page Down has no room below 40, Page Up adds 5, and Right doubles 45 to 90.
    stroke(Qt::Key_PageDown);
    EXPECT_EQ(settings().tempo, 40);
    stroke(Qt::Key_PageUp);
    EXPECT_EQ(settings().tempo, 45);
    stroke(Qt::Key_Right);
    EXPECT_EQ(settings().tempo, 90);
}

// A held key's repeats reach the panel either flagged as repeats or as plain releases
// each followed at once by a press; both kinds leave the key down until its real
// release, which then restarts the outputs as often as one short stroke does.
TEST_F(Keys, AHeldKeyActsAsHeldWhateverItsRepeatsLookLike)
{
    // The forms a held key can take: no repeats at all, flagged presses alone, release and press
    // pairs with the flag, and the same pairs without it. Only the wait after a release can tell
    // the last form from separate strokes.
    enum class Repeats { None, FlaggedPresses, FlaggedPairs, PlainPairs };
    const struct {
        int key;
        const char* text;
        Mode from;
        // Empty where the beat is not checked during the hold.
        std::optional<bool> playsWhileHeld;
        Mode after;
    } keys[] = {
        {Qt::Key_Up, "", Mode::Start, false, Mode::Start},           // silent until let go
        {Qt::Key_Right, "", Mode::Start, true, Mode::Start},         // the click track runs on
        {Qt::Key_Space, " ", Mode::Stop, std::nullopt, Mode::Start}, // one toggle, at the end
    };
    for (const auto& k : keys) {
        // Filled by the first pass, so Repeats::None must stay first in the list: the plain stroke
        // is the measure for the three held forms.
        std::optional<size_t> strokeOpens;
        for (const Repeats repeats :
             {Repeats::None, Repeats::FlaggedPresses, Repeats::FlaggedPairs, Repeats::PlainPairs}) {
            rebuild();
            window->show();
            metronome().setTempo(60);
            metronome().setMode(k.from);
            const size_t before = opens();
            const QString text = QString::fromLatin1(k.text);
            down(k.key, text);
            for (int i = 0; i < 5 && repeats != Repeats::None; ++i) {
                // The wait is left open here. Using up() would end it and turn each pair into a
                // stroke of its own, so that Space would toggle every time.
                if (repeats != Repeats::FlaggedPresses)
                    releaseOnly(k.key, text, Qt::NoModifier, nullptr, repeats == Repeats::FlaggedPairs);
                down(k.key, text, Qt::NoModifier, repeats != Repeats::PlainPairs);
                EXPECT_EQ(mode(), k.from) << k.key << " repeats " << int(repeats);
                if (k.playsWhileHeld) {
                    EXPECT_EQ(metronome().beatPlaying(), *k.playsWhileHeld) << k.key << " repeats " << int(repeats);
                }
                EXPECT_EQ(opens(), before) << k.key << " repeats " << int(repeats);
            }
            up(k.key, text);
            EXPECT_EQ(mode(), k.after) << k.key << " repeats " << int(repeats);
            EXPECT_TRUE(metronome().beatPlaying()) << k.key << " repeats " << int(repeats);
            if (!strokeOpens)
                strokeOpens = opens() - before;
            // Keeps the comparison below from passing with zero on both sides.
            EXPECT_GT(*strokeOpens, 0u);
            EXPECT_EQ(opens() - before, *strokeOpens) << k.key << " repeats " << int(repeats);
        }
    }
}

// A waiting release is no repeat once another key comes: it acts first, in its order.
TEST_F(Keys, AnotherKeyEndsTheWaitOfARelease)
{
    down(Qt::Key_F5);
    releaseOnly(Qt::Key_F5);
    EXPECT_EQ(settings().meter, 1);
    // The new key makes the waiting F5 release act first, which sets the meter to 5; only then
    // does the press step the tempo from 100 to 101.
    down(Qt::Key_Up);
    EXPECT_EQ(settings().meter, 5);
    EXPECT_EQ(settings().tempo, 101);
    up(Qt::Key_Up);
    stroke(Qt::Key_Space, " ");
    stroke(Qt::Key_Space, " "); // two strokes, each released for good: two toggles
    EXPECT_EQ(mode(), Mode::Stop);
}

// The values expected here are the ones the panel starts with, so any key that got through would
// show. Space alone still works and leads to Start.
TEST_F(Keys, InAutoOnlySpaceActs)
{
    metronome().setMode(Mode::Auto);
    const int keys[] = {Qt::Key_Up,    Qt::Key_Down,   Qt::Key_PageUp, Qt::Key_Left,
                        Qt::Key_Right, Qt::Key_Return, Qt::Key_F2};
    for (const int key : keys)
        stroke(key);
    stroke(Qt::Key_3, "3");
    EXPECT_EQ(settings().tempo, 100);
    EXPECT_EQ(settings().meter, 1);
    EXPECT_EQ(settings().tuplet, 1);
    EXPECT_EQ(mode(), Mode::Auto);
    EXPECT_EQ(panel().trainerStartCounter.value(), 60u);
    stroke(Qt::Key_Space, " ");
    EXPECT_EQ(mode(), Mode::Start);
}

// The first tap stops the beat and sets no tempo yet. The second comes 0.4 s later on the replaced
// clock, and 60 / 0.4 gives 150 BPM. Return and the keypad's Enter count as the same tap.
TEST_F(Keys, EnterTapsAndStopsTheBeat)
{
    int64_t clock = 9'000'000'000;
    TapClock nanoseconds;
    nanoseconds.now = [&] { return clock; };
    metronome().setTapClock(nanoseconds);
    metronome().setMode(Mode::Start);
    stroke(Qt::Key_Return, "\r");
    EXPECT_EQ(mode(), Mode::Stop);
    clock += 400'000'000;
    stroke(Qt::Key_Enter, "\r");
    EXPECT_EQ(settings().tempo, 150);
}

TEST_F(Keys, WhileTypingANumberKeysServeTheBoxOnly)
{
    sendMouse(widgets().tempoCounter, QEvent::MouseButtonPress, Qt::LeftButton, {3, 3});
    NumberBox* box = &window->entry().box();
    ASSERT_TRUE(box->isVisible());
    // Sent to the box itself, as focus would do. The strokes after it go to the window, which must
    // neither act on them nor pass them on, so the box still holds just "7".
    down(Qt::Key_7, "7", Qt::NoModifier, false, box);
    up(Qt::Key_7, "7", Qt::NoModifier, box);
    stroke(Qt::Key_Space, " ");
    stroke(Qt::Key_F3);
    stroke(Qt::Key_5, "5");
    EXPECT_EQ(settings().tuplet, 1);
    EXPECT_EQ(settings().meter, 1);
    EXPECT_EQ(mode(), Mode::Stop);
    EXPECT_EQ(box->text(), QStringLiteral("7"));

    // Enter commits in the box; its release then reaches the panel as a TAP release.
    metronome().setMode(Mode::Start);
    down(Qt::Key_Return, "\r", Qt::NoModifier, false, box);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(settings().tempo, 40);
    // Counted after the commit, which has clamped 7 to 40, so that only the stream opened by the
    // release is measured.
    const size_t before = opens();
    up(Qt::Key_Return, "\r");
    EXPECT_EQ(opens(), before + 1);
    EXPECT_EQ(mode(), Mode::Start);
}

// A key and the pointer on its button half leave the panel alike, after the press and
// after the release: the tempo, the mode, the beat, the repeat timer and the outputs opened.
TEST_F(Keys, EachKeyPressesItsButtonAsThePointerDoes)
{
    using Observed = std::tuple<int32_t, int, bool, bool, uint32_t, size_t>;
    const struct {
        int key;
        // A pointer to member, because each run rebuilds the panel: the button is looked up in the
        // new widgets at the moment of the press.
        PictureButton* PanelWidgets::*button;
        // The point picks the half: on the step buttons y 5 is up and y 30 is down, on the rocker
        // x 2 halves and x 41 doubles.
        QPoint at;
        int32_t tempoAfterPress;
    } cases[] = {
        {Qt::Key_Up, &PanelWidgets::tempoStep1Button, {20, 5}, 101},
        {Qt::Key_Down, &PanelWidgets::tempoStep1Button, {20, 30}, 99},
        {Qt::Key_PageUp, &PanelWidgets::tempoStep5Button, {20, 5}, 105},
        {Qt::Key_PageDown, &PanelWidgets::tempoStep5Button, {20, 30}, 95},
        {Qt::Key_Left, &PanelWidgets::halfDoubleRocker, {2, 5}, 50},
        {Qt::Key_Right, &PanelWidgets::halfDoubleRocker, {41, 5}, 200},
        {Qt::Key_Return, &PanelWidgets::tapButton, {5, 5}, 100},
    };
    for (const auto& c : cases) {
        // Each way starts from a fresh panel playing at 100 BPM, never tapped before.
        const auto run = [&](const std::function<void()>& press, const std::function<void()>& release) {
            rebuild();
            window->show();
            metronome().setMode(Mode::Start);
            const size_t opensBefore = opens();
            const auto observe = [&] {
                const Timer& repeat = input().tempoRepeatTimer();
                return Observed{settings().tempo, int(mode()),       metronome().beatPlaying(),
                                repeat.enabled(), repeat.interval(), opens() - opensBefore};
            };
            press();
            const Observed pressed = observe();
            release();
            return std::pair{pressed, observe()};
        };
        const auto byKey = run([&] { down(c.key); }, [&] { up(c.key); });
        const auto byPointer = run(
            [&] { sendMouse(widgets().*c.button, QEvent::MouseButtonPress, Qt::LeftButton, c.at); },
            [&] { sendMouse(widgets().*c.button, QEvent::MouseButtonRelease, Qt::LeftButton, c.at); });
        // Comparing the two ways alone would pass if both were wrong alike, so the tempo is also
        // checked against a fixed value. It stays 100 for the tap, as one tap gives no interval.
        EXPECT_EQ(std::get<0>(byKey.first), c.tempoAfterPress) << "key " << c.key;
        EXPECT_EQ(byKey.first, byPointer.first) << "key " << c.key;
        EXPECT_EQ(byKey.second, byPointer.second) << "key " << c.key;
    }
}

} // namespace
} // namespace tactavo
