#pragma once

#include "engine/Settings.h"
#include "engine/practice/PracticeValues.h"
#include "engine/sounds/SoundBank.h"
#include "engine/sounds/WaveStream.h"
#include "engine/sounds/ZeroedBuffer.h"

#include <span>
#include <vector>

namespace tactavo {

// The current sound set's beat, accent and tuplet sounds, and their preparation: every
// beat block is cut from the start of the beat or accent sound, with the tuplet clicks
// mixed in by prepareBeatSounds. A soft beat is the beat's block, clicks and all, made
// quieter; a silent one is a block of silence of the same length. The memory of both is
// taken once, when the sounds are made, so that no beat allocates.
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
    // The same for blocks of beatBytes bytes, whatever the settings' tempo.
    void prepareBeatSounds(int count, int32_t beatBytes);

    // The first beatBytes bytes of the accent and beat sounds' data (fewer only if the
    // data were shorter, which no built-in sound is). Valid until the next refill.
    std::span<const char> accentBlock() const;
    std::span<const char> plainBlock() const;
    // The block of a beat of that level, beatBytes long. The soft block is made from the
    // beat's once after each preparation, as far as it is first asked for.
    std::span<const char> block(BeatLevel level, int32_t beatBytes);

    const WaveStream& beatWave() const { return beatWave_; }
    const WaveStream& accentWave() const { return accentWave_; }
    const WaveStream& tupletWave() const { return tupletWave_; }

private:
    std::span<const char> blockOf(const WaveStream& wave, int32_t beatBytes) const;
    std::span<const char> softBlock(int32_t beatBytes);
    void buildClickPattern(int count, int32_t beatBytes);

    const Settings& settings_;
    const SoundBank& bank_;
    WaveStream beatWave_;
    WaveStream accentWave_;
    WaveStream tupletWave_;
    // Rebuilt by every preparation; kept between calls only so that its memory is reused.
    std::vector<char> clickPattern_;
    // The beat's block made quieter, valid for its first softBytes_ bytes; and silence.
    ZeroedBuffer soft_;
    std::size_t softBytes_ = 0;
    ZeroedBuffer silence_;
};

} // namespace tactavo
