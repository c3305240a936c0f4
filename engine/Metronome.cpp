#include "Metronome.h"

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
}

void Metronome::FormCreate()
{
    state.VolumeLevel = 10;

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

    state.TapCount = 0;
    state.PrevTapCount = 0;
    state.TapResult = 0;

    state.BeatBytes = beatBytesForTempo(state.Tempo);
}

void Metronome::VrCounter1Change()
{
    Counter& counter = panel.VrCounter1;
    if (counter.value() > 320)
        counter.setValue(320);
    if (counter.value() < 40)
        counter.setValue(40);
    state.Tempo = static_cast<int32_t>(counter.value());
    state.BeatBytes = beatBytesForTempo(state.Tempo);
}

void Metronome::VrCounter2Change() { clampCounter(panel.VrCounter2, 40, 320); }
void Metronome::VrCounter3Change() { clampCounter(panel.VrCounter3, 40, 320); }
void Metronome::VrCounter4Change() { clampCounter(panel.VrCounter4, 40, 320); }

void Metronome::VrCounter5Change()
{
    Counter& counter = panel.VrCounter5;
    if (counter.value() > 60)
        counter.setValue(60);
    if (counter.value() == 0)
        counter.setValue(1);
}
