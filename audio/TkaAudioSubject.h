#pragma once

#include "IkaAudioObserver.h"
#include "IkaAudioSubject.h"

#include <exception>
#include <functional>
#include <vector>

class TkaAbstractAudioOut;

// Sender, the observer that raised, the error, and whether to raise it (in/out).
using TObserverErrorEvent = std::function<void(IkaAudioSubject* Sender, IkaAudioObserver* Observer,
    const std::exception& E, bool& RaiseException)>;

// An output's subject link: the list of observers that receive its played blocks.
class TkaAudioSubject : public IkaAudioSubject {
public:
    TkaAudioSubject(TkaAbstractAudioOut* owner, TkaWaveFormat* format);

    int32_t AttachObserver(IkaAudioObserver* observer) override;
    int32_t DetachObserver(IkaAudioObserver* observer) override;
    TkaWaveFormat& GetFormat() override;

    // Passes one played block to every observer in list order. Observers attached
    // during the walk are reached in it; one that detaches itself (or one before it)
    // does not make the walk skip the next.
    void NotifyObservers(IkaAudioSubject* sender, const uint8_t* data, int32_t size);

    TkaAbstractAudioOut* OwnerOutput() const { return owner_; }

    bool RaiseObserverErrors = true;
    TObserverErrorEvent OnObserverError;

private:
    TkaAbstractAudioOut* owner_;
    TkaWaveFormat* format_;
    std::vector<IkaAudioObserver*> observers_;
};
