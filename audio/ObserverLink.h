#pragma once

#include "audio/AudioObserver.h"

#include <QMetaObject>
#include <QObject>

#include <functional>

namespace tactavo {

class AudioOutput;

// An output's observer link: follows the component set as its subject (the output's
// AudioSource) and hands each block that subject has played to OnReceive.
class ObserverLink : public AudioObserver {
public:
    using ReceiveEvent = std::function<void(AudioSubject* sender, const uint8_t* data, int32_t size)>;

    explicit ObserverLink(AudioOutput* owner);
    ~ObserverLink();
    ObserverLink(const ObserverLink&) = delete;
    ObserverLink& operator=(const ObserverLink&) = delete;

    QObject* Subject() const { return subject_; }
    // Detaches from the current subject and attaches to component (nullptr: none).
    // Raises AudioError, changing nothing, for the owner itself or a component that is
    // not an audio subject. Setting the same subject again moves this observer to the
    // end of its list.
    void SetSubject(QObject* component);

    void ReceiveAudio(AudioSubject* sender, const uint8_t* data, int32_t size) override;

    AudioOutput* OwnerOutput() const { return owner_; }

    ReceiveEvent OnReceive;

private:
    // The subject is being destroyed.
    void SubjectDestroyed(QObject* component);

    AudioOutput* owner_;
    QObject* subject_ = nullptr;
    QMetaObject::Connection removal_;
};

} // namespace tactavo
