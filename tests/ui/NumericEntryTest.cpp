#include "CounterView.h"
#include "NumEdit.h"
#include "NumericEntry.h"
#include "PanelFixture.h"
#include "PictureView.h"

#include <QKeyEvent>

namespace {

class Entry : public PanelFixture {
protected:
    Entry() { window->show(); }

    static void press(QWidget* target, Qt::MouseButton button = Qt::LeftButton) { clickMouse(target, button, {4, 4}); }
    void key(int code, const QString& text = {})
    {
        QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier, text);
        QCoreApplication::sendEvent(box(), &event);
    }
    void type(const QString& text)
    {
        for (const QChar c : text)
            key(c == '-' ? Qt::Key_Minus : Qt::Key_0 + c.digitValue(), QString(c));
    }
    NumEdit* box() { return window->entry().VrNumEdit1; }
};

TEST_F(Entry, TypedValuesAreClampedByTheirCounters)
{
    panel().VrSwitch1.setOffset(2);   // the trainer counters are shown in Auto mode
    const struct { CounterView* view; Counter* counter; const char* typed; uint32_t shown; } cases[] = {
        {window->VrCounter5, &panel().VrCounter5, "75", 60},
        {window->VrCounter5, &panel().VrCounter5, "", 1},
        {window->VrCounter2, &panel().VrCounter2, "7", 40},
        {window->VrCounter4, &panel().VrCounter4, "999", 320},
        {window->VrCounter3, &panel().VrCounter3, "-50", 40},
    };
    for (const auto& c : cases) {
        press(c.view);
        ASSERT_TRUE(box()->isVisible());
        EXPECT_EQ(box()->pos(), c.view->pos());
        box()->clear();
        type(c.typed);
        key(Qt::Key_Return);
        EXPECT_FALSE(box()->isVisible());
        EXPECT_EQ(c.counter->value(), c.shown) << c.typed;
    }
    panel().VrSwitch1.setOffset(0);
    const struct { const char* typed; int32_t tempo; } tempos[] = {{"0", 40}, {"", 40}, {"75", 75}, {"400", 320}};
    for (const auto& t : tempos) {
        press(window->VrCounter1, Qt::RightButton);
        box()->clear();
        type(t.typed);
        key(Qt::Key_Enter);
        EXPECT_EQ(state().Tempo, t.tempo) << t.typed;
    }
}

TEST_F(Entry, TheBoxTakesThreeCharactersAndTogglesTheSign)
{
    press(window->VrCounter1);
    EXPECT_EQ(box()->selectedText(), QStringLiteral("100"));   // typing replaces the old value
    type("1234");
    EXPECT_EQ(box()->text(), QStringLiteral("123"));
    key(Qt::Key_Backspace);
    key(Qt::Key_A, QStringLiteral("a"));
    type("-");
    EXPECT_EQ(box()->text(), QStringLiteral("-12"));
    type("-");
    EXPECT_EQ(box()->text(), QStringLiteral("12"));
}

TEST_F(Entry, EscapeLeavesTheCounterAndTheBeatAlone)
{
    panel().VrSwitch1.setOffset(1);
    const size_t opens = device.Streams().size();
    press(window->VrCounter1);
    type("250");
    key(Qt::Key_Escape);
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(state().Tempo, 100);
    EXPECT_EQ(device.Streams().size(), opens);
    EXPECT_TRUE(metronome().kaAudioOut1.Active());
}

TEST_F(Entry, ACommitInStartRestartsTheMeasureAtTheNewTempo)
{
    state().Meter = 3;
    panel().VrSwitch1.setOffset(1);
    device.Advance(30000);
    QCoreApplication::processEvents();
    press(window->VrCounter1);
    type("150");
    press(window->Image1);   // a click on the panel commits too
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(state().Tempo, 150);
    EXPECT_TRUE(metronome().kaAudioOut1.Active());
    EXPECT_EQ(panel().VrBitmapImage5.frame(), 0);
    EXPECT_EQ(device.Streams().back()->queue.size(), 8u);
    EXPECT_EQ(device.Streams().back()->queue.front().header->dwBufferLength, uint32_t(beatBytesForTempo(150)));
}

TEST_F(Entry, ALoneMinusFailsAndKeepsTheBoxOpen)
{
    press(window->VrCounter1);
    type("-");
    EXPECT_EQ(box()->text(), QStringLiteral("100"));   // no room for the sign
    box()->clear();
    type("-");
    EXPECT_THROW(window->entry().VrNumEdit1KeyDown(Qt::Key_Return), std::invalid_argument);
    EXPECT_TRUE(box()->isVisible());
    EXPECT_EQ(box()->text(), QStringLiteral("-"));
    EXPECT_EQ(state().Tempo, 100);
}

TEST_F(Entry, InAutoTheTempoCounterOpensNothingAndAnotherCounterMovesTheBox)
{
    panel().VrSwitch1.setOffset(2);
    press(window->VrCounter1);
    EXPECT_FALSE(box()->isVisible());
    press(window->VrCounter2);
    type("9");
    press(window->VrCounter5);
    EXPECT_EQ(box()->pos(), window->VrCounter5->pos());
    EXPECT_EQ(box()->text(), QStringLiteral("5"));
    key(Qt::Key_Return);
    EXPECT_EQ(panel().VrCounter2.value(), 60u);
}

} // namespace
