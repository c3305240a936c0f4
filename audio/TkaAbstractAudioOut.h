#pragma once

#include "IkaAudioLinks.h"
#include "TkaAudioIO.h"
#include "TkaAudioObserver.h"
#include "TkaAudioSubject.h"

#include <memory>

// An audio output: it plays written blocks, passes every block it has played to the
// components that observe it, and can itself follow another output (AudioSource),
// writing each block that one has played.
class TkaAbstractAudioOut : public TkaAudioIO, public IkaAudioLinks {
public:
    explicit TkaAbstractAudioOut(QObject* owner = nullptr);
    ~TkaAbstractAudioOut() override;

    // Queues a copy of size bytes at data; the caller may reuse its bytes at once.
    virtual void Write(const void* data, int32_t size) = 0;

    IkaAudioSubject* AudioSubject() override { return subjectLink_.get(); }
    IkaAudioObserver* AudioObserver() override { return observerLink_.get(); }

protected:
    // Both links are gone once destruction has begun.
    QObject* AudioSource() const { return observerLink_ ? observerLink_->Subject() : nullptr; }
    void SetAudioSource(QObject* source);

    TkaAudioSubject* SubjectLink() { return subjectLink_.get(); }
    // The links go before the device is closed on destruction: the observer first, so
    // this output leaves its source's list before anything else goes.
    void FreeLinks();

    // A block the source has played: written here too while active.
    virtual void SourceAudioPlayed(IkaAudioSubject* sender, const uint8_t* data, int32_t size);
    virtual void SubjectObserverError(IkaAudioSubject* sender, IkaAudioObserver* observer, const std::exception& e,
        bool& raiseException);

    TObserverErrorEvent OnObserverError;

private:
    std::unique_ptr<TkaAudioObserver> observerLink_;
    std::unique_ptr<TkaAudioSubject> subjectLink_;
};
