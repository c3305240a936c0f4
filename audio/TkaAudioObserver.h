#pragma once

#include "IkaAudioObserver.h"

#include <QMetaObject>
#include <QObject>

#include <functional>

class TkaAbstractAudioOut;

// An output's observer link: follows the component set as its subject (the output's
// AudioSource) and hands each block that subject has played to OnReceive.
class TkaAudioObserver : public IkaAudioObserver {
public:
    using TReceiveEvent = std::function<void(IkaAudioSubject* Sender, const uint8_t* Data, int32_t Size)>;

    explicit TkaAudioObserver(TkaAbstractAudioOut* owner);
    ~TkaAudioObserver();
    TkaAudioObserver(const TkaAudioObserver&) = delete;
    TkaAudioObserver& operator=(const TkaAudioObserver&) = delete;

    QObject* Subject() const { return subject_; }
    // Detaches from the current subject and attaches to component (nullptr: none).
    // Raises EACMError, changing nothing, for the owner itself or a component that is
    // not an audio subject. Setting the same subject again moves this observer to the
    // end of its list.
    void SetSubject(QObject* component);

    void ReceiveAudio(IkaAudioSubject* sender, const uint8_t* data, int32_t size) override;

    TkaAbstractAudioOut* OwnerOutput() const { return owner_; }

    TReceiveEvent OnReceive;

private:
    // The subject is being destroyed.
    void Notification(QObject* component);

    TkaAbstractAudioOut* owner_;
    QObject* subject_ = nullptr;
    QMetaObject::Connection removal_;
};
