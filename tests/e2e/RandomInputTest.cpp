#include "BeatPeriod.h"
#include "ClickTrack.h"
#include "LcdReading.h"
#include "ProgramOnDisplay.h"
#include "engine/Settings.h"
#include "layout/PanelLayout.h"

#include <QDir>
#include <QElapsedTimer>
#include <deque>
#include <iostream>
#include <random>

namespace tactavo {
namespace {

constexpr int monkeySeconds = 60;
constexpr QSize panelOuterSize = layout::panelSize + QSize(2, 2);

// A minute of random clicks, held buttons, drags, keys and typing into the LCD counters,
// anywhere on the panel but the off button. The companion windows it opens are closed or
// kept behind the panel so that later input reaches the panel. A failure names the seed:
// TACTAVO_MONKEY_SEED=<seed> replays the same input.
class RandomInput : public ProgramOnDisplay {
protected:
    void SetUp() override
    {
        ProgramOnDisplay::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        bool given = false;
        seed = qEnvironmentVariableIntValue("TACTAVO_MONKEY_SEED", &given);
        if (!given)
            seed = std::random_device{}() & 0x7fffffff;
        random.seed(seed);
        tending.seed(seed + 1);
        std::cout << "random input with TACTAVO_MONKEY_SEED=" << seed << std::endl;
        const QStringList size = run("xdotool", {"getdisplaygeometry"}).split(' ');
        screen = size.size() == 2 ? QSize(size[0].toInt(), size[1].trimmed().toInt()) : QSize(1280, 1024);
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random); }
    template <typename T> const T& oneOf(const std::vector<T>& items)
    {
        return items[size_t(pick(0, int(items.size()) - 1))];
    }

    void xdotool(const QStringList& arguments) { run("xdotool", arguments); }
    void note(const QString& action)
    {
        journal.push_back(QString("%1 s: %2").arg(clock.elapsed() / 1000.0, 0, 'f', 1).arg(action));
        if (journal.size() > 30)
            journal.pop_front();
    }
    std::string lastActions() const
    {
        QString text = "\nlast input:";
        for (const QString& line : journal)
            text += "\n  " + line;
        return text.toStdString();
    }

    QPoint pointIn(const QRect& r) { return QPoint(pick(r.left(), r.right()), pick(r.top(), r.bottom())); }
    // Anywhere on a control or on the bare panel, never on or next to the off button.
    QPoint target()
    {
        static const std::vector<QRect> controls = {
            layout::modeSwitch,         layout::tempoCounter,        layout::trainerStartCounter,
            layout::trainerPeakCounter, layout::trainerFinalCounter, layout::trainerMinutesCounter,
            layout::helpButton,         layout::tupletButton,        layout::meterButton,
            layout::soundButton,        layout::halfDoubleRocker,    layout::volumeRocker,
            layout::tempoStep1Button,   layout::tempoStep5Button,    layout::tempoStep10Button,
            layout::tapButton,          layout::visualButton};
        const QRect offZone = layout::offButton.adjusted(-2, -2, 2, 2);
        for (;;) {
            const QPoint at = pointIn(chance(0.7) ? oneOf(controls) : layout::panel);
            if (!offZone.contains(at))
                return at;
        }
    }
    QString mouseButton() { return chance(0.75) ? "1" : chance(0.7) ? "3" : "2"; }
    void moveTo(QPoint at)
    {
        const QPoint s = onScreen(at);
        xdotool({"mousemove", QString::number(s.x()), QString::number(s.y())});
    }
    void focusPanel()
    {
        xdotool({"windowfocus", panel});
        wait(20);
    }

    // A right click on the bare panel opens the panel's menu, whose Quit is the off
    // button's: the menu is put away at once, as the off button is kept clear of.
    void putAwayMenu(const QString& button)
    {
        if (button != "3")
            return;
        note("Escape, for the panel's menu");
        xdotool({"key", "Escape"});
    }

    void randomClick()
    {
        const QPoint at = target();
        const QString button = mouseButton();
        note(QString("click %1 at %2,%3").arg(button).arg(at.x()).arg(at.y()));
        moveTo(at);
        xdotool({"click", button});
        putAwayMenu(button);
    }
    // Pressed for a while, perhaps moved away (or back) before the release.
    void hold()
    {
        const QPoint at = target();
        const QString button = mouseButton();
        const int ms = pick(80, 1200);
        const QPoint release = chance(0.3) ? target() : at;
        note(QString("hold %1 at %2,%3 for %4 ms, release at %5,%6")
                 .arg(button)
                 .arg(at.x())
                 .arg(at.y())
                 .arg(ms)
                 .arg(release.x())
                 .arg(release.y()));
        moveTo(at);
        xdotool({"mousedown", button});
        wait(ms);
        moveTo(release);
        xdotool({"mouseup", button});
        putAwayMenu(button);
    }
    // The mode switch dragged through its quarters, or the panel dragged by its picture.
    void drag()
    {
        const bool onSwitch = chance(0.6);
        const QPoint from = onSwitch ? pointIn(layout::modeSwitch) : pointIn(layout::speakerGrille);
        const QPoint to = onSwitch
            ? QPoint(from.x(), pick(layout::modeSwitch.top() - 10, layout::modeSwitch.bottom() + 10))
            : from + QPoint(pick(-150, 150), pick(-150, 150));
        const QString button = mouseButton();
        note(QString("drag %1 from %2,%3 to %4,%5").arg(button).arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()));
        moveTo(from);
        xdotool({"mousedown", button});
        for (int step = 1; step <= 4; ++step) {
            // Relative moves: the panel moves under the pointer while it is dragged.
            const QPoint by = (to - from) / 4;
            xdotool({"mousemove_relative", "--", QString::number(by.x()), QString::number(by.y())});
            wait(pick(10, 120));
        }
        xdotool({"mouseup", button});
        putAwayMenu(button);
    }
    void key()
    {
        // Mostly the keys the panel acts on, some it ignores.
        static const std::vector<QString> panelKeys = {
            "Up", "Down", "Prior", "Next", "Left", "Right", "Return", "space", "F1", "F2", "F3",  "F4",
            "F5", "F6",   "F7",    "0",    "1",    "2",     "3",      "5",     "7",  "9",  "KP_4"};
        static const std::vector<QString> otherKeys = {"Escape", "BackSpace", "minus",  "Tab",
                                                       "a",      "shift+Up",  "alt+F4", "ctrl+Right"};
        const QString k = oneOf(chance(0.8) ? panelKeys : otherKeys);
        note("key " + k);
        focusPanel();
        xdotool({"key", k});
    }
    // Held long enough for the keyboard's repeat.
    void holdKey()
    {
        static const std::vector<QString> keys = {"Up", "Down", "Prior", "Next", "Left", "Right", "Return", "space"};
        const QString k = oneOf(keys);
        const int ms = pick(100, 1200);
        note(QString("hold key %1 for %2 ms").arg(k).arg(ms));
        focusPanel();
        xdotool({"keydown", k});
        wait(ms);
        xdotool({"keyup", k});
    }
    // A counter pressed, a few characters typed, then committed, cancelled or left open.
    void typeNumber()
    {
        static const std::vector<QRect> counters = {layout::tempoCounter,        layout::tempoCounter,
                                                    layout::trainerStartCounter, layout::trainerPeakCounter,
                                                    layout::trainerFinalCounter, layout::trainerMinutesCounter};
        static const std::vector<QString> characters = {"0", "1", "2", "3", "4",     "5",         "6", "7",
                                                        "8", "9", "0", "9", "minus", "BackSpace", "x"};
        static const std::vector<QString> endings = {"Return", "Return", "Return", "Escape", "click", "none"};
        const QPoint at = pointIn(oneOf(counters));
        QStringList typed;
        for (int n = pick(0, 4); n > 0; --n)
            typed << oneOf(characters);
        const QString ending = oneOf(endings);
        note(QString("type at %1,%2: %3, then %4").arg(at.x()).arg(at.y()).arg(typed.join(' '), ending));
        moveTo(at);
        const QString button = chance(0.8) ? "1" : "3";
        xdotool({"click", button});
        // A hidden counter's place is the bare panel.
        putAwayMenu(button);
        focusPanel();
        if (!typed.isEmpty())
            xdotool(QStringList{"key", "--delay", "30"} + typed);
        if (ending == "click") {
            moveTo(pointIn(layout::speakerGrille));
            xdotool({"click", "1"});
        } else if (ending != "none") {
            xdotool({"key", ending});
        }
    }

    // The About window is modal: it is clicked away (most of the time at once). The
    // manual and the big display stay open, behind the panel. The panel is kept on the
    // screen, so that every point of it can be clicked.
    void tendWindows(bool closeAbout)
    {
        findPanel();
        const QRect onScreenNow(origin, panelOuterSize);
        if (!QRect(QPoint(0, 0), screen).contains(onScreenNow)) {
            const int x = std::clamp(origin.x(), 0, screen.width() - panelOuterSize.width());
            const int y = std::clamp(origin.y(), 0, screen.height() - panelOuterSize.height());
            note(QString("panel moved back onto the screen at %1,%2").arg(x).arg(y));
            xdotool({"windowmove", "--sync", panel, QString::number(x), QString::number(y)});
            findPanel();
        }
        bool others = false;
        for (const QString& id : run("xdotool", {"search", "--onlyvisible", "--class", "tactavo"}).split('\n')) {
            if (id.isEmpty() || id == panel)
                continue;
            others = true;
            QSize size;
            QPoint at;
            for (const QString& line : run("xdotool", {"getwindowgeometry", "--shell", id}).split('\n')) {
                if (line.startsWith("WIDTH="))
                    size.setWidth(line.mid(6).toInt());
                if (line.startsWith("HEIGHT="))
                    size.setHeight(line.mid(7).toInt());
                if (line.startsWith("X="))
                    at.setX(line.mid(2).toInt());
                if (line.startsWith("Y="))
                    at.setY(line.mid(2).toInt());
            }
            if (size == panelOuterSize && (closeAbout || std::bernoulli_distribution(0.7)(tending))) {
                note("About closed by a click");
                const QPoint middle = at + QPoint(size.width() / 2, size.height() / 2);
                xdotool({"windowraise", id});
                xdotool({"mousemove", QString::number(middle.x()), QString::number(middle.y()), "click", "1"});
                wait(100);
            }
        }
        if (others)
            xdotool({"windowraise", panel});
    }

    void monkey()
    {
        struct Action {
            double weight;
            void (RandomInput::*perform)();
            bool pointer; // may move the panel or open a window
        };
        static const Action actions[] = {
            {30, &RandomInput::randomClick, true}, {12, &RandomInput::hold, true},
            {6, &RandomInput::drag, true},         {25, &RandomInput::key, false},
            {12, &RandomInput::holdKey, false},    {15, &RandomInput::typeNumber, true},
        };
        std::discrete_distribution<size_t> choose;
        {
            std::vector<double> weights;
            for (const Action& a : actions)
                weights.push_back(a.weight);
            choose = std::discrete_distribution<size_t>(weights.begin(), weights.end());
        }
        QElapsedTimer spent;
        spent.start();
        int sinceGlance = 0;
        while (spent.elapsed() < monkeySeconds * 1000) {
            const Action& action = actions[choose(random)];
            (this->*action.perform)();
            wait(pick(0, 100));
            app.waitForFinished(0);
            if (app.state() == QProcess::NotRunning)
                return;
            if (action.pointer)
                tendWindows(false);
            // A glance at the LCD after every entry and now and then: the tempo it shows,
            // whenever it is not covered, stays within 40..320.
            if (action.perform == &RandomInput::typeNumber || ++sinceGlance == 5) {
                sinceGlance = 0;
                lastShot = screenshotOf(panel);
                const int shown = tempoOnLcd(lastShot);
                if (shown >= 0 && (shown < 40 || shown > 320)) {
                    strayTempo = shown;
                    return;
                }
            }
        }
    }

    // Reads the tempo until it is the expected one (or -1: any readable tempo).
    int lcdTempo(int expected = -1)
    {
        int tempo = -1;
        QElapsedTimer waited;
        waited.start();
        do {
            lastShot = screenshotOf(panel);
            tempo = tempoOnLcd(lastShot);
            if (tempo >= 0 && (expected < 0 || tempo == expected))
                break;
            wait(100);
        } while (waited.elapsed() < 3000);
        return tempo;
    }
    // Keeps the last screenshot of the panel for a failure message.
    std::string shotKept()
    {
        const QString file = QDir::temp().filePath(QString("tactavo-random-input-%1.png").arg(seed));
        return lastShot.save(file) ? " (the panel as it was: " + file.toStdString() + ")" : std::string();
    }

    uint32_t seed = 0;
    std::mt19937 random;
    // Whether an About window is there depends on the program, so what is done about it
    // draws from its own numbers: the input stays the same for the same seed.
    std::mt19937 tending;
    QSize screen;
    std::deque<QString> journal;
    QImage lastShot;
    int strayTempo = -1; // a tempo out of range seen on the LCD
};

TEST_F(RandomInput, AMinuteOfItLeavesThePanelAnsweringAndTheBeatAtTheTempoShown)
{
    SCOPED_TRACE("replay with TACTAVO_MONKEY_SEED=" + std::to_string(seed));
    monkey();
    ASSERT_EQ(app.state(), QProcess::Running)
        << "the program ended: "
        << (app.exitStatus() == QProcess::CrashExit ? "crashed" : "exit code " + std::to_string(app.exitCode()))
        << lastActions();
    ASSERT_EQ(strayTempo, -1) << "the LCD showed a tempo out of range" << shotKept() << lastActions();

    // A known state: no About, no open entry, Stop, one beat a measure, no tuplet, and
    // the volume above silence.
    tendWindows(true);
    focusPanel();
    xdotool({"key", "Escape"});
    switchTo(0);
    focusPanel();
    xdotool({"key", "--delay", "100", "F1", "1"});
    moveTo(QPoint(layout::volumeRocker.right() - 3, layout::volumeRocker.center().y()));
    xdotool({"mousedown", "1"});
    wait(400);
    xdotool({"mouseup", "1"});

    // It answers: a key steps the tempo the LCD shows.
    const int before = lcdTempo();
    ASSERT_GE(before, 40) << "the LCD shows no tempo" << shotKept() << lastActions();
    ASSERT_LE(before, 320) << "the LCD shows a tempo out of range" << shotKept() << lastActions();
    const int step = before < 320 ? 1 : -1;
    focusPanel();
    xdotool({"key", step > 0 ? "Up" : "Down"});
    const int tempo = lcdTempo(before + step);
    ASSERT_EQ(tempo, before + step) << "a key no longer steps the tempo" << shotKept() << lastActions();

    Recorder lastPlay;
    ASSERT_TRUE(lastPlay.start()) << lastPlay.error().toStdString();
    switchTo(1);
    wait(1000);
    EXPECT_EQ(lcdTempo(tempo), tempo) << "the tempo moved on Start" << shotKept();
    wait(4000);
    findPanel();
    click(layout::offButton.center());
    ASSERT_TRUE(app.waitForFinished(10000)) << "off did not end the program" << lastActions();
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);

    // Every block alike, so every beat repeats the one before exactly.
    const std::vector<int16_t> samples = lastPlay.stop();
    const size_t period = size_t(beatBytesForTempo(tempo) / 2);
    const BeatPeriodCheck check = checkBeatPeriod(samples, period);
    std::string heard;
    const std::vector<Click> clicks = findClicks(samples);
    for (size_t i = 1; i < clicks.size() && i < 12; ++i)
        heard.append(" ").append(std::to_string(clicks[i].onset - clicks[i - 1].onset));
    // A fresh stream can be held back a second or two on a busy machine.
    EXPECT_GE(check.beats, size_t(std::max(2, tempo * 2 / 60))) << "at " << tempo << " BPM; click intervals:" << heard;
    EXPECT_TRUE(check.offTime.empty()) << check.offTime.size() << " of " << check.beats << " beats not " << period
                                       << " samples after the one before; click intervals:" << heard;
}

} // namespace
} // namespace tactavo
