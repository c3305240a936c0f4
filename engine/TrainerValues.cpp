/*
 * Maps a TrainerValue to its field, for reading or writing.
 */
#include "engine/TrainerValues.h"

namespace tactavo {

int32_t& TrainerValues::operator[](TrainerValue value)
{
    switch (value) {
    case TrainerValue::StartTempo:
        return startTempo;
    case TrainerValue::PeakTempo:
        return peakTempo;
    case TrainerValue::FinalTempo:
        return finalTempo;
    case TrainerValue::Minutes:
        break;
    }
    return minutes;
}

int32_t TrainerValues::operator[](TrainerValue value) const
{
    // The cast only reuses the lookup above; the value is copied out and nothing is written.
    return const_cast<TrainerValues&>(*this)[value];
}

} // namespace tactavo
