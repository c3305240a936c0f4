#pragma once

#include <cstdint>
#include <vector>

// The metronome's settings and running state. There is exactly one set per process
// (engineState()); the panel, the scheduler, the trainer and tap tempo all read and
// write it on the GUI thread.
struct EngineState {
    int32_t Tempo = 100;
    int32_t BeatBytes = 52920;
    int32_t SampleRate = 44100;
    int32_t Meter = 1;
    int32_t Tuplet = 1;
    int32_t SoundSet = 1;
    int32_t BeatPosition = 0;
    int32_t BlinkState = 0;
    bool SegmentToggle = false;

    int32_t TrainerT1 = 60;
    int32_t TrainerT2 = 120;
    int32_t TrainerT3 = 100;
    int32_t TrainerMinutes = 5;
    bool RampPhase = false;
    int32_t RampInterval1 = 0;
    int32_t RampInterval2 = 0;
    int32_t RampDirection1 = 0;
    int32_t RampDirection2 = 0;

    std::vector<int32_t> TapTempos;
    int64_t TapCount = 0;
    int64_t PrevTapCount = 0;
    int64_t TapResult = 0;
    int64_t CounterFrequency = 0;

    int32_t VolumeLevel = 10;
    int32_t TempoStep = 0;
    int32_t VolumeStep = 0;
};

EngineState& engineState();

// Rounds to the nearest integer, an exact half going to the even neighbour, for the
// exact quotient num / den (den > 0). Every real-to-integer conversion of the engine
// uses this rule.
int64_t divRoundHalfEven(int64_t num, int64_t den);

// Bytes of one beat block at the given tempo: 120 / tempo seconds of 16-bit mono at
// 44100 samples per second, rounded half to even. May be odd.
int32_t beatBytesForTempo(int32_t tempo);
