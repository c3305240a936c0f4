/*
 * Gives the panel's widgets accessible roles, names, values and actions, and tells assistive
 * technology when a value changes. The constructor describes the widgets once; the closures it
 * leaves in their traits read the metronome's live settings and models and send what is asked for
 * to PanelInput. Indicator signals then drive the rest: reportChanges compares a control's value
 * with the last one it saw, and nameForMode renames buttons when the mode switch changes. A
 * control has to be described, with its value set, before reportChanges is called on it.
 */
#include "ui/PanelAccessibility.h"

#include "engine/Metronome.h"
#include "engine/Ranges.h"
#include "engine/input/PanelInput.h"
#include "ui/AccessibleSkinControl.h"
#include "ui/AccessibleTraits.h"
#include "ui/CounterView.h"
#include "ui/KeyboardControl.h"
#include "ui/LevelBarView.h"
#include "ui/NumericEntry.h"
#include "ui/PictureButton.h"
#include "ui/PictureView.h"
#include "ui/StripView.h"

#include <QAccessibleValueChangeEvent>

namespace tactavo {

namespace {

using Action = AccessibleTraits::Action;

// Indexed by the numeric value of Mode, so the order here has to follow the enum: position 2 reads
// "Auto".
const QString modeNames[] = {QStringLiteral("Stop"), QStringLiteral("Start"), QStringLiteral("Auto"),
                             QStringLiteral("A440")};
// What the LCD shows for each pendulum frame.
const QString pendulumNames[] = {QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("A440 Hz")};

AccessibleTraits& describe(QWidget* control, QAccessible::Role role, const char* name, const char* description)
{
    return AccessibleTraits::give(*control, role, QString::fromUtf8(name), QString::fromUtf8(description));
}

// The panel key that does now what working control's half does, as the input has it.
std::function<QString()> keyFor(PanelInput& input, PanelControl control, int direction)
{
    // Looked up at each call, not once, because the answer depends on the input's state at the
    // time. No key gives an empty string. The closure holds a reference, so input has to outlive
    // it.
    return [&input, control, direction] {
        const std::optional<PanelKey> key = input.keyFor(control, direction);
        return key ? KeyboardControl::nameOf(*key) : QString();
    };
}

// An action that works a control as a quick click on it, or on one of its halves, would.
Action activation(PanelInput& input, const QString& name, PanelControl control, int direction, const char* description)
{
    // The key shown and the work done use the same control and direction, so an action cannot name
    // a key that belongs to the other half.
    return {name, QString::fromUtf8(description), keyFor(input, control, direction),
            [&input, control, direction] { input.activate(control, direction); }};
}

Action press(PanelInput& input, PanelControl control, int direction, const char* description)
{
    // Controls without halves pass 1, the direction PanelButtons also sends for such buttons.
    return activation(input, QAccessibleActionInterface::pressAction(), control, direction, description);
}

Action increase(PanelInput& input, PanelControl control, const char* description)
{
    return activation(input, QAccessibleActionInterface::increaseAction(), control, 1, description);
}

Action decrease(PanelInput& input, PanelControl control, const char* description)
{
    return activation(input, QAccessibleActionInterface::decreaseAction(), control, -1, description);
}

} // namespace

PanelAccessibility::PanelAccessibility(QWidget& window, const PanelWidgets& widgets, const Metronome& metronome,
                                       PanelInput& input, NumericEntry& entry)
    : QObject(&window), window_(window), widgets_(widgets), metronome_(metronome), input_(input), entry_(entry)
{
    // Installing twice is harmless: a factory already installed is not added again.
    QAccessible::installFactory(&AccessibleSkinControl::create);
    describeWindow();
    describeReadouts();
    describeButtons();
    describeRockers();
    describeModeSwitch();
    // Has to follow describeButtons, which describes the large buttons with an empty name; this
    // first call gives them their real one. Later calls come with the switch's signal.
    nameForMode();
    connect(&metronome_.panel().switchPicture, &Indicator::changed, this, &PanelAccessibility::nameForMode);
}

void PanelAccessibility::describeWindow()
{
    describe(&window_, QAccessible::Window, "Tactavo",
             "Metronome. Keys outside Auto mode: Up and Down change the tempo by 1, Page Up and Page Down by 5, "
             "Left halves and Right doubles it, Enter taps it, F1 to F7 set the meter, the digits 1 to 9 and 0 "
             "the tuplet. In every mode Space starts and stops.");
    describe(widgets_.panelPicture->parentWidget(), QAccessible::Pane, "front panel", "");
    describe(widgets_.panelPicture, QAccessible::Graphic, "panel picture",
             "Drag to move the window; a click commits a number being typed.");
}

void PanelAccessibility::describeReadouts()
{
    const FrontPanel& panel = metronome_.panel();
    // The closures below capture these references and run after this function has returned, so
    // panel() and settings() have to refer to objects that live as long as the traits do.
    const Settings& settings = metronome_.settings();

    describeCounter(widgets_.tempoCounter, PanelControl::TempoCounter, panel.tempoCounter, "Tempo",
                    "Beats per minute; outside Auto mode, press to type a tempo.", tempoRange);
    describeCounter(widgets_.trainerStartCounter, PanelControl::TrainerStartCounter, panel.trainerStartCounter, "T1",
                    "Auto mode: the tempo the exercise starts at.", tempoRange);
    describeCounter(widgets_.trainerPeakCounter, PanelControl::TrainerPeakCounter, panel.trainerPeakCounter, "T2",
                    "Auto mode: the tempo it rises to.", tempoRange);
    describeCounter(widgets_.trainerFinalCounter, PanelControl::TrainerFinalCounter, panel.trainerFinalCounter, "T3",
                    "Auto mode: the tempo it ends at.", tempoRange);
    describeCounter(widgets_.trainerMinutesCounter, PanelControl::TrainerMinutesCounter, panel.trainerMinutesCounter,
                    "Time", "Auto mode: the exercise's minutes.", trainerMinutesRange);

    AccessibleTraits& meter = describe(widgets_.meterPicture, QAccessible::StaticText, "Meter", "Beats per measure.");
    // A meter of 3 reads "3/4", while the number set below is the bare 3.
    meter.setValueText([&settings] { return QStringLiteral("%1/4").arg(settings.meter); });
    // The meter and the tuplet take a number as their keys set them: F1..F7, the digits.
    meter.setNumber({[&settings] { return settings.meter; }, meterRange.low, meterRange.high,
                     [this](int wanted) { input_.setMeterByKey(meterRange.clamp(wanted)); }});
    reportChanges(widgets_.meterPicture, panel.meterPicture);

    AccessibleTraits& tuplet = describe(widgets_.tupletPicture, QAccessible::StaticText, "Tuplet",
                                        "Clicks per beat; 1 is none.");
    tuplet.setValueText([&settings] { return QString::number(settings.tuplet); });
    tuplet.setNumber({[&settings] { return settings.tuplet; }, tupletRange.low, tupletRange.high,
                      [this](int wanted) { input_.setTupletByKey(tupletRange.clamp(wanted)); }});
    reportChanges(widgets_.tupletPicture, panel.tupletPicture);

    AccessibleTraits& sound = describe(widgets_.soundSetName, QAccessible::StaticText, "Sound", "The sound set.");
    // Sound sets count from 1 and the names from 0: set 1 reads soundSetNames[0], and a set of 0
    // would index before the array.
    sound.setValueText([&settings] { return QString::fromLatin1(soundSetNames[settings.soundSet - 1]); });
    reportChanges(widgets_.soundSetName, panel.soundSetName);

    AccessibleTraits& vol = describe(widgets_.volCaption, QAccessible::StaticText, "vol", "Volume, 0 to 40.");
    vol.setValueText([&settings] { return QString::number(settings.volumeLevel); });
    PanelInput& input = input_;
    vol.setNumber({[&settings] { return settings.volumeLevel; }, volumeRange.low, volumeRange.high,
                   [&input](int wanted) { input.setVolume(wanted); }});
    // The caption, the bar and the volume rocker all watch the bar's model, since all three read
    // volumeLevel. reportChanges keeps a separate last value for each.
    reportChanges(widgets_.volCaption, panel.volumeBar);

    // Like any progress bar, the bar only shows.
    AccessibleTraits& bar = describe(widgets_.volumeBar, QAccessible::ProgressBar, "vol bar", "Volume, 0 to 40.");
    bar.setNumber({[&settings] { return settings.volumeLevel; }, volumeRange.low, volumeRange.high, {}});
    reportChanges(widgets_.volumeBar, panel.volumeBar);

    // The beat indicators change with every beat: they are there to be read, not announced.
    describe(widgets_.beatNumber, QAccessible::StaticText, "Beat", "The beat of the measure being played.")
        .setValueText([&panel] { return QString::number(panel.beatNumber.frame() + 1); });
    // The frame indexes pendulumNames directly, so it has to stay within 0 to 2; frame 1 reads
    // "right".
    describe(widgets_.pendulum, QAccessible::Animation, "Pendulum", "Swings with the beat.").setValueText([&panel] {
        return pendulumNames[panel.pendulum.frame()];
    });
}

// A counter reads its number, opens the entry box when pressed, and takes a number the
// way the box does.
void PanelAccessibility::describeCounter(CounterView* view, PanelControl control, const Counter& counter,
                                         const char* name, const char* description, ValueRange range)
{
    AccessibleTraits& traits = describe(view, QAccessible::StaticText, name, description);
    traits.setValueText([&counter] { return QString::number(counter.value()); });
    // Clamped before it is entered: with a range of 40 to 320, a wanted 500 enters 320. control
    // and range are parameters, so the closure copies them.
    traits.setNumber({[&counter] { return static_cast<int>(counter.value()); }, range.low, range.high,
                      [this, control, range](int value) { typeInto(control, range.clamp(value)); }});
    traits.addAction(press(input_, control, 1, "type a number"));
    reportChanges(view, counter);
}

// As a number typed into the counter's box: the box is put away and the number entered.
void PanelAccessibility::typeInto(PanelControl counter, int value)
{
    // Asked before anything is closed, so a refused number leaves an open box and its text as they
    // are.
    if (!input_.takesNumber(counter))
        return; // the tempo takes no typing in Auto mode
    // Closing first drops text typed in the box without committing it and gives the window the
    // focus. NumericEntry::commit keeps the same order: close, then enterNumber.
    entry_.close();
    input_.enterNumber(counter, value);
}

void PanelAccessibility::describeButtons()
{
    const auto button = [this](PictureButton* b, PanelControl control, const char* name, const char* description) {
        describe(b, QAccessible::Button, name, description).addAction(press(input_, control, 1, description));
    };
    button(widgets_.helpButton, PanelControl::Help, "Help", "Shows the manual; in Auto mode, the back of the device.");
    button(widgets_.tupletButton, PanelControl::Tuplet, "Tuplet",
           "Next tuplet: 1 (none), 2 to 10; nothing in Auto mode.");
    button(widgets_.meterButton, PanelControl::Meter, "Meter", "Next meter: 1/4 to 7/4; nothing in Auto mode.");
    button(widgets_.soundButton, PanelControl::Sound, "Sound", "Next sound set; in Auto mode, starts the exercise.");
    button(widgets_.visualButton, PanelControl::Visual, "visual", "Shows or hides the big beat display.");
    button(widgets_.offButton, PanelControl::Off, "off", "Stops and quits.");

    describeLargeButton(widgets_.tempoStep1Button, PanelControl::TempoStep1);
    describeLargeButton(widgets_.tempoStep5Button, PanelControl::TempoStep5);
    describeLargeButton(widgets_.tempoStep10Button, PanelControl::TempoStep10);
    describeLargeButton(widgets_.tapButton, PanelControl::Tap);
    PictureButton* tap = widgets_.tapButton;
    // Has to come after describeLargeButton, which describes the button in terms of the tempo
    // steps.
    tap->setAccessibleDescription(
        QStringLiteral("Taps the tempo; in Auto mode, the upper half raises and the lower half lowers Time."));
    // A third action beside the two halves. It sends the same control and direction as the upper
    // half, under the press name that assistive technology looks for on a button.
    AccessibleTraits::of(tap)->addAction(press(input_, PanelControl::Tap, 1, "tap; in Auto mode, raises Time"));
}

// The large buttons have an upper half that raises and a lower half that lowers.
void PanelAccessibility::describeLargeButton(PictureButton* button, PanelControl control)
{
    // The name is left empty because it depends on the mode; nameForMode fills it in.
    AccessibleTraits& traits = describe(button, QAccessible::Button, "",
                                        "The upper half raises the tempo, the lower half lowers it; in Auto mode "
                                        "they set the exercise's value.");
    traits.addAction(increase(input_, control, "upper half"));
    traits.addAction(decrease(input_, control, "lower half"));
}

void PanelAccessibility::describeRockers()
{
    const Settings& settings = metronome_.settings();

    // The braces refuse a narrowing conversion, so the build fails if tempo ever gets a type that
    // might not fit an int.
    const auto tempoNow = [&settings] { return int{settings.tempo}; };
    PictureButton* halfDouble = widgets_.halfDoubleRocker;
    AccessibleTraits& tempo = describe(halfDouble, QAccessible::Slider, "half / double",
                                       "Halves or doubles the tempo, within 40 to 320; nothing in Auto mode.");
    PanelInput& input = input_;
    // The wanted tempo is passed on as a target for halving or doubling, not entered as it stands
    // the way typeInto enters a counter's number.
    tempo.setNumber(
        {tempoNow, tempoRange.low, tempoRange.high, [&input](int wanted) { input.halveOrDoubleTowards(wanted); }});
    tempo.setValueText([tempoNow] { return QString::number(tempoNow()); });
    tempo.addAction(decrease(input_, PanelControl::HalfDouble, "half"));
    tempo.addAction(increase(input_, PanelControl::HalfDouble, "double"));
    reportChanges(halfDouble, metronome_.panel().tempoCounter);

    // A hold of the rocker moves the volume a level a tick; one that cannot hold moves it
    // by single levels, each set as a tick sets it.
    PictureButton* volume = widgets_.volumeRocker;
    AccessibleTraits& level = describe(volume, QAccessible::Slider, "vol - / vol +", "Volume, 0 to 40.");
    level.setNumber({[&settings] { return settings.volumeLevel; }, volumeRange.low, volumeRange.high,
                     [&input](int wanted) { input.setVolume(wanted); }});
    level.setValueText([&settings] { return QString::number(settings.volumeLevel); });
    // Built by hand because decrease() would call activate, a quick click, where a single level is
    // wanted. The key is still looked up for direction -1, the rocker's left side.
    level.addAction({QAccessibleActionInterface::decreaseAction(), QStringLiteral("vol -"),
                     keyFor(input_, PanelControl::Volume, -1), [&input] { input.stepVolume(-1); }});
    level.addAction({QAccessibleActionInterface::increaseAction(), QStringLiteral("vol +"),
                     keyFor(input_, PanelControl::Volume, 1), [&input] { input.stepVolume(1); }});
    reportChanges(volume, metronome_.panel().volumeBar);
}

// The switch moves as the pointer slides it, to a position within its range.
void PanelAccessibility::describeModeSwitch()
{
    StripView* modeSwitch = widgets_.modeSwitch;
    const Metronome& metronome = metronome_;
    PanelInput& input = input_;
    AccessibleTraits& traits = describe(modeSwitch, QAccessible::Slider, "Mode",
                                        "Stop, Start, Auto (the tempo trainer) or A440.");
    // Clamped before the cast, so that a number outside the switch's range never becomes a Mode.
    const auto slideTo = [&input](int position) { input.slideSwitchTo(static_cast<Mode>(modeRange.clamp(position))); };
    const auto position = [&metronome] { return static_cast<int>(metronome.mode()); };
    traits.setNumber({position, modeRange.low, modeRange.high, slideTo});
    traits.setValueText([position] { return modeNames[position()]; });
    // The position is read when the action runs, so "up" moves one place from where the switch
    // then stands; at the top the clamp gives the same position back. The empty braces name no
    // key. slideTo and position are locals, so they are copied, and the copies still refer to the
    // input and the metronome themselves.
    traits.addAction({QAccessibleActionInterface::increaseAction(), QStringLiteral("up"), {}, [slideTo, position] {
                          slideTo(position() + 1);
                      }});
    traits.addAction({QAccessibleActionInterface::decreaseAction(), QStringLiteral("down"), {}, [slideTo, position] {
                          slideTo(position() - 1);
                      }});
    reportChanges(modeSwitch, metronome_.panel().switchPicture);
}

// The blue captions printed under or over a button name what it does in Auto mode.
void PanelAccessibility::nameForMode()
{
    // Runs once from the constructor and then at every signal of the switch picture, even one that
    // leaves the mode as it was.
    const bool autoMode = metronome_.mode() == Mode::Auto;
    // Naming a control tells assistive technology, so only a different name is given.
    const auto name = [autoMode](QWidget* control, const char* normal, const char* inAuto) {
        const QString wanted = QString::fromUtf8(autoMode ? inAuto : normal);
        if (control->accessibleName() != wanted)
            control->setAccessibleName(wanted);
    };
    name(widgets_.helpButton, "Help", "About");
    name(widgets_.soundButton, "Sound", "Start");
    name(widgets_.tempoStep1Button, "change tempo 1", "T1");
    name(widgets_.tempoStep5Button, "change tempo 5", "T2");
    name(widgets_.tempoStep10Button, "change tempo 10", "T3");
    name(widgets_.tapButton, "TAP", "Time");
}

// Only a real change is reported: a model also signals when it is shown or hidden.
void PanelAccessibility::reportChanges(QWidget* control, const Indicator& model)
{
    // The index is kept, not a reference, because later push_back calls can move the elements of
    // reported_. Entries are never removed, so an index stays valid.
    const size_t index = reported_.size();
    // The starting value is recorded here, so a first signal with nothing changed is not reported.
    // The control must already have its traits, as the result of of() is dereferenced.
    reported_.push_back({control, AccessibleTraits::of(control)->value()});
    connect(&model, &Indicator::changed, this, [this, index] {
        Reported& reported = reported_[index];
        // Read through the control's traits because the value need not come from the model: the
        // meter's is read from settings.
        const QVariant now = AccessibleTraits::of(reported.control)->value();
        if (now == reported.last)
            return;
        // Stored even while no assistive technology is active: if the tempo goes from 120 to 125
        // in that time, a later signal at 125 is not taken for a change.
        reported.last = now;
        if (!QAccessible::isActive())
            return;
        QAccessibleValueChangeEvent event(reported.control, now);
        QAccessible::updateAccessibility(&event);
    });
}

} // namespace tactavo
