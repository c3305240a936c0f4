#pragma once

#include "BeatDigit.h"
#include "BeatSounds.h"
#include "EngineState.h"
#include "FrontPanel.h"
#include "PerformanceCounter.h"
#include "ReferenceTone.h"
#include "SoundBank.h"
#include "TkaAudioOut.h"
#include "Timer.h"
#include "TonePlayer.h"

// The metronome's handlers, named after the control and event that run them, over
// the one engine state, the models of the front panel and the big digit, the sounds,
// the beat output and the reference tone.
class Metronome {
public:
    explicit Metronome(EngineState& state = engineState());
    Metronome(const Metronome&) = delete;
    Metronome& operator=(const Metronome&) = delete;

    // The owner has finished building: the beat output opens itself.
    void Loaded();
    // The engine's share of the main window's creation: every default, in order.
    void FormCreate();

    void VrCounter1Change();
    void VrCounter2Change();
    void VrCounter3Change();
    void VrCounter4Change();
    void VrCounter5Change();

    // Silences everything and rebuilds the mode the switch stands at.
    void VrSwitch1Change();
    // The device has played a block: move the indicators on and queue the next block.
    void kaAudioOut1AudioPlayed();

    // The tempo trainer: start (or restart from T1), its ramp values, one ramp step.
    void Button1Click();
    void podesiauto();
    void Timer3Timer();

    // One tap of the tempo: stops the beat and sets the tempo to the mean of the taps.
    void tap();
    static int32_t mstobpm(int32_t milliseconds);
    static int32_t averagetaps(const std::vector<int32_t>& taps);

    // Shows VolumeLevel on the LCD bar and sets it on the output device, both channels.
    void applyVolume();

    EngineState& state;
    FrontPanel panel;
    BeatDigit beatDigit;
    SoundBank bank;
    BeatSounds sounds{state, bank};
    ReferenceTone WaveStorage1;
    TonePlayer PlayerWave1;
    TkaAudioOut kaAudioOut1;
    Timer Timer3{0};
    PerformanceCounter performanceCounter;

private:
    void writeBlock();
    void write(std::span<const char> block);
    void advanceBeatPosition();
    void primingStep();
    void showBeatStart();
    void startSecondRamp();
};
