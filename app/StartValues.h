#pragma once

#include "engine/Mode.h"
#include "engine/TrainerValues.h"
#include "engine/practice/PracticeValues.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tactavo {

class Metronome;

// The settings a start begins from when the command line names them; each one left
// unset keeps the default every start has. Nothing of them is stored.
// Each member is written out empty so that a test or a caller can name only the values it
// gives (designated initializers).
struct StartValues {
    std::optional<int32_t> tempo{};
    std::optional<int32_t> meter{};
    std::optional<int32_t> tuplet{};
    std::optional<int32_t> soundSet{};
    std::optional<int32_t> volume{};
    // One level a beat: as many as the meter has beats.
    std::optional<std::vector<BeatLevel>> beatLevels{};
    std::optional<SilentBarCycle> silentBars{};
    std::optional<int32_t> randomMutePercent{};
    std::optional<int32_t> countInBars{};
    std::optional<int32_t> stopAfterMinutes{};
    std::optional<TrainerValues> trainer{};
    std::optional<BarSteps> trainerSteps{};
    std::optional<Mode> mode{};

    friend bool operator==(const StartValues&, const StartValues&) = default;

    // Sets each value given through the metronome's own actions, as a player would, and
    // moves the mode switch last, so the mode starts from the settings the values made.
    void applyTo(Metronome& metronome) const;
};

} // namespace tactavo
