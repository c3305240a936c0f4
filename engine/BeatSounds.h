#pragma once

#include "EngineState.h"
#include "SoundBank.h"
#include "WaveStream.h"

#include <span>
#include <vector>

// The current sound set's beat, accent and tuplet sounds, and their preparation: every
// beat block is cut from the start of the beat or accent sound, with the tuplet clicks
// mixed in by makewfirst.
class BeatSounds {
public:
    // Reads SoundSet and BeatBytes from state at each call; state and bank must outlive
    // this object. The streams start empty: refill() (or makewfirst) before taking blocks.
    BeatSounds(const EngineState& state, const SoundBank& bank);

    // Fresh, unmixed copies of the current set's three items.
    void refill();
    // Refills, then mixes count evenly spaced tuplet clicks into every beat of the beat
    // and accent sounds. A count of 1 (or less) leaves them unmixed.
    void makewfirst(int count);

    // The first BeatBytes bytes of the accent and beat sounds' data (fewer only if the data
    // were shorter, which no built-in item is). Valid until the next refill.
    std::span<const char> accentBlock() const;
    std::span<const char> plainBlock() const;

    const WaveStream& beatWave() const { return BeatWave; }
    const WaveStream& accentWave() const { return AccentWave; }
    const WaveStream& tupletWave() const { return TupletWave; }

private:
    std::span<const char> blockOf(const WaveStream& wave) const;
    void buildClickPattern(int count);

    const EngineState& state_;
    const SoundBank& bank_;
    WaveStream BeatWave;
    WaveStream AccentWave;
    WaveStream TupletWave;
    // Rebuilt by every makewfirst; kept between calls only so that its memory is reused.
    std::vector<char> ClickPattern;
};
