/*
 * Builds the practice controls over a fixed-size case picture and keeps them in step with the
 * metronome. Each control gets small functions that read the present setting and send a change
 * back to the metronome. PracticeState::changed then runs follow(), which refreshes the controls.
 * The trainer's steps alone are also held here, in chosenSteps_, since the metronome has none
 * while its trainer goes by time. The controls are described for assistive technology as well,
 * with actions that call the controls' own methods.
 */
#include "ui/PracticePanel.h"

#include "engine/Metronome.h"
#include "layout/PracticeLayout.h"
#include "resources/artwork/Artwork.h"
#include "ui/AccessibleSkinControl.h"
#include "ui/AccessibleTraits.h"
#include "ui/ChoiceField.h"
#include "ui/FieldStepper.h"
#include "ui/NumberField.h"
#include "ui/PictureButton.h"
#include "ui/PictureView.h"
#include "ui/SessionClockView.h"

namespace tactavo {

namespace {

namespace at = layout::practice;

// Indexed by the BeatLevel cast to int, so the order must be that of the enum's values.
const QString levelNames[] = {QStringLiteral("accent"), QStringLiteral("beat"), QStringLiteral("soft"),
                              QStringLiteral("silent")};
const QString wayNames[] = {QStringLiteral("Time"), QStringLiteral("bars")};

AccessibleTraits& describe(QWidget* control, QAccessible::Role role, const QString& name, const char* description)
{
    return AccessibleTraits::give(*control, role, name, QString::fromUtf8(description));
}

// A choice reads its name, and its actions are its keys.
void describeChoice(ChoiceField* choice, const QString& name, const char* description, const QString* names,
                    const char* before, const char* after)
{
    AccessibleTraits& traits = describe(choice, QAccessible::Button, name, description);
    // Only the pointer is captured, so names must outlive the control and have an entry for each
    // choice.
    traits.setValueText([choice, names] { return names[choice->choice()]; });
    traits.addAction({QAccessibleActionInterface::pressAction(), QStringLiteral("next"),
                      [] { return QStringLiteral("Space"); }, [choice] { choice->next(); }});
    // Increase goes to the lower index: from soft (2) it asks for beat (1), the louder one.
    traits.addAction({QAccessibleActionInterface::increaseAction(), QString::fromUtf8(before),
                      [] { return QStringLiteral("Up"); }, [choice] { choice->choose(choice->choice() - 1); }});
    traits.addAction({QAccessibleActionInterface::decreaseAction(), QString::fromUtf8(after),
                      [] { return QStringLiteral("Down"); }, [choice] { choice->choose(choice->choice() + 1); }});
}

} // namespace

PracticePanel::PracticePanel(Metronome& metronome, QWidget* parent) : QWidget(parent), metronome_(metronome)
{
    // Installing twice is harmless: a factory already installed is not added again.
    QAccessible::installFactory(&AccessibleSkinControl::create);
    setFixedSize(at::size);
    // Made first, as siblings made later are stacked above it and it fills the panel.
    casePicture = new PictureView(&artwork::practicePanel, QRect(QPoint(0, 0), at::size), this);
    describe(casePicture, QAccessible::Graphic, QStringLiteral("practice panel"), "");
    // Made in reading order, which is the order Tab takes.
    buildBeatCells();
    buildSilentBars();
    buildTrainer();
    buildSession();
    // Uses controls from all four build steps, so it must come after the last of them.
    follow();
    connect(&metronome.practice(), &PracticeState::changed, this, &PracticePanel::follow);
}

// Searches the pairs recorded by field(); a field that is not among them gives null.
PictureButton* PracticePanel::stepperOf(const NumberField* f) const
{
    for (const auto& [owner, knob] : steppers_)
        if (owner == f)
            return knob;
    return nullptr;
}

void PracticePanel::buildBeatCells()
{
    Metronome& m = metronome_;
    for (int beat = 0; beat < int(beatCells.size()); ++beat) {
        // The functions capture beat by value, since the loop variable is gone when they run.
        // Capturing m by reference reaches the metronome itself, not this local, so it holds after
        // the return.
        const ChoiceField::Choice choice{[&m, beat] { return static_cast<int>(m.beatLevel(beat)); }, 4,
                                         [&m, beat](int level) { m.setBeatLevel(beat, static_cast<BeatLevel>(level)); },
                                         [&m, beat] { m.cycleBeatLevel(beat); }};
        ChoiceField* cell = new ChoiceField(
            choice, [beat](qreal ratio) { return artwork::beatLevelFrames(beat, ratio); }, QPoint(0, 0),
            at::beatCellAt(beat), this);
        describeChoice(cell, QStringLiteral("Beat %1").arg(beat + 1),
                       "The level of this beat of the bar: accent, beat, soft or silent. Space or a click moves "
                       "on to the next.",
                       levelNames, "louder", "quieter");
        beatCells[beat] = cell;
    }
}

// Makes a number field and its knob and describes both. The actions offered for either end in the
// field's step(), so they share its handling of a change.
NumberField* PracticePanel::field(const char* name, const char* description, const QRect& place, int digits,
                                  ValueRange range, std::function<int()> current, std::function<void(int)> set)
{
    auto* f = new NumberField({current, range, set}, digits, place, this);
    auto* knob = new PictureButton(&artwork::stepperButton, at::stepperBeside(place), this);
    new FieldStepper(*knob, *f);
    steppers_.emplace_back(f, knob);

    AccessibleTraits& traits = describe(f, QAccessible::SpinBox, QString::fromUtf8(name), description);
    // showsOff() is asked whenever the text is read, so the builders may call setOffAt() after
    // field() has returned.
    traits.setValueText([f] { return f->showsOff() ? QStringLiteral("off") : QString::number(f->value()); });
    // A wanted number becomes a step from the present one: at 4, asking for 10 steps by 6 and
    // asking for 1 steps by -3.
    traits.setNumber({current, range.low, range.high, [f](int wanted) { f->step(wanted - f->value()); }});
    traits.addAction({QAccessibleActionInterface::increaseAction(), QStringLiteral("up"),
                      [] { return QStringLiteral("Up"); }, [f] { f->step(1); }});
    traits.addAction({QAccessibleActionInterface::decreaseAction(), QStringLiteral("down"),
                      [] { return QStringLiteral("Down"); }, [f] { f->step(-1); }});
    AccessibleTraits& stepper = describe(knob, QAccessible::Button,
                                         QString::fromUtf8(name) + QStringLiteral(" up / down"),
                                         "The upper half raises the number, the lower half lowers it; hold to repeat.");
    stepper.addAction(
        {QAccessibleActionInterface::increaseAction(), QStringLiteral("upper half"), {}, [f] { f->step(1); }});
    stepper.addAction(
        {QAccessibleActionInterface::decreaseAction(), QStringLiteral("lower half"), {}, [f] { f->step(-1); }});
    return f;
}

// The getters read through s, a reference into the metronome's settings, so they give present
// values, not those at building time. This relies on settings() returning a reference that stays
// good.
void PracticePanel::buildSilentBars()
{
    Metronome& m = metronome_;
    const PracticeSettings& s = m.settings().practice;
    playBars = field(
        "play bars", "Bars played before the silent ones, 1 to 16.", at::playBars, 2, playBarsRange,
        [&s] { return s.silentBars.play; },
        [&m, &s](int bars) {
            // Both counts are set together, so the other is read at the moment of the change: with
            // 4 played and 2 silent, choosing 8 here sends 8 and 2.
            m.setSilentBars({bars, s.silentBars.silent});
        });
    silentBars = field(
        "silent bars", "Bars left silent after them, 0 (off) to 16; the pendulum goes on.", at::silentBars, 2,
        silentBarsRange, [&s] { return s.silentBars.silent; },
        [&m, &s](int bars) {
            m.setSilentBars({s.silentBars.play, bars});
        });
    silentBars->setOffAt(0);
    randomMute = field(
        "random mute", "Percent of bars left silent at random, 0 (off) to 50.", at::randomMute, 2, randomMuteRange,
        [&s] { return s.randomMutePercent; }, [&m](int percent) { m.setRandomMutePercent(percent); });
    randomMute->setOffAt(0);
    countIn = field(
        "count-in", "Bars counted in before Start or Auto begins, 0 (off) to 2.", at::countIn, 1, countInRange,
        [&s] { return s.countInBars; }, [&m](int bars) { m.setCountInBars(bars); });
    countIn->setOffAt(0);
}

// Changes the numbers without changing the way. Handing steps to the metronome selects stepping by
// bars, so while the trainer goes by time they stay in chosenSteps_ and follow() is called
// directly to show them.
void PracticePanel::setSteps(BarSteps wanted)
{
    chosenSteps_ = {barStepTempoRange.clamp(wanted.tempo), barStepBarsRange.clamp(wanted.bars)};
    if (metronome_.settings().practice.trainerSteps)
        metronome_.setTrainerSteps(chosenSteps_);
    else
        follow();
}

void PracticePanel::buildTrainer()
{
    Metronome& m = metronome_;
    const PracticeSettings& s = m.settings().practice;
    // One optional carries both the way and the numbers: empty is Time, a pair of steps is bars.
    // chosenSteps_ is read at the call, so going back to bars sends the latest numbers.
    const auto byBars = [this](bool on) {
        metronome_.setTrainerSteps(on ? std::optional(chosenSteps_) : std::nullopt);
    };
    const ChoiceField::Choice way{[&s] { return s.trainerSteps ? 1 : 0; }, 2, [byBars](int w) { byBars(w == 1); },
                                  [byBars, &s] { byBars(!s.trainerSteps); }};
    const QPoint screen(at::bezelWidth, at::bezelWidth);
    trainerWay = new ChoiceField(way, &artwork::trainerWayFrames, screen, at::trainerWay, this);
    describeChoice(trainerWay, QStringLiteral("trainer steps by"),
                   "Auto mode: Time ramps the tempo over the Time minutes; bars steps it by the BPM below every so "
                   "many bars.",
                   wayNames, "Time", "bars");
    trainerWayKnob = new PictureButton(&artwork::smallButton, at::trainerWayKnob, this);
    describe(trainerWayKnob, QAccessible::Button, QStringLiteral("trainer steps"), "Changes how the trainer steps.")
        .addAction(
            {QAccessibleActionInterface::pressAction(), QStringLiteral("change"), {}, [this] { trainerWay->next(); }});
    connect(trainerWayKnob, &SkinWidget::clicked, trainerWay, &ChoiceField::next);

    // Shows chosenSteps_, not the metronome's setting, which has no number to give while the
    // trainer goes by time.
    stepTempo = field(
        "BPM per step", "Auto mode, by bars: BPM each step adds, 1 to 20.", at::stepTempo, 2, barStepTempoRange,
        [this] { return chosenSteps_.tempo; },
        [this](int bpm) {
            setSteps({bpm, chosenSteps_.bars});
        });
    stepBars = field(
        "bars per step", "Auto mode, by bars: bars between steps, 1 to 32.", at::stepBars, 2, barStepBarsRange,
        [this] { return chosenSteps_.bars; },
        [this](int bars) {
            setSteps({chosenSteps_.tempo, bars});
        });
}

void PracticePanel::buildSession()
{
    Metronome& m = metronome_;
    const PracticeSettings& s = m.settings().practice;
    // Only the upper end comes from stopAfterRange; the lower is 0 so that off can be chosen.
    stopAfter = field(
        "stop after", "Minutes the session lasts before the click stops, 0 (off) to 180.", at::stopAfter, 3,
        {0, stopAfterRange.high}, [&s] { return s.stopAfterMinutes; },
        [&m](int minutes) { m.setStopAfterMinutes(minutes); });
    stopAfter->setOffAt(0);
    const PracticeState& state = m.practice();
    sessionClock = new SessionClockView([&state] { return state.sessionSecondsLeft(); }, at::sessionClock, this);
    describe(sessionClock, QAccessible::StaticText, QStringLiteral("time left"),
             "Minutes and seconds left of the session.")
        .setValueText([this] {
            // The clock's text is empty while no session runs, so a word is given in its place.
            const QString shown = sessionClock->text();
            return shown.isEmpty() ? QStringLiteral("off") : shown;
        });
}

// A cell for each beat of the meter, and the trainer's numbers faint while it ramps; the
// steps the metronome takes are the ones to offer again once it has dropped them.
void PracticePanel::follow()
{
    // All seven cells exist whatever the meter: at 3, cells 0 to 2 show and 3 to 6 hide. Hidden
    // cells are refreshed too, so they are current when the meter grows.
    const int meter = metronome_.settings().meter;
    for (int beat = 0; beat < int(beatCells.size()); ++beat) {
        beatCells[beat]->setVisible(beat < meter);
        beatCells[beat]->follow();
    }
    // Comes before the fields follow, as stepTempo and stepBars read chosenSteps_. When the
    // metronome has no steps the old pair is left alone, which lets bars return with the same
    // numbers.
    const std::optional<BarSteps> metronomeSteps = metronome_.settings().practice.trainerSteps;
    if (metronomeSteps)
        chosenSteps_ = *metronomeSteps;
    const bool byBars = metronomeSteps.has_value();
    for (NumberField* f : {playBars, silentBars, randomMute, countIn, stepTempo, stepBars, stopAfter})
        f->follow();
    trainerWay->follow();
    stepTempo->setDimmed(!byBars);
    stepBars->setDimmed(!byBars);
    sessionClock->update();
}

} // namespace tactavo
