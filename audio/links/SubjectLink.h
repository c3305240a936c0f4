#pragma once

#include "audio/links/AudioObserver.h"
#include "audio/links/AudioSubject.h"

#include <exception>
#include <functional>
#include <vector>

namespace tactavo {

class AudioOutput;

// Sender, the observer that raised, the error, and whether to raise it (in/out).
using ObserverErrorEvent =
    std::function<void(AudioSubject* sender, AudioObserver* observer, const std::exception& e, bool& raise)>;

// An output's subject link: the list of observers that receive its played blocks.
class SubjectLink : public AudioSubject {
public:
    SubjectLink(AudioOutput* owner, WaveFormat* format);

    int32_t attachObserver(AudioObserver* observer) override;
    int32_t detachObserver(AudioObserver* observer) override;
    WaveFormat& format() override;

    // Passes one played block to every observer in list order. Observers attached
    // during the walk are reached in it; one that detaches itself (or one before it)
    // does not make the walk skip the next.
    void notifyObservers(AudioSubject* sender, const uint8_t* data, int32_t size);

    AudioOutput* ownerOutput() const { return owner_; }

    bool raiseObserverErrors = true;
    ObserverErrorEvent onObserverError;

private:
    AudioOutput* owner_;
    WaveFormat* format_;
    std::vector<AudioObserver*> observers_;
};

} // namespace tactavo
