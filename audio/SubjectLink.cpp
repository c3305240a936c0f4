/*
 * Keeps an ordered list of observers and passes each block to them in turn, on the caller's
 * thread, while allowing the list to change during the walk.
 */
#include "audio/SubjectLink.h"

#include <algorithm>
#include <cassert>

namespace tactavo {

SubjectLink::SubjectLink(AudioOutput* owner, WaveFormat* format) : owner_(owner), format_(format)
{
    assert(owner && format);
}

int32_t SubjectLink::AttachObserver(AudioObserver* observer)
{
    observers_.push_back(observer);
    return int32_t(observers_.size() - 1);
}

int32_t SubjectLink::DetachObserver(AudioObserver* observer)
{
    const auto it = std::find(observers_.begin(), observers_.end(), observer);
    if (it == observers_.end())
        return -1;
    const auto index = int32_t(it - observers_.begin());
    observers_.erase(it);
    return index;
}

WaveFormat& SubjectLink::Format()
{
    return *format_;
}

void SubjectLink::NotifyObservers(AudioSubject* sender, const uint8_t* data, int32_t size)
{
    size_t i = 0;
    while (i < observers_.size()) {
        AudioObserver* observer = observers_[i];
        try {
            observer->ReceiveAudio(sender, data, size);
        } catch (const std::exception& e) {
            // The handler can change raise either way. Rethrowing ends the walk, so the observers
            // after this one miss the block.
            bool raise = RaiseObserverErrors;
            if (OnObserverError)
                OnObserverError(this, observer, e, raise);
            if (raise)
                throw;
        }
        // Advances only if the slot still holds the same observer. With A, B, C and B detaching
        // itself at index 1, C moves into slot 1 and is served next; a plain increment would skip
        // it.
        if (i < observers_.size() && observers_[i] == observer)
            ++i;
    }
}

} // namespace tactavo
