#pragma once

#include "audio/links/AudioObserver.h"

#include <QMetaObject>
#include <QObject>

#include <functional>

namespace tactavo {

class AudioOutput;

// An output's observer link: follows the component set as its subject (the output's
// audioSource()) and hands each block that subject has played to onReceive.
class ObserverLink : public AudioObserver {
public:
    using ReceiveEvent = std::function<void(AudioSubject* sender, const uint8_t* data, int32_t size)>;

    explicit ObserverLink(AudioOutput* owner);
    ~ObserverLink();
    ObserverLink(const ObserverLink&) = delete;
    ObserverLink& operator=(const ObserverLink&) = delete;

    QObject* subject() const { return subject_; }
    // Detaches from the current subject and attaches to component (nullptr: none).
    // Raises AudioError, changing nothing, for the owner itself or a component that is
    // not an audio subject. Setting the same subject again moves this observer to the
    // end of its list.
    void setSubject(QObject* component);

    void receiveAudio(AudioSubject* sender, const uint8_t* data, int32_t size) override;

    AudioOutput* ownerOutput() const { return owner_; }

    ReceiveEvent onReceive;

private:
    // The subject is being destroyed.
    void subjectDestroyed(QObject* component);

    AudioOutput* owner_;
    QObject* subject_ = nullptr;
    QMetaObject::Connection removal_;
};

} // namespace tactavo
