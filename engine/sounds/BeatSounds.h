#pragma once

#include "engine/Settings.h"
#include "engine/sounds/SoundBank.h"
#include "engine/sounds/WaveStream.h"

#include <span>
#include <vector>

namespace tactavo {

// The current sound set's beat, accent and tuplet sounds, and their preparation: every
// beat block is cut from the start of the beat or accent sound, with the tuplet clicks
// mixed in by prepareBeatSounds.
class BeatSounds {
public:
    // Reads the sound set and the block length from settings at each call; settings and
    // bank must outlive this object. The sounds start empty: refill() (or
    // prepareBeatSounds) before taking blocks.
    BeatSounds(const Settings& settings, const SoundBank& bank);

    // Fresh, unmixed copies of the current set's three sounds.
    void refill();
    // Refills, then mixes count evenly spaced tuplet clicks into every beat of the beat
    // and accent sounds. A count of 1 (or less) leaves them unmixed.
    void prepareBeatSounds(int count);

    // The first beatBytes bytes of the accent and beat sounds' data (fewer only if the
    // data were shorter, which no built-in sound is). Valid until the next refill.
    std::span<const char> accentBlock() const;
    std::span<const char> plainBlock() const;

    const WaveStream& beatWave() const { return beatWave_; }
    const WaveStream& accentWave() const { return accentWave_; }
    const WaveStream& tupletWave() const { return tupletWave_; }

private:
    std::span<const char> blockOf(const WaveStream& wave) const;
    void buildClickPattern(int count);

    const Settings& settings_;
    const SoundBank& bank_;
    WaveStream beatWave_;
    WaveStream accentWave_;
    WaveStream tupletWave_;
    // Rebuilt by every preparation; kept between calls only so that its memory is reused.
    std::vector<char> clickPattern_;
};

} // namespace tactavo
