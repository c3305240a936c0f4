/*
 * Holds an output's observers and hands them each played block. The pointers are not owned, so an
 * observer must detach before it dies. Calls run synchronously on the notifying thread.
 */
#include "audio/links/SubjectLink.h"

#include <algorithm>
#include <cassert>

namespace tactavo {

SubjectLink::SubjectLink(AudioOutput* owner, WaveFormat* format) : owner_(owner), format_(format)
{
    assert(owner && format);
}

int32_t SubjectLink::attachObserver(AudioObserver* observer)
{
    observers_.push_back(observer);
    return int32_t(observers_.size() - 1);
}

int32_t SubjectLink::detachObserver(AudioObserver* observer)
{
    const auto it = std::find(observers_.begin(), observers_.end(), observer);
    if (it == observers_.end())
        return -1;
    const auto index = int32_t(it - observers_.begin());
    observers_.erase(it);
    return index;
}

WaveFormat& SubjectLink::format()
{
    return *format_;
}

void SubjectLink::notifyObservers(AudioSubject* sender, const uint8_t* data, int32_t size)
{
    size_t i = 0;
    while (i < observers_.size()) {
        AudioObserver* observer = observers_[i];
        try {
            observer->receiveAudio(sender, data, size);
        } catch (const std::exception& e) {
            // The handler may overrule the default; raising ends the walk, so later observers miss
            // this block.
            bool raise = raiseObserverErrors;
            if (onObserverError)
                onObserverError(this, observer, e, raise);
            if (raise)
                throw;
        }
        // Advance only if the slot is unchanged: when A detaches itself from A, B, C, slot 0 holds
        // B, so i stays 0 and B is next.
        if (i < observers_.size() && observers_[i] == observer)
            ++i;
    }
}

} // namespace tactavo
