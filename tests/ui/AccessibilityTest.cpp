/*
 * Checks what a screen reader can read from the controls, what it is told and what it can do to
 * them, all through Qt's accessibility interfaces. The Accessible fixture turns accessibility on
 * and installs a handler that appends each posted event to a vector; tests change something by
 * mouse, by a call to the metronome or by an accessible action, and compare the events or the
 * resulting settings. The handler is a plain function, so it finds the vector through a file-wide
 * pointer that lives as long as the fixture. Expected values build on the panel's starting state
 * and on earlier steps of the same test, so the order of steps matters. AccessiblePractice adds a
 * Practice window over the same metronome.
 */
#include "PanelFixture.h"
#include "ui/ChoiceField.h"
#include "ui/CounterView.h"
#include "ui/KeyboardControl.h"
#include "ui/LevelBarView.h"
#include "ui/NumberBox.h"
#include "ui/NumberField.h"
#include "ui/NumericEntry.h"
#include "ui/PictureButton.h"
#include "ui/PictureView.h"
#include "ui/PracticePanel.h"
#include "ui/SessionClockView.h"
#include "ui/StripView.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <span>
#include <tuple>
#include <vector>

namespace tactavo {
namespace {

// An event's content, copied while the handler runs because the event itself need not outlive the
// call. The object is not owned, and the value stays an invalid QVariant except for ValueChanged.
struct Posted {
    QObject* object;
    QAccessible::Event type;
    QVariant value;
};

// Null while no fixture is alive; recordEvent() then drops what it is given.
std::vector<Posted>* postedEvents = nullptr;

// As a screen reader switches it on: Qt reports nothing while it is off.
void setAssistiveTechnologyOn(bool on)
{
    // QAccessible::isActive() asks the platform integration, so the switch has to be made there,
    // which is what the private Qt headers are included for.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(on);
}

void recordEvent(QAccessibleEvent* event)
{
    if (!postedEvents)
        return;
    QVariant value;
    // The type decides whether the cast is valid: only value changes are of the event class that
    // has value().
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    postedEvents->push_back({event->object(), event->type(), value});
}

// The panel with assistive technology listening: every event posted is recorded.
class Accessible : public PanelFixture {
protected:
    Accessible()
    {
        // The vector is set before the handler goes in, and the handler before reporting is turned
        // on, so no event finds a half-built recorder. The destructor goes the opposite way.
        postedEvents = &posted;
        previousHandler = QAccessible::installUpdateHandler(&recordEvent);
        setAssistiveTechnologyOn(true);
    }
    ~Accessible() override
    {
        setAssistiveTechnologyOn(false);
        QAccessible::installUpdateHandler(previousHandler);
        // posted is destroyed before the PanelFixture part, so an event sent while the base is
        // torn down must not find a pointer to it.
        postedEvents = nullptr;
    }

    static QAccessibleInterface* face(QObject* control) { return QAccessible::queryAccessibleInterface(control); }
    static QString name(QObject* control) { return face(control)->text(QAccessible::Name); }
    static QString value(QObject* control) { return face(control)->text(QAccessible::Value); }
    // This helper and setValue() use the interface without a null check, so call them only for
    // controls that offer actions or a value.
    static void act(QObject* control, const QString& action) { face(control)->actionInterface()->doAction(action); }
    static void setValue(QObject* control, int v) { face(control)->valueInterface()->setCurrentValue(v); }

    // The controls that were told to have a new value, in order, with the value.
    std::vector<std::pair<QObject*, QVariant>> valueChanges() const
    {
        // Repeats are kept rather than merged, so a control that reports the same change twice
        // makes a comparison fail.
        std::vector<std::pair<QObject*, QVariant>> changes;
        for (const Posted& p : posted)
            if (p.type == QAccessible::ValueChanged)
                changes.emplace_back(p.object, p.value);
        return changes;
    }
    bool nameChangePosted(QObject* control) const
    {
        // Looks at everything recorded since posted was last cleared, not just at the latest step.
        for (const Posted& p : posted)
            if (p.object == control && p.type == QAccessible::NameChanged)
                return true;
        return false;
    }

    // A control with the name, role and value assistive technology should read.
    struct Described {
        QWidget* control;
        const char* name;
        QAccessible::Role role;
        const char* value;
    };
    static void expectDescribed(std::span<const Described> controls)
    {
        for (const Described& c : controls) {
            QAccessibleInterface* iface = face(c.control);
            // A fatal assertion leaves only this helper: the rest of the list goes unchecked, but
            // the calling test runs on.
            ASSERT_NE(iface, nullptr) << c.name;
            EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.name));
            EXPECT_EQ(iface->role(), c.role) << c.name;
            EXPECT_EQ(iface->text(QAccessible::Value), QString::fromUtf8(c.value)) << c.name;
        }
    }

    std::vector<Posted> posted;
    QAccessible::UpdateHandler previousHandler = nullptr;
};

TEST_F(Accessible, EveryControlHasItsNameRoleAndValue)
{
    using enum QAccessible::Role;
    const PanelWidgets& w = widgets();
    // These are the values of a fresh panel. Meter, Tuplet and Sound each occur twice, once as the
    // text that shows the setting and once as the button that changes it, so the role is what
    // tells them apart. The rockers read out the number they change: tempo 100 and volume 10.
    const Described controls[] = {
        {window.get(), "Tactavo", Window, ""},
        {w.modeSwitch, "Mode", Slider, "Stop"},
        {w.tempoCounter, "Tempo", StaticText, "100"},
        {w.trainerStartCounter, "T1", StaticText, "60"},
        {w.trainerPeakCounter, "T2", StaticText, "120"},
        {w.trainerFinalCounter, "T3", StaticText, "100"},
        {w.trainerMinutesCounter, "Time", StaticText, "5"},
        {w.meterPicture, "Meter", StaticText, "1/4"},
        {w.tupletPicture, "Tuplet", StaticText, "1"},
        {w.soundSetName, "Sound", StaticText, "metro1"},
        {w.volCaption, "vol", StaticText, "10"},
        {w.volumeBar, "vol bar", ProgressBar, ""},
        {w.helpButton, "Help", Button, ""},
        {w.tupletButton, "Tuplet", Button, ""},
        {w.meterButton, "Meter", Button, ""},
        {w.soundButton, "Sound", Button, ""},
        {w.halfDoubleRocker, "half / double", Slider, "100"},
        {w.volumeRocker, "vol - / vol +", Slider, "10"},
        {w.tempoStep1Button, "change tempo 1", Button, ""},
        {w.tempoStep5Button, "change tempo 5", Button, ""},
        {w.tempoStep10Button, "change tempo 10", Button, ""},
        {w.tapButton, "TAP", Button, ""},
        {w.visualButton, "visual", Button, ""},
        {w.offButton, "off", Button, ""},
    };
    expectDescribed(controls);
}

// A control added to the panel later without a name or a role of its own shows up here.
TEST_F(Accessible, NoControlOfThePanelIsLeftUnnamed)
{
    int seen = 0;
    // A std::function, because the lambda has to call itself to go down through the children at
    // every depth.
    std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* iface) {
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* child = iface->child(i);
            ++seen;
            EXPECT_FALSE(child->text(QAccessible::Name).isEmpty()) << child->object()->metaObject()->className();
            // Client is the role Qt gives a plain widget that declares none.
            EXPECT_NE(child->role(), QAccessible::Client) << child->text(QAccessible::Name).toStdString();
            visit(child);
        }
    };
    visit(face(window.get()));
    // Without a lower limit, an empty tree would pass, since no expectation in the walk would have
    // run.
    EXPECT_GT(seen, 20);
}

// Each change comes the way the player makes it, and is reported for the controls that
// show it, once, with the new value, and for no other.
TEST_F(Accessible, ValueChangesAreReportedForTheControlsThatShowThem)
{
    const PanelWidgets& w = widgets();
    using Changes = std::vector<std::pair<QObject*, QVariant>>;
    // The cases run in turn on one panel, each starting from what the one before left. expected
    // lists every report in order; shown and text then read the value back from one of those
    // controls.
    const struct {
        const char* change;
        std::function<void()> make;
        Changes expected;
        QWidget* shown;
        const char* text;
    } cases[] = {
        {"tempo +5",
         [&] {
             // A click near the top of the button raises the tempo, 100 + 5 = 105. The half /
             // double rocker shows the tempo as well, so it reports too.
             clickMouse(w.tempoStep5Button, Qt::LeftButton, {20, 5});
         },
         {{w.tempoCounter, 105}, {w.halfDoubleRocker, 105}},
         w.tempoCounter,
         "105"},
        {"meter", [&] { clickMouse(w.meterButton); }, {{w.meterPicture, 2}}, w.meterPicture, "2/4"},
        {"tuplet", [&] { clickMouse(w.tupletButton); }, {{w.tupletPicture, 2}}, w.tupletPicture, "2"},
        {"sound",
         [&] { clickMouse(w.soundButton); },
         {{w.soundSetName, QStringLiteral("metro2")}},
         w.soundSetName,
         "metro2"},
        {"mode",
         [&] {
             clickMouse(w.modeSwitch, Qt::LeftButton, {10, 27});
         },
         {{w.modeSwitch, 1}},
         w.modeSwitch,
         "Start"},
        {"volume",
         [&] {
             // Press, one tick of the repeat timer and release come to a single step, 10 to 11.
             // Ticking by hand keeps the result independent of real time.
             sendMouse(w.volumeRocker, QEvent::MouseButtonPress, Qt::LeftButton, {30, 8});
             input().volumeRepeatTimer().tick();
             sendMouse(w.volumeRocker, QEvent::MouseButtonRelease, Qt::LeftButton, {30, 8});
         },
         {{w.volCaption, 11}, {w.volumeBar, 11}, {w.volumeRocker, 11}},
         w.volCaption,
         "11"},
    };
    for (const auto& c : cases) {
        posted.clear();
        c.make();
        // Vectors compare in order, so the reports must also come in the sequence listed.
        EXPECT_EQ(valueChanges(), c.expected) << c.change;
        EXPECT_EQ(value(c.shown), QString::fromUtf8(c.text)) << c.change;
    }
}

TEST_F(Accessible, TrainerValuesAreReportedInAutoMode)
{
    metronome().setMode(Mode::Auto);
    // Drops whatever the change of mode reported, so that only the click is judged; it takes the
    // minutes from 5 to 4.
    posted.clear();
    clickMouse(widgets().tapButton, Qt::LeftButton, {20, 30}); // lower half: one minute less
    EXPECT_EQ(valueChanges(), (std::vector<std::pair<QObject*, QVariant>>{{widgets().trainerMinutesCounter, 4}}));
    EXPECT_EQ(value(widgets().trainerMinutesCounter), QStringLiteral("4"));
}

TEST_F(Accessible, NothingIsReportedWhenNoOneListens)
{
    setAssistiveTechnologyOn(false);
    clickMouse(widgets().meterButton);
    metronome().setTempo(200);
    EXPECT_TRUE(valueChanges().empty());
    setAssistiveTechnologyOn(true);
    metronome().setTempo(100); // back where the last report left it: still a change
    // The two are the tempo counter and the half / double rocker. The meter change made while
    // nobody listened is not reported afterwards.
    EXPECT_EQ(valueChanges().size(), 2u);
}

TEST_F(Accessible, AutoModeRenamesTheButtonsByTheirBlueCaptions)
{
    const PanelWidgets& w = widgets();
    const struct {
        QWidget* control;
        const char* normal;
        const char* inAuto;
    } buttons[] = {
        {w.helpButton, "Help", "About"},
        {w.soundButton, "Sound", "Start"},
        {w.tempoStep1Button, "change tempo 1", "T1"},
        {w.tempoStep5Button, "change tempo 5", "T2"},
        {w.tempoStep10Button, "change tempo 10", "T3"},
        {w.tapButton, "TAP", "Time"},
    };
    // The height of the click picks the switch position: 34 gives Start here and 20 gives Auto
    // below.
    clickMouse(w.modeSwitch, Qt::LeftButton, {10, 34}); // Start: no caption changes
    ASSERT_EQ(mode(), Mode::Start);
    // posted is not cleared between the two clicks; finding no rename here is what ties the
    // renames found later to Auto mode.
    for (const auto& b : buttons)
        EXPECT_FALSE(nameChangePosted(b.control)) << b.normal;
    clickMouse(w.modeSwitch, Qt::LeftButton, {10, 20});
    ASSERT_EQ(mode(), Mode::Auto);
    for (const auto& b : buttons) {
        EXPECT_EQ(name(b.control), QString::fromUtf8(b.inAuto));
        EXPECT_TRUE(nameChangePosted(b.control)) << b.normal;
    }
    EXPECT_EQ(value(w.modeSwitch), QStringLiteral("Auto"));
    // Away from Auto the names must come back, so the rename is shown to work in both directions.
    clickMouse(w.modeSwitch, Qt::LeftButton, {10, 50});
    for (const auto& b : buttons)
        EXPECT_EQ(name(b.control), QString::fromUtf8(b.normal));
}

// What assistive technology does to a control is what a click on it does: the beat
// is silenced and restarted with the new setting.
TEST_F(Accessible, ButtonsArePressedAsByAClick)
{
    const PanelWidgets& w = widgets();
    const QString press = QAccessibleActionInterface::pressAction();
    const QString up = QAccessibleActionInterface::increaseAction();
    const QString down = QAccessibleActionInterface::decreaseAction();
    // The beat must already be running, or there would be nothing to restart.
    metronome().setMode(Mode::Start);
    // The tempo cases form a chain: 100 + 1 = 101, 101 - 10 = 91, doubled 182, halved 91 again.
    // Moving or dropping one changes what the later ones must expect.
    const struct {
        const char* action;
        std::function<void()> run;
        std::function<bool()> done;
        bool restarts;
    } cases[] = {
        {"meter", [&] { act(w.meterButton, press); }, [&] { return settings().meter == 2; }, true},
        {"tuplet", [&] { act(w.tupletButton, press); }, [&] { return settings().tuplet == 2; }, true},
        {"sound", [&] { act(w.soundButton, press); }, [&] { return settings().soundSet == 2; }, true},
        {"1 up", [&] { act(w.tempoStep1Button, up); }, [&] { return settings().tempo == 101; }, true},
        {"10 down", [&] { act(w.tempoStep10Button, down); }, [&] { return settings().tempo == 91; }, true},
        {"double", [&] { act(w.halfDoubleRocker, up); }, [&] { return settings().tempo == 182; }, true},
        {"half", [&] { act(w.halfDoubleRocker, down); }, [&] { return settings().tempo == 91; }, true},
        {"vol +", [&] { act(w.volumeRocker, up); }, [&] { return settings().volumeLevel == 11; }, false},
        {"vol -", [&] { act(w.volumeRocker, down); }, [&] { return settings().volumeLevel == 10; }, false},
    };
    for (const auto& c : cases) {
        const size_t opens = device.streams().size();
        c.run();
        EXPECT_TRUE(c.done()) << c.action;
        // A restart shows as a newly opened stream. The device keeps closed streams in its list,
        // so the size grows with each open and never falls. A volume step must open none, and the
        // beat plays on in either case.
        EXPECT_EQ(device.streams().size() > opens, c.restarts) << c.action;
        EXPECT_TRUE(metronome().beatPlaying()) << c.action;
    }
    EXPECT_EQ(face(w.tempoStep1Button)->actionInterface()->keyBindingsForAction(up), QStringList{"Up"});
    EXPECT_EQ(face(w.halfDoubleRocker)->actionInterface()->localizedActionDescription(down), QStringLiteral("half"));
}

// In every mode, a key that an action names does to the panel what the action does.
TEST_F(Accessible, EveryKeyAnActionNamesDoesWhatTheActionDoes)
{
    // The panel's controls that have actions, in the order assistive technology walks them.
    const auto controlsWithActions = [this] {
        // The tree is walked afresh on each call and a control is picked by its index, so no
        // interface pointer is carried over from one rebuilt panel to the next.
        std::vector<QAccessibleInterface*> found;
        std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* iface) {
            for (int i = 0; i < iface->childCount(); ++i) {
                QAccessibleInterface* child = iface->child(i);
                if (child->actionInterface() && !child->actionInterface()->actionNames().isEmpty())
                    found.push_back(child);
                visit(child);
            }
        };
        visit(face(window.get()));
        return found;
    };
    // Opens are counted from opensBefore: every panel plays on the one device.
    const auto observe = [this](size_t opensBefore) {
        const FrontPanel& p = panel();
        // One tuple holds all that is compared, so a key that sets the right value but, say, opens
        // a stream more than the action did still fails.
        return std::tuple{settings().tempo,
                          settings().meter,
                          settings().tuplet,
                          settings().soundSet,
                          settings().volumeLevel,
                          int(mode()),
                          std::vector<uint32_t>{p.trainerStartCounter.value(), p.trainerPeakCounter.value(),
                                                p.trainerFinalCounter.value(), p.trainerMinutesCounter.value()},
                          metronome().trainer().rampTimer().enabled(),
                          device.streams().size() - opensBefore,
                          metronome().beatPlaying(),
                          metronome().tonePlaying()};
    };
    // Counted once, before the first rebuild. The indices below rely on every rebuilt panel having
    // the same controls with actions, in the same order, in each mode.
    const size_t controls = controlsWithActions().size();
    ASSERT_GT(controls, 5u);
    int keysNamed = 0;
    for (const Mode m : {Mode::Stop, Mode::Start, Mode::Auto, Mode::A440}) {
        for (size_t c = 0; c < controls; ++c) {
            // The names are held as a list of their own, so the loop can go on over them after
            // rebuild().
            const QStringList actions = controlsWithActions()[c]->actionInterface()->actionNames();
            for (const QString& action : actions) {
                // The action and the key each get a rebuilt panel in the same mode, so the second
                // run does not start from what the first one changed.
                rebuild();
                metronome().setMode(m);
                QAccessibleActionInterface* acting = controlsWithActions()[c]->actionInterface();
                const QStringList keys = acting->keyBindingsForAction(action);
                const std::string where = name(controlsWithActions()[c]->object()).toStdString() + " "
                    + action.toStdString() + " in mode " + std::to_string(int(m));
                // An action need not name a key. keysNamed counts those that do, so that the test
                // cannot pass by skipping them all.
                if (keys.isEmpty())
                    continue;
                ++keysNamed;
                ASSERT_EQ(keys.size(), 1) << where;
                // Read after the mode is set, so that streams opened by entering the mode are not
                // put down to the action. The key's run below does the same.
                size_t opensBefore = device.streams().size();
                acting->doAction(action);
                const auto byAction = observe(opensBefore);

                rebuild();
                metronome().setMode(m);
                // The binding is text such as "Up"; QKeySequence turns it into the key code to
                // send, and a name it cannot read gives Key_unknown.
                const int key = QKeySequence::fromString(keys[0])[0].key();
                ASSERT_NE(key, Qt::Key_unknown) << where;
                opensBefore = device.streams().size();
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                QCoreApplication::sendEvent(window.get(), &press);
                QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
                QCoreApplication::sendEvent(window.get(), &release);
                // A release takes effect only when its wait is over; the tick ends the wait at
                // once instead of letting real time pass.
                window->keyboard().releaseWait().tick();
                EXPECT_EQ(observe(opensBefore), byAction) << where << " by " << keys[0].toStdString();
            }
        }
    }
    EXPECT_GT(keysNamed, 0);
}

TEST_F(Accessible, AutoModeButtonsEditTheExercise)
{
    metronome().setMode(Mode::Auto);
    // In this mode the controls act on the trainer: T1 goes from 60 to 61 and the minutes from 5
    // to 6, where in Start mode the first of them would change the tempo.
    act(widgets().tempoStep1Button, QAccessibleActionInterface::increaseAction());
    act(widgets().tapButton, QAccessibleActionInterface::pressAction());
    act(widgets().halfDoubleRocker, QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(panel().trainerStartCounter.value(), 61u);
    EXPECT_EQ(panel().trainerMinutesCounter.value(), 6u);
    EXPECT_EQ(settings().tempo, 100); // half / double does nothing in Auto mode
}

TEST_F(Accessible, SlidersAndCountersTakeValuesTheWayTheControlsDo)
{
    const PanelWidgets& w = widgets();
    window->show(); // the entry box opens only on a window that is shown
    // The slider's numbers are those of the modes: 3 is A440 and 1 is Start.
    setValue(w.modeSwitch, 3);
    EXPECT_EQ(mode(), Mode::A440);
    EXPECT_TRUE(metronome().tonePlaying());
    setValue(w.modeSwitch, 9); // beyond the top: the top
    EXPECT_EQ(mode(), Mode::A440);
    // Start stays on for the steps below, which expect the beat to be playing after the tempo is
    // typed.
    setValue(w.modeSwitch, 1);
    EXPECT_EQ(mode(), Mode::Start);

    setValue(w.tempoCounter, 150); // typed into the entry box and committed
    EXPECT_EQ(settings().tempo, 150);
    EXPECT_FALSE(window->entry().open());
    EXPECT_TRUE(metronome().beatPlaying());
    // Above the counter's maximum, so it ends at 320, the number the rocker starts from next.
    setValue(w.tempoCounter, 999);
    EXPECT_EQ(settings().tempo, 320);
    // A request for 100 from 320 gives one halving, 160, and not the number asked for.
    setValue(w.halfDoubleRocker, 100); // the rocker only halves
    EXPECT_EQ(settings().tempo, 160);
    // Unlike the tempo rocker, this one arrives at the exact value, here from 10.
    setValue(w.volumeRocker, 40);
    EXPECT_EQ(settings().volumeLevel, 40);
    EXPECT_EQ(value(w.volCaption), QStringLiteral("40"));
    setValue(w.volCaption, 12);
    EXPECT_EQ(settings().volumeLevel, 12);

    // The meter and the tuplet are set by their keys: F5 on its release, 0 for 10.
    const auto keyReleaseWaitEnds = [this] { window->keyboard().releaseWait().tick(); };
    setValue(w.meterPicture, 5);
    keyReleaseWaitEnds();
    EXPECT_EQ(settings().meter, 5);
    EXPECT_EQ(value(w.meterPicture), QStringLiteral("5/4"));
    setValue(w.tupletPicture, 10);
    keyReleaseWaitEnds();
    EXPECT_EQ(settings().tuplet, 10);

    QAccessibleValueInterface* tempo = face(w.tempoCounter)->valueInterface();
    ASSERT_NE(tempo, nullptr);
    EXPECT_EQ(tempo->minimumValue(), 40);
    EXPECT_EQ(tempo->maximumValue(), 320);
    EXPECT_EQ(face(w.soundSetName)->valueInterface(), nullptr); // a name, not a number

    // From here the refused values must leave what was set above: tempo 160 from the halving and
    // meter 5 from the key. The trainer's counters still accept theirs.
    metronome().setMode(Mode::Auto);
    setValue(w.tempoCounter, 200); // the tempo takes no typing in Auto mode, nor the meter a key
    EXPECT_EQ(settings().tempo, 160);
    setValue(w.meterPicture, 2);
    keyReleaseWaitEnds();
    EXPECT_EQ(settings().meter, 5);
    setValue(w.trainerFinalCounter, 70);
    EXPECT_EQ(panel().trainerFinalCounter.value(), 70u);
}

TEST_F(Accessible, TheEntryBoxIsNamedAfterItsCounter)
{
    window->show();
    metronome().setMode(Mode::Auto);
    // The box opens for the counter that was clicked and takes that counter's name, T2 for the
    // peak.
    clickMouse(widgets().trainerPeakCounter);
    ASSERT_TRUE(window->entry().open());
    EXPECT_EQ(name(&window->entry().box()), QStringLiteral("T2"));
    EXPECT_EQ(face(&window->entry().box())->role(), QAccessible::EditableText);
}

// The border lights while the panel takes the keys, and the entry box is framed while
// the typing goes to it.
TEST_F(Accessible, TheKeyboardsPlaceIsShown)
{
    window->show();
    window->activateWindow();
    // The activation has to be processed first, since a widget has keyboard focus only while its
    // window is active.
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), window.get());
    window->setFocus();
    // One corner pixel stands for the whole border. Each call renders the window again, so it
    // shows the state at that moment.
    const auto border = [this] { return window->grab().toImage().pixelColor(0, 0); };
    const QColor lit = border();
    ASSERT_TRUE(window->hasFocus());

    clickMouse(widgets().tempoCounter);
    ASSERT_TRUE(window->entry().box().hasFocus());
    const QColor whileTyping = border();
    EXPECT_NE(whileTyping, lit);
    EXPECT_EQ(window->entry().box().grab().toImage().pixelColor(0, 10), QColor(Qt::green));

    // Escape ends the typing and the keys go back to the panel, so the border must have its first
    // colour again.
    window->entry().onBoxKey(Qt::Key_Escape);
    EXPECT_EQ(border(), lit);
    window->clearFocus();
    // With the focus gone altogether, the border looks as it did while the entry box had it: it
    // tells only whether the panel takes the keys.
    EXPECT_EQ(border(), whileTyping);
}

// The Practice window's face over the same metronome, with assistive technology listening.
class AccessiblePractice : public Accessible {
protected:
    // As a member of the derived fixture it is destroyed before ~Accessible() runs and before the
    // PanelFixture part that supplies its metronome.
    PracticePanel practice{metronome(), nullptr};
};

TEST_F(AccessiblePractice, EveryControlHasItsNameRoleAndValue)
{
    using enum QAccessible::Role;
    // Three beats make the third cell part of the bar, and the bar counts of 3 and 1 are what the
    // first two boxes must read. Cells count from 0 and their names from 1.
    metronome().setMeter(3);
    metronome().setSilentBars({3, 1});
    PracticePanel& p = practice;
    const Described controls[] = {
        {p.casePicture, "practice panel", Graphic, ""},
        {p.sessionClock, "time left", StaticText, "off"},
        {p.beatCells[0], "Beat 1", Button, "accent"},
        {p.beatCells[2], "Beat 3", Button, "beat"},
        {p.playBars, "play bars", SpinBox, "3"},
        {p.silentBars, "silent bars", SpinBox, "1"},
        {p.randomMute, "random mute", SpinBox, "off"},
        {p.countIn, "count-in", SpinBox, "off"},
        {p.trainerWay, "trainer steps by", Button, "Time"},
        {p.trainerWayKnob, "trainer steps", Button, ""},
        {p.stepTempo, "BPM per step", SpinBox, "5"},
        {p.stepBars, "bars per step", SpinBox, "4"},
        {p.stopAfter, "stop after", SpinBox, "off"},
        {p.stepperOf(p.playBars), "play bars up / down", Button, ""},
    };
    expectDescribed(controls);
    const QAccessibleValueInterface* stop = face(p.stopAfter)->valueInterface();
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->minimumValue(), 0);
    EXPECT_EQ(stop->maximumValue(), 180);
    EXPECT_EQ(face(p.beatCells[0])->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{"Space"});
}

// What assistive technology asks of a control is what its keys do.
TEST_F(AccessiblePractice, ValuesAndActionsGoThroughTheControls)
{
    metronome().setMeter(4);
    PracticePanel& p = practice;
    const PracticeSettings& s = settings().practice;
    const QString press = QAccessibleActionInterface::pressAction();
    const QString up = QAccessibleActionInterface::increaseAction();
    const QString down = QAccessibleActionInterface::decreaseAction();
    // One value within range and two outside it: 7 is taken as it is, 500 ends at the maximum of
    // 180 and -3 at 0.
    setValue(p.playBars, 7);
    setValue(p.stopAfter, 500);
    setValue(p.randomMute, -3);
    act(p.countIn, up);
    act(p.beatCells[1], press); // beat -> soft
    act(p.beatCells[3], down);  // beat -> soft
    act(p.beatCells[2], up);    // beat -> accent
    act(p.trainerWay, press);
    // The stepper belongs to the BPM box and moves it from 5 to 6; the 4 bars per step stay, which
    // gives {6, 4} below.
    act(p.stepperOf(p.stepTempo), up);
    EXPECT_EQ(s.silentBars.play, 7);
    EXPECT_EQ(s.stopAfterMinutes, 180);
    EXPECT_EQ(s.randomMutePercent, 0);
    EXPECT_EQ(s.countInBars, 1);
    EXPECT_EQ(metronome().beatLevel(1), BeatLevel::Soft);
    EXPECT_EQ(metronome().beatLevel(2), BeatLevel::Accent);
    EXPECT_EQ(metronome().beatLevel(3), BeatLevel::Soft);
    EXPECT_EQ(s.trainerSteps, (BarSteps{6, 4}));
    EXPECT_EQ(value(p.stepTempo), QStringLiteral("6"));
}

TEST_F(AccessiblePractice, ValueChangesAreReportedForTheControlsThatShowThem)
{
    PracticePanel& p = practice;
    using Changes = std::vector<std::pair<QObject*, QVariant>>;
    // The main panel follows the same metronome and reports its own controls, such as the meter
    // picture, so only changes from inside the Practice window are kept.
    const auto practiceChanges = [&] {
        Changes changes;
        for (const auto& change : valueChanges())
            if (practice.isAncestorOf(qobject_cast<QWidget*>(change.first)))
                changes.push_back(change);
        return changes;
    };
    metronome().setSilentBars({6, 0});
    // Only the play count may report; the silent bars box must stay quiet although both numbers
    // are set in one call.
    EXPECT_EQ(practiceChanges(), (Changes{{p.playBars, 6}}));
    posted.clear();
    // The second beat comes into the meter as "beat", the first becomes the accent.
    metronome().setMeter(2);
    // Index 1 is the second beat, which goes from beat to soft. That cell is therefore expected
    // twice, once on joining the meter and once for this step.
    metronome().cycleBeatLevel(1);
    EXPECT_EQ(practiceChanges(),
              (Changes{{p.beatCells[0], QStringLiteral("accent")},
                       {p.beatCells[1], QStringLiteral("beat")},
                       {p.beatCells[1], QStringLiteral("soft")}}));
    // The trainer's steps change in the window alone while it ramps.
    posted.clear();
    p.stepTempo->step(1);
    EXPECT_EQ(practiceChanges(), (Changes{{p.stepTempo, 6}}));
}

} // namespace
} // namespace tactavo
