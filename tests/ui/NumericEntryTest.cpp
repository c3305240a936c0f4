#include "PanelFixture.h"
#include "ui/CounterView.h"
#include "ui/NumberBox.h"
#include "ui/NumericEntry.h"
#include "ui/PictureView.h"

#include <QKeyEvent>

namespace tactavo {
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
    NumberBox* box() { return &window->entry().box(); }
};

TEST_F(Entry, TypedValuesAreClampedByTheirCounters)
{
    metronome().setMode(Mode::Auto);   // the trainer counters are shown in Auto mode
    const struct { CounterView* view; const Counter* counter; const char* typed; uint32_t shown; } cases[] = {
        {window->trainerMinutesCounter, &panel().trainerMinutesCounter, "75", 60},
        {window->trainerMinutesCounter, &panel().trainerMinutesCounter, "", 1},
        {window->trainerStartCounter, &panel().trainerStartCounter, "7", 40},
        {window->trainerFinalCounter, &panel().trainerFinalCounter, "999", 320},
        {window->trainerPeakCounter, &panel().trainerPeakCounter, "-50", 40},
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
    metronome().setMode(Mode::Stop);
    const struct { const char* typed; int32_t tempo; } tempos[] = {{"0", 40}, {"", 40}, {"75", 75}, {"400", 320}};
    for (const auto& t : tempos) {
        press(window->tempoCounter, Qt::RightButton);
        box()->clear();
        type(t.typed);
        key(Qt::Key_Enter);
        EXPECT_EQ(settings().tempo, t.tempo) << t.typed;
    }
}

TEST_F(Entry, TheBoxTakesThreeCharactersAndTogglesTheSign)
{
    press(window->tempoCounter);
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
    metronome().setMode(Mode::Start);
    const size_t opens = device.Streams().size();
    press(window->tempoCounter);
    type("250");
    key(Qt::Key_Escape);
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(settings().tempo, 100);
    EXPECT_EQ(device.Streams().size(), opens);
    EXPECT_TRUE(metronome().beatPlaying());
}

TEST_F(Entry, ACommitInStartRestartsTheMeasureAtTheNewTempo)
{
    metronome().setMeter(3);
    metronome().setMode(Mode::Start);
    device.Advance(30000);
    QCoreApplication::processEvents();
    press(window->tempoCounter);
    type("150");
    press(window->panelPicture);   // a click on the panel commits too
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(settings().tempo, 150);
    EXPECT_TRUE(metronome().beatPlaying());
    EXPECT_EQ(panel().beatNumber.frame(), 0);
    EXPECT_EQ(device.Streams().back()->queue.size(), 8u);
    EXPECT_EQ(device.Streams().back()->queue.front().header->size, uint32_t(beatBytesForTempo(150)));
}

TEST_F(Entry, ALoneMinusFailsAndKeepsTheBoxOpen)
{
    press(window->tempoCounter);
    type("-");
    EXPECT_EQ(box()->text(), QStringLiteral("100"));   // no room for the sign
    box()->clear();
    type("-");
    EXPECT_THROW(window->entry().onBoxKey(Qt::Key_Return), std::invalid_argument);
    EXPECT_TRUE(box()->isVisible());
    EXPECT_EQ(box()->text(), QStringLiteral("-"));
    EXPECT_EQ(settings().tempo, 100);
}

TEST_F(Entry, InAutoTheTempoCounterOpensNothingAndAnotherCounterMovesTheBox)
{
    metronome().setMode(Mode::Auto);
    press(window->tempoCounter);
    EXPECT_FALSE(box()->isVisible());
    press(window->trainerStartCounter);
    type("9");
    press(window->trainerMinutesCounter);
    EXPECT_EQ(box()->pos(), window->trainerMinutesCounter->pos());
    EXPECT_EQ(box()->text(), QStringLiteral("5"));
    key(Qt::Key_Return);
    EXPECT_EQ(panel().trainerStartCounter.value(), 60u);
}

} // namespace
} // namespace tactavo
