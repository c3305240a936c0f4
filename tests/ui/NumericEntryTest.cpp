/*
 * Covers the number box that opens over a counter when it is clicked: what it accepts, how a value
 * is committed or dropped, and who holds the keyboard meanwhile. Text is filtered as it enters the
 * box, and the counter clamps the number to its own range on commit, so the tests check box text
 * and resulting value separately. Most tests send keys straight to the box; those about focus send
 * them to the focused widget or through the window system helpers instead. These need an active
 * window before the box opens.
 */
#include "ui/NumericEntry.h"
#include "PanelFixture.h"
#include "WindowSystemInput.h"
#include "layout/PanelLayout.h"
#include "ui/CounterView.h"
#include "ui/DigitFilter.h"
#include "ui/LevelBarView.h"
#include "ui/NumberBox.h"
#include "ui/PictureButton.h"
#include "ui/PictureView.h"
#include "ui/StripView.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <functional>

namespace tactavo {
namespace {

class Entry : public PanelFixture {
protected:
    // A child widget counts as visible only while its window is shown, and the tests rely on
    // isVisible() to tell whether the box is open.
    Entry() { window->show(); }

    static void press(QWidget* target, Qt::MouseButton button = Qt::LeftButton) { clickMouse(target, button, {4, 4}); }
    // Goes to the box directly, wherever the focus is, so tests using it say nothing about focus.
    void key(int code, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, code, mods, text);
        QCoreApplication::sendEvent(box(), &event);
    }
    // Takes digits and the minus sign only: for another character digitValue() is -1, and the key
    // code would be the one before Qt::Key_0.
    void type(const QString& text)
    {
        for (const QChar c : text)
            key(c == '-' ? Qt::Key_Minus : Qt::Key_0 + c.digitValue(), QString(c));
    }
    NumberBox* box() { return &window->entry().box(); }
};

// Each counter has its own range, and an empty box commits the lowest value: "" gives 1 minute or
// a tempo of 40. Values past the top end at the maximum, so 75 minutes become 60 and a final tempo
// of 999 becomes 320.
TEST_F(Entry, TypedValuesAreClampedByTheirCounters)
{
    metronome().setMode(Mode::Auto); // the trainer counters are shown in Auto mode
    const struct {
        CounterView* view;
        const Counter* counter;
        const char* typed;
        uint32_t shown;
    } cases[] = {
        {widgets().trainerMinutesCounter, &panel().trainerMinutesCounter, "75", 60},
        {widgets().trainerMinutesCounter, &panel().trainerMinutesCounter, "", 1},
        {widgets().trainerStartCounter, &panel().trainerStartCounter, "7", 40},
        {widgets().trainerFinalCounter, &panel().trainerFinalCounter, "999", 320},
        {widgets().trainerPeakCounter, &panel().trainerPeakCounter, "-50", 40},
    };
    for (const auto& c : cases) {
        press(c.view);
        ASSERT_TRUE(box()->isVisible());
        EXPECT_EQ(box()->pos(), c.view->pos());
        // Needed for the empty case: the box opens with the old value in it, and with nothing
        // typed Enter would commit that value again.
        box()->clear();
        type(c.typed);
        key(Qt::Key_Return);
        EXPECT_FALSE(box()->isVisible());
        EXPECT_EQ(c.counter->value(), c.shown) << c.typed;
    }
    metronome().setMode(Mode::Stop);
    const struct {
        const char* typed;
        int32_t tempo;
    } tempos[] = {{"0", 40}, {"", 40}, {"75", 75}, {"400", 320}};
    for (const auto& t : tempos) {
        // The right button opens the box as the left does, and the keypad's Enter commits like
        // Return.
        press(widgets().tempoCounter, Qt::RightButton);
        box()->clear();
        type(t.typed);
        key(Qt::Key_Enter);
        EXPECT_EQ(settings().tempo, t.tempo) << t.typed;
    }
}

TEST_F(Entry, TheBoxTakesThreeCharactersAndTogglesTheSign)
{
    press(widgets().tempoCounter);
    EXPECT_EQ(box()->selectedText(), QStringLiteral("100")); // typing replaces the old value
    type("1234");
    EXPECT_EQ(box()->text(), QStringLiteral("123"));
    // Takes "123" to "12". The letter is then refused, and the sign goes to the front although the
    // cursor stands at the end; a second minus removes it again.
    key(Qt::Key_Backspace);
    key(Qt::Key_A, QStringLiteral("a"));
    type("-");
    EXPECT_EQ(box()->text(), QStringLiteral("-12"));
    type("-");
    EXPECT_EQ(box()->text(), QStringLiteral("12"));
    type("5-");
    EXPECT_EQ(box()->text(), QStringLiteral("125")); // no room for the sign
}

// Pasting with Ctrl+V, the middle button's insertion, a drop and an input method's
// commit all obey the typing rules: each refused character is dropped, the others are
// kept in order as far as there is room.
TEST_F(Entry, WhatArrivesByAnyRouteKeepsOnlyItsDigits)
{
    // Each route puts the whole text into the box in one go, so the filter has to pick out
    // characters instead of judging single keys.
    const std::function<void(NumberBox*, const QString&)> routes[] = {
        [this](NumberBox*, const QString& text) {
            QGuiApplication::clipboard()->setText(text);
            // Ctrl+V carries a control character as its text, which must not end up in the box as
            // typed input.
            key(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        },
        [](NumberBox* box, const QString& text) { box->insert(text); },
        [](NumberBox* box, const QString& text) {
            box->clear(); // a drop goes where it is dropped, not over the selection
            QMimeData dragged;
            dragged.setText(text);
            // The drag has to enter first, because Qt delivers a drop to the widget that accepted
            // the enter event.
            QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &enter);
            QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &drop);
        },
        [](NumberBox* box, const QString& text) {
            QInputMethodEvent composed;
            composed.setCommitString(text);
            QCoreApplication::sendEvent(box, &composed);
        },
    };
    // Refused characters take up no room: "a1234" loses the letter first and then still keeps
    // three digits. "-8" is a valid text in the box, and only the counter raises it to 40.
    const struct {
        const char* arriving;
        const char* kept;
        int32_t tempo;
    } cases[] = {
        {"abc", "", 40},      {"8e1", "81", 81},     {" 77", "77", 77},  {"12ab3", "123", 123},
        {"2x75", "275", 275}, {"a1234", "123", 123}, {" -8 ", "-8", 40},
    };
    for (size_t route = 0; route < std::size(routes); ++route) {
        for (const auto& c : cases) {
            press(widgets().tempoCounter); // the whole old value is selected
            routes[route](box(), QString::fromLatin1(c.arriving));
            EXPECT_EQ(box()->text().toStdString(), c.kept) << "route " << route << ": " << c.arriving;
            key(Qt::Key_Return);
            EXPECT_FALSE(box()->isVisible()) << "route " << route << ": " << c.arriving;
            EXPECT_EQ(settings().tempo, c.tempo) << "route " << route << ": " << c.arriving;
        }
    }
}

// What arrived ends at the cursor; what follows it was in the box already and stays.
TEST(DigitFilter, KeepsTheBoxsTextAndWhatArrivedAsFarAsThereIsRoom)
{
    const DigitFilter filter(3, nullptr);
    // The text behind the cursor keeps its place and what arrived gets the rest. In "1452" with
    // the cursor at 3, the "2" behind it uses one of three places, which leaves two for "145": the
    // result is "142", with the cursor at 2.
    const struct {
        const char* input;
        int cursor;
        const char* kept;
        int keptCursor;
    } cases[] = {
        {"12ab3", 5, "123", 3}, {" -8 ", 4, "-8", 2}, {"1452", 3, "142", 2}, // "45" into "12": one more digit fits
        {"9123", 1, "123", 0}, // a full box refuses what arrives, wherever
        {"5-12", 1, "-12", 0}, // nothing goes before the sign
        {"1-2", 2, "12", 1},   // a sign only in front
        {"-13", 3, "-13", 3},
    };
    for (const auto& c : cases) {
        // Working copies, since validate() rewrites both the text and the cursor.
        QString text = QString::fromLatin1(c.input);
        int cursor = c.cursor;
        // The answer is Acceptable even when characters were dropped, because the text has been
        // repaired in place. With Invalid a QLineEdit would refuse the whole edit, good digits
        // included.
        EXPECT_EQ(filter.validate(text, cursor), QValidator::Acceptable);
        EXPECT_EQ(text.toStdString(), c.kept) << c.input;
        EXPECT_EQ(cursor, c.keptCursor) << c.input;
    }
}

// Keys go where the window system sends them: to the focus of the active window.
// Showing the big display and Tab or Shift+Tab in the box leave them with the box.
TEST_F(Entry, AnOpenBoxKeepsTheKeyboard)
{
    QWidget display;
    display.resize(862, 606);
    window->setCompanions({nullptr, &display, nullptr});
    // Looks up the focus anew for each key, so keys go astray if something has taken it from the
    // box. The assertion inside leaves only this lambda, not the test.
    const auto typeWhereFocused = [](int code, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QKeyEvent event(QEvent::KeyPress, code, mods, text);
        QCoreApplication::sendEvent(focus, &event);
    };
    const struct {
        const char* name;
        std::function<void()> interrupt;
    } cases[] = {
        {"visual", [this] { clickMouse(widgets().visualButton); }},
        {"tab", [&] { typeWhereFocused(Qt::Key_Tab, QStringLiteral("\t")); }},
        {"shift+tab", [&] { typeWhereFocused(Qt::Key_Backtab, QStringLiteral("\t"), Qt::ShiftModifier); }},
    };
    for (const auto& c : cases) {
        // The click on the visual button must show the display again in its case, so it starts
        // hidden.
        display.hide();
        metronome().setTempo(100);
        // Without an active window there is no focus widget. The events are processed so that the
        // activation has taken effect before the box opens.
        window->activateWindow();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), window.get());
        press(widgets().tempoCounter);
        typeWhereFocused(Qt::Key_1, QStringLiteral("1"));
        // Comes between the "1" and the "50". Only a box that kept both focus and text gives 150:
        // lost keys would leave out digits, and newly selected text would be replaced, giving 50.
        c.interrupt();
        QCoreApplication::processEvents();
        typeWhereFocused(Qt::Key_5, QStringLiteral("5"));
        typeWhereFocused(Qt::Key_0, QStringLiteral("0"));
        typeWhereFocused(Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_FALSE(box()->isVisible()) << c.name;
        EXPECT_EQ(settings().tempo, 150) << c.name;
    }
}

// The clicks come through the application as the window system delivers them, with the
// keyboard focus a click gives on the way: none of the panel's controls and pictures,
// nor the panel itself, may take the keys from an open box, whatever the button. (A left
// click on the bare panel commits instead.)
TEST_F(Entry, ClicksOnThePanelLeaveTheKeysWithTheBox)
{
    const QPoint bare(240, 135);
    // Makes sure no control lies over the chosen point, or the clicks below would not test the
    // bare panel.
    ASSERT_EQ(window->childAt(widgets().panelPicture->mapTo(window.get(), bare)), widgets().panelPicture);
    const QPoint upper(21, 10);
    // A height inside the Start quarter, so this click really changes the mode while the box is
    // open.
    const QPoint startQuarter(13, layout::switchKnobCentreY[1]);
    const struct {
        const char* name;
        QWidget* target;
        Qt::MouseButton button;
        QPoint at;
    } clicks[] = {
        {"right on the bare panel", widgets().panelPicture, Qt::RightButton, bare},
        {"middle on the bare panel", widgets().panelPicture, Qt::MiddleButton, bare},
        {"left on vol+", widgets().volumeRocker, Qt::LeftButton, {32, 8}},
        {"left on Meter", widgets().meterButton, Qt::LeftButton, {10, 10}},
        {"right on Meter", widgets().meterButton, Qt::RightButton, {10, 10}},
        {"middle on Tuplet", widgets().tupletButton, Qt::MiddleButton, {10, 10}},
        {"left on the mode switch", widgets().modeSwitch, Qt::LeftButton, startQuarter},
        {"right on 10", widgets().tempoStep10Button, Qt::RightButton, upper},
        {"left on 10", widgets().tempoStep10Button, Qt::LeftButton, upper},
        {"left on half", widgets().halfDoubleRocker, Qt::LeftButton, {10, 8}},
        {"left on Help", widgets().helpButton, Qt::LeftButton, {10, 10}},
        {"left on the meter picture", widgets().meterPicture, Qt::LeftButton, {8, 6}},
        {"right on the volume bar", widgets().volumeBar, Qt::RightButton, {4, 4}},
    };
    for (const auto& c : clicks) {
        // Earlier clicks may have changed mode and tempo, so each round sets both again.
        metronome().setMode(Mode::Stop);
        metronome().setTempo(100);
        window->activateWindow();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), window.get());
        windowSystem::click(widgets().tempoCounter, Qt::LeftButton, {10, 10});
        ASSERT_TRUE(box()->hasFocus()) << c.name;
        // Handed to the window, not to the box, so that the application finds the focused widget
        // itself.
        windowSystem::pressKey(window.get(), Qt::Key_7, QStringLiteral("7"));
        windowSystem::pressKey(window.get(), Qt::Key_7, QStringLiteral("7"));
        windowSystem::click(c.target, c.button, c.at);
        EXPECT_TRUE(box()->isVisible()) << c.name;
        EXPECT_EQ(QApplication::focusWidget(), box()) << c.name;
        EXPECT_FALSE(window->hasFocus()) << c.name; // the panel's border stays dark
        windowSystem::pressKey(window.get(), Qt::Key_5, QStringLiteral("5"));
        windowSystem::pressKey(window.get(), Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_FALSE(box()->isVisible()) << c.name;
        // The digits 7, 7 and 5 make 775, clamped to 320. Had the click committed the box or drawn
        // the last key away, 77 would have been the number entered.
        EXPECT_EQ(panel().tempoCounter.value(), 320u) << c.name;
        EXPECT_TRUE(window->hasFocus()) << c.name;
    }

    // The exception: a left click on the bare panel commits the 77 typed so far and gives the
    // focus back to the window.
    windowSystem::click(widgets().tempoCounter, Qt::LeftButton, {10, 10});
    windowSystem::pressKey(window.get(), Qt::Key_7, QStringLiteral("7"));
    windowSystem::pressKey(window.get(), Qt::Key_7, QStringLiteral("7"));
    windowSystem::click(widgets().panelPicture, Qt::LeftButton, bare);
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(panel().tempoCounter.value(), 77u);
    EXPECT_TRUE(window->hasFocus());
}

TEST_F(Entry, EscapeLeavesTheCounterAndTheBeatAlone)
{
    metronome().setMode(Mode::Start);
    // An unchanged count at the end shows that opening the box, typing and leaving it never
    // restarted the beat.
    const size_t opens = device.streams().size();
    press(widgets().tempoCounter);
    type("250");
    key(Qt::Key_Escape);
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(settings().tempo, 100);
    EXPECT_EQ(device.streams().size(), opens);
    EXPECT_TRUE(metronome().beatPlaying());
}

TEST_F(Entry, ACommitInStartRestartsTheMeasureAtTheNewTempo)
{
    metronome().setMeter(3);
    metronome().setMode(Mode::Start);
    // Playback moves on before the box opens, so that frame 0 after the commit belongs to a
    // measure that began anew.
    device.advance(30000);
    QCoreApplication::processEvents();
    press(widgets().tempoCounter);
    type("150");
    press(widgets().panelPicture); // a click on the panel commits too
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(settings().tempo, 150);
    EXPECT_TRUE(metronome().beatPlaying());
    EXPECT_EQ(panel().beatNumber.frame(), 0);
    EXPECT_EQ(device.streams().back()->queue.size(), 8u);
    // The first queued buffer must already have the length for 150 BPM, where a beat lasts 0.4 s
    // and not the 0.6 s of the old tempo.
    EXPECT_EQ(device.streams().back()->queue.front().header->size, uint32_t(beatBytesForTempo(150)));
}

// The sign, like any typed character, replaces the text the box opened with; a lone
// sign is no number: Enter sets nothing, and the box stays open with it.
TEST_F(Entry, ALoneMinusFailsAndKeepsTheBoxOpen)
{
    metronome().setMode(Mode::Auto);
    // A value that is neither the starting 60 nor the minimum 40, so a reset or a clamped entry
    // would be noticed.
    metronome().setTrainerValue(TrainerValue::StartTempo, 275);
    const size_t opens = device.streams().size();
    press(widgets().trainerStartCounter);
    type("-");
    EXPECT_EQ(box()->text(), QStringLiteral("-"));
    EXPECT_NO_THROW(key(Qt::Key_Return));
    EXPECT_TRUE(box()->isVisible());
    EXPECT_EQ(box()->text(), QStringLiteral("-"));
    EXPECT_EQ(panel().trainerStartCounter.value(), 275u);
    EXPECT_EQ(device.streams().size(), opens); // nothing restarted
    // The box must still be usable after the failure: the sign is deleted and a valid number
    // commits as usual.
    key(Qt::Key_Backspace);
    type("90");
    key(Qt::Key_Return);
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(panel().trainerStartCounter.value(), 90u);
}

TEST_F(Entry, InAutoTheTempoCounterOpensNothingAndAnotherCounterMovesTheBox)
{
    metronome().setMode(Mode::Auto);
    press(widgets().tempoCounter);
    EXPECT_FALSE(box()->isVisible());
    press(widgets().trainerStartCounter);
    type("9");
    // Clicking another counter drops the unfinished "9" and loads the box with that counter's
    // value, 5. A commit would have clamped 9 to 40, but the start tempo is still 60 at the end.
    press(widgets().trainerMinutesCounter);
    EXPECT_EQ(box()->pos(), widgets().trainerMinutesCounter->pos());
    EXPECT_EQ(box()->text(), QStringLiteral("5"));
    key(Qt::Key_Return);
    EXPECT_EQ(panel().trainerStartCounter.value(), 60u);
}

} // namespace
} // namespace tactavo
