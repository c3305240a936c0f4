#include "Metronome.h"

#include "StoredFormat.h"

#include <QCoreApplication>
#include <cstdlib>
#include <numeric>

namespace {

// Counters hold unsigned values, so a value that wrapped below zero clamps high.
void clampCounter(Counter& counter, uint32_t low, uint32_t high)
{
    if (counter.value() > high)
        counter.setValue(high);
    if (counter.value() < low)
        counter.setValue(low);
}

} // namespace

Metronome::Metronome(EngineState& s)
    : state(s)
{
    panel.VrCounter1.setChangeHandler([this] { VrCounter1Change(); });
    panel.VrCounter2.setChangeHandler([this] { VrCounter2Change(); });
    panel.VrCounter3.setChangeHandler([this] { VrCounter3Change(); });
    panel.VrCounter4.setChangeHandler([this] { VrCounter4Change(); });
    panel.VrCounter5.setChangeHandler([this] { VrCounter5Change(); });
    panel.VrSwitch1.setChangeHandler([this] { VrSwitch1Change(); });
    Timer3.setTickHandler([this] { Timer3Timer(); });
    kaAudioOut1.SetFormat(storedOutputFormat());
    kaAudioOut1.SetStreamName("Click track");
    kaAudioOut1.OnAudioPlayed = [this](QObject*, const uint8_t*, int32_t) { kaAudioOut1AudioPlayed(); };
}

void Metronome::Loaded()
{
    kaAudioOut1.Loaded();
}

void Metronome::FormCreate()
{
    state.VolumeLevel = 10;
    applyVolume();

    state.Tempo = 100;
    state.BlinkState = 0;
    state.TrainerT1 = 60;
    state.TrainerT2 = 120;
    state.TrainerT3 = 100;
    state.TrainerMinutes = 5;
    state.BeatPosition = 0;
    state.Meter = 1;
    state.Tuplet = 1;
    state.SoundSet = 1;

    PlayerWave1.setSound(WaveStorage1.image());
    sounds.refill();

    state.TapTempos.clear();
    state.TapCount = 0;
    state.PrevTapCount = 0;
    state.TapResult = 0;

    state.BeatBytes = beatBytesForTempo(state.Tempo);
}

void Metronome::VrCounter1Change()
{
    clampCounter(panel.VrCounter1, 40, 320);
    state.Tempo = static_cast<int32_t>(panel.VrCounter1.value());
    state.BeatBytes = beatBytesForTempo(state.Tempo);
}

void Metronome::VrCounter2Change() { clampCounter(panel.VrCounter2, 40, 320); }
void Metronome::VrCounter3Change() { clampCounter(panel.VrCounter3, 40, 320); }
void Metronome::VrCounter4Change() { clampCounter(panel.VrCounter4, 40, 320); }

void Metronome::VrCounter5Change() { clampCounter(panel.VrCounter5, 1, 60); }

void Metronome::VrSwitch1Change()
{
    panel.VrBitmapImage6.setVisible(true);
    beatDigit.ShowSegments(0);
    panel.VrCounter2.setVisible(false);
    panel.VrCounter3.setVisible(false);
    panel.VrCounter4.setVisible(false);
    state.SegmentToggle = true;
    panel.VrCounter5.setVisible(false);
    panel.VrBitmapImage5.setVisible(false);
    Timer3.setEnabled(false);
    kaAudioOut1.SetActive(false);
    panel.VrBitmapImage2.setVisible(false);
    PlayerWave1.stop();

    switch (panel.VrSwitch1.Offset()) {
    case 0:
        panel.VrBitmapImage1.setFrame(0);
        break;
    case 1:
        sounds.makewfirst(state.Tuplet);
        panel.VrBitmapImage1.setFrame(1);
        state.BlinkState = 0;
        showBeatStart();
        // Paints the indicators; notifications of blocks queued before the close above
        // arrive here while the output is inactive, and so change nothing.
        QCoreApplication::processEvents();
        kaAudioOut1.SetActive(true);
        state.BeatPosition = state.Meter > 1 ? 1 : 0;
        for (int step = 0; step < 5; ++step)
            primingStep();
        break;
    case 2:
        panel.VrBitmapImage6.setVisible(false);
        panel.VrBitmapImage1.setFrame(2);
        panel.VrCounter2.setVisible(true);
        panel.VrCounter3.setVisible(true);
        panel.VrCounter4.setVisible(true);
        panel.VrCounter5.setVisible(true);
        break;
    case 3:
        panel.VrBitmapImage2.setFrame(2);
        panel.VrBitmapImage2.setVisible(true);
        panel.VrBitmapImage1.setFrame(3);
        PlayerWave1.play();
        break;
    }
}

void Metronome::kaAudioOut1AudioPlayed()
{
    int beat = panel.VrBitmapImage5.frame() + 1;
    if (beat == state.Meter)
        beat = 0;
    panel.VrBitmapImage5.setFrame(beat);

    if (state.Meter > 1) {
        beatDigit.ShowBeatNumber(static_cast<uint8_t>(beat + 1));
    } else {
        beatDigit.ShowSegments(state.SegmentToggle ? BeatDigit::seg4 : BeatDigit::seg5);
        state.SegmentToggle = !state.SegmentToggle;
    }

    state.BlinkState = state.BlinkState == 0 ? 1 : 0;
    panel.VrBitmapImage2.setFrame(state.BlinkState);

    if (panel.VrSwitch1.Offset() == 2)
        sounds.makewfirst(state.Tuplet);
    writeBlock();
}

// The accent opens the measure; with one beat per measure every block is plain.
void Metronome::writeBlock()
{
    write(state.BeatPosition == 1 ? sounds.accentBlock() : sounds.plainBlock());
    advanceBeatPosition();
}

void Metronome::write(std::span<const char> block)
{
    kaAudioOut1.Write(block.data(), static_cast<int32_t>(block.size()));
}

void Metronome::advanceBeatPosition()
{
    ++state.BeatPosition;
    if (state.BeatPosition == state.Meter + 1)
        state.BeatPosition = 1;
    if (state.Meter == 1)
        state.BeatPosition = 0;
}

// A step that starts a measure writes its accent and the first plain beat.
void Metronome::primingStep()
{
    if (state.BeatPosition == 1) {
        write(sounds.accentBlock());
        ++state.BeatPosition;
    }
    write(sounds.plainBlock());
    advanceBeatPosition();
}

// The first beat is about to play: pendulum at rest, beat 1 (or the left bar) shown.
void Metronome::showBeatStart()
{
    panel.VrBitmapImage2.setFrame(state.BlinkState);
    panel.VrBitmapImage2.setVisible(true);
    if (state.Meter > 1) {
        panel.VrBitmapImage5.setFrame(0);
        panel.VrBitmapImage5.setVisible(true);
        beatDigit.ShowBeatNumber(1);
    } else {
        state.SegmentToggle = false;
        beatDigit.ShowSegments(BeatDigit::seg4);
    }
}

void Metronome::podesiauto()
{
    state.TrainerT1 = static_cast<int32_t>(panel.VrCounter2.value());
    state.TrainerT2 = static_cast<int32_t>(panel.VrCounter3.value());
    state.TrainerT3 = static_cast<int32_t>(panel.VrCounter4.value());
    state.TrainerMinutes = static_cast<int32_t>(panel.VrCounter5.value());

    // Half the exercise per ramp, spread over its 1-BPM steps.
    const int64_t half = int64_t{state.TrainerMinutes} * 30000;
    const int32_t rise1 = state.TrainerT2 - state.TrainerT1;
    const int32_t rise2 = state.TrainerT3 - state.TrainerT2;
    state.RampInterval1 = static_cast<int32_t>(rise1 == 0 ? half : divRoundHalfEven(half, std::abs(rise1)));
    state.RampInterval2 = static_cast<int32_t>(rise2 == 0 ? 0 : divRoundHalfEven(half, std::abs(rise2)));
    state.RampDirection1 = (rise1 > 0) - (rise1 < 0);
    state.RampDirection2 = (rise2 > 0) - (rise2 < 0);
}

void Metronome::Button1Click()
{
    kaAudioOut1.Close();
    state.RampPhase = true;
    podesiauto();
    sounds.makewfirst(state.Tuplet);
    state.BlinkState = 0;
    panel.VrCounter1.setValue(static_cast<uint32_t>(state.TrainerT1));
    showBeatStart();
    QCoreApplication::processEvents();
    kaAudioOut1.Open();
    state.BeatPosition = state.Meter > 1 ? 1 : 0;
    for (int step = 0; step < 3; ++step) {
        sounds.makewfirst(state.Tuplet);
        primingStep();
    }
    Timer3.setInterval(static_cast<uint32_t>(state.RampInterval1));
    Timer3.setEnabled(true);
}

void Metronome::Timer3Timer()
{
    if (state.RampPhase) {
        if (state.RampDirection1 == 0) {
            startSecondRamp();
            return;
        }
        panel.VrCounter1.setValue(static_cast<uint32_t>(state.Tempo + state.RampDirection1));
        if (state.Tempo == state.TrainerT2)
            startSecondRamp();
        return;
    }
    if (state.RampDirection2 == 0) {
        Timer3.setEnabled(false);
        return;
    }
    panel.VrCounter1.setValue(static_cast<uint32_t>(state.Tempo + state.RampDirection2));
    if (state.Tempo == state.TrainerT3)
        Timer3.setEnabled(false);
}

void Metronome::startSecondRamp()
{
    Timer3.setInterval(static_cast<uint32_t>(state.RampInterval2));
    state.RampPhase = false;
    if (state.RampDirection2 == 0)
        Timer3.setEnabled(false);
}

void Metronome::tap()
{
    panel.VrSwitch1.setOffset(0);
    state.CounterFrequency = performanceCounter.frequency;
    state.TapTempos.push_back(0);
    state.PrevTapCount = state.TapCount;
    state.TapCount = performanceCounter.now();
    state.TapResult = divRoundHalfEven((state.TapCount - state.PrevTapCount) * 1000, state.CounterFrequency);
    if (state.TapResult > 0)
        state.TapResult = mstobpm(static_cast<int32_t>(static_cast<uint32_t>(state.TapResult)));

    std::vector<int32_t>& taps = state.TapTempos;
    // An interval too short or too long to be a tempo ends the old sequence and makes
    // this tap the first of a new one, whose first tempo is never used: so the first
    // two taps after start-up, or after a long pause, set the tempo as any two do.
    if (state.TapResult <= 0) {
        taps.assign(1, 0);
        return;
    }
    taps.back() = static_cast<int32_t>(state.TapResult);
    if (taps.size() > 2) {
        const int64_t a = taps[taps.size() - 1];
        const int64_t b = taps[taps.size() - 2];
        if (2 * a > 3 * b || 2 * b > 3 * a) {
            taps.clear();
            return;
        }
    }
    if (taps.size() > 1)
        panel.VrCounter1.setValue(static_cast<uint32_t>(averagetaps(taps)));
}

int32_t Metronome::mstobpm(int32_t milliseconds)
{
    return milliseconds > 0 ? static_cast<int32_t>(divRoundHalfEven(60000, milliseconds)) : 0;
}

// The first tempo of a sequence was measured from a tap of an older one: never averaged.
int32_t Metronome::averagetaps(const std::vector<int32_t>& taps)
{
    const int32_t sum = std::accumulate(taps.begin() + 1, taps.end(), int32_t{0});
    return static_cast<int32_t>(divRoundHalfEven(sum, static_cast<int64_t>(taps.size() - 1)));
}

// The same level on both channels of the device the beat output opens; a device that
// refuses it leaves the level shown all the same.
void Metronome::applyVolume()
{
    const uint32_t level = static_cast<uint16_t>(state.VolumeLevel * 1625);
    waveOutDriver().SetVolume(kaAudioOut1.DeviceID(), level | (level << 16));
    panel.Image4.setWidth(state.VolumeLevel);
}
