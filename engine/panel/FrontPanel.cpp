/*
 * Finds the counter that shows a trainer value, with one switch serving both the const and the
 * non-const lookup.
 */
#include "engine/panel/FrontPanel.h"

namespace tactavo {

Counter& FrontPanel::trainerCounter(TrainerValue value)
{
    // Casting const away is allowed because this overload is called on a non-const panel.
    return const_cast<Counter&>(static_cast<const FrontPanel&>(*this).trainerCounter(value));
}

const Counter& FrontPanel::trainerCounter(TrainerValue value) const
{
    switch (value) {
    case TrainerValue::StartTempo:
        return trainerStartCounter;
    case TrainerValue::PeakTempo:
        return trainerPeakCounter;
    case TrainerValue::FinalTempo:
        return trainerFinalCounter;
    case TrainerValue::Minutes:
        break;
    }
    return trainerMinutesCounter;
}

} // namespace tactavo
