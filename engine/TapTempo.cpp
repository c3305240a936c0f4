#include "engine/TapTempo.h"

#include "engine/Rounding.h"

#include <numeric>

namespace tactavo {

std::optional<int32_t> TapTempo::tap()
{
    tempos_.push_back(0);
    const int64_t previousTap = lastTap_;
    lastTap_ = clock_.now();
    int64_t tempo = divRoundHalfEven((lastTap_ - previousTap) * 1000, clock_.frequency);
    if (tempo > 0)
        tempo = tempoOfInterval(static_cast<int32_t>(static_cast<uint32_t>(tempo)));

    // An interval too short or too long to be a tempo ends the old sequence and makes
    // this tap the first of a new one, whose first tempo is never used: so the first
    // two taps after start-up, or after a long pause, set the tempo as any two do.
    if (tempo <= 0) {
        tempos_.assign(1, 0);
        return std::nullopt;
    }
    tempos_.back() = static_cast<int32_t>(tempo);
    if (tempos_.size() > 2) {
        const int64_t a = tempos_[tempos_.size() - 1];
        const int64_t b = tempos_[tempos_.size() - 2];
        if (2 * a > 3 * b || 2 * b > 3 * a) {
            tempos_.clear();
            return std::nullopt;
        }
    }
    if (tempos_.size() > 1)
        return meanTempo(tempos_);
    return std::nullopt;
}

int32_t TapTempo::tempoOfInterval(int32_t milliseconds)
{
    return milliseconds > 0 ? static_cast<int32_t>(divRoundHalfEven(60000, milliseconds)) : 0;
}

int32_t TapTempo::meanTempo(const std::vector<int32_t>& tempos)
{
    const int32_t sum = std::accumulate(tempos.begin() + 1, tempos.end(), int32_t{0});
    return static_cast<int32_t>(divRoundHalfEven(sum, static_cast<int64_t>(tempos.size() - 1)));
}

} // namespace tactavo
