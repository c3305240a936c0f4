#pragma once

#include "engine/TapClock.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tactavo {

// Tapping the tempo: each tap turns the time since the previous one into a tempo and
// the tempos of the sequence so far into their mean. A tempo more than half again as
// fast or as slow as the one before ends the sequence.
class TapTempo {
public:
    // A tap now; answers the tempo the sequence sets, if it sets one.
    std::optional<int32_t> tap();

    // The sequence's tempos; the first was measured from a tap of an older sequence.
    const std::vector<int32_t>& tempos() const { return tempos_; }
    void setClock(TapClock clock) { clock_ = std::move(clock); }

    // 60000 / milliseconds rounded half to even; 0 for no interval.
    static int32_t tempoOfInterval(int32_t milliseconds);
    // The mean of every tempo but the first, rounded half to even.
    static int32_t meanTempo(const std::vector<int32_t>& tempos);

private:
    TapClock clock_;
    std::vector<int32_t> tempos_;
    int64_t lastTap_ = 0;
};

} // namespace tactavo
