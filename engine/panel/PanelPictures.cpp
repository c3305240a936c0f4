/*
 * Turns settings, modes and beat events into frames, values and visibility on the front panel and
 * the big digit. It holds only references to both, so they must outlive it. showBeatStart() makes
 * the pendulum visible; showCountIn() and showBeat() merely swing it, so they rely on that call
 * having come first, and hideBeat() ends the sequence.
 */
#include "engine/panel/PanelPictures.h"

#include "engine/panel/BeatDigit.h"
#include "engine/panel/FrontPanel.h"

namespace tactavo {

namespace {

constexpr TrainerValue trainerValues[] = {TrainerValue::StartTempo, TrainerValue::PeakTempo, TrainerValue::FinalTempo,
                                          TrainerValue::Minutes};

} // namespace

PanelPictures::PanelPictures(FrontPanel& panel, BeatDigit& beatDigit) : panel_(panel), beatDigit_(beatDigit)
{
}

void PanelPictures::showSettings(const Settings& settings)
{
    panel_.tempoCounter.setValue(FrontPanel::shown(settings.tempo));
    for (const TrainerValue value : trainerValues)
        panel_.trainerCounter(value).setValue(FrontPanel::shown(settings.trainer[value]));
    // Frames count from 0 but these settings from 1, so meter 4 selects frame 3.
    panel_.meterPicture.setFrame(settings.meter - 1);
    panel_.tupletPicture.setFrame(settings.tuplet - 1);
    panel_.soundSetName.setFrame(settings.soundSet - 1);
    panel_.volumeBar.setWidth(settings.volumeLevel);
}

void PanelPictures::showMode(Mode mode)
{
    panel_.switchPicture.setFrame(static_cast<int>(mode));
    panel_.soundSetName.setVisible(mode != Mode::Auto);
    for (const TrainerValue value : trainerValues)
        panel_.trainerCounter(value).setVisible(mode == Mode::Auto);
    // The other modes leave the pendulum alone here: it keeps the words until showBeatStart()
    // returns it to frame 0 or hideBeat() hides it.
    if (mode == Mode::A440) {
        panel_.pendulum.setFrame(FrontPanel::pendulumA440Frame);
        panel_.pendulum.setVisible(true);
    }
}

void PanelPictures::showBeatStart(int meter)
{
    panel_.pendulum.setFrame(0);
    panel_.pendulum.setVisible(true);
    if (meter > 1) {
        panel_.beatNumber.setFrame(0);
        panel_.beatNumber.setVisible(true);
        beatDigit_.showBeatNumber(1);
    } else {
        beatDigit_.showSegments(BeatDigit::upperLeft);
    }
}

void PanelPictures::showBeat(int meter, int beat, int swing, bool leftBar)
{
    // Frame and beat both count from 0, while the digit below needs the spoken number: beat 2
    // shows as 3.
    panel_.beatNumber.setFrame(beat);
    if (meter > 1) {
        beatDigit_.showBeatNumber(static_cast<uint8_t>(beat + 1));
    } else {
        panel_.beatNumber.setVisible(false);
        beatDigit_.showSegments(leftBar ? BeatDigit::upperLeft : BeatDigit::upperRight);
    }
    panel_.pendulum.setFrame(swing);
}

void PanelPictures::showCountIn(int countdown, int swing)
{
    // Frame n pictures n + 1, so a countdown of 3 takes frame 2.
    panel_.beatNumber.setFrame(countdown - 1);
    panel_.beatNumber.setVisible(true);
    beatDigit_.showBeatNumber(static_cast<uint8_t>(countdown));
    panel_.pendulum.setFrame(swing);
}

void PanelPictures::hideBeat()
{
    beatDigit_.showSegments(0);
    panel_.beatNumber.setVisible(false);
    panel_.pendulum.setVisible(false);
}

} // namespace tactavo
