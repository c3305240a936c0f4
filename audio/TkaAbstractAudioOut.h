#pragma once

#include "TkaAudioIO.h"
#include "TkaAudioSubject.h"

#include <memory>

// An audio output: it plays written blocks and passes every block it has played to
// the components that observe it.
class TkaAbstractAudioOut : public TkaAudioIO {
public:
    explicit TkaAbstractAudioOut(QObject* owner = nullptr);
    ~TkaAbstractAudioOut() override;

    // Queues a copy of size bytes at data; the caller may reuse its bytes at once.
    virtual void Write(const void* data, int32_t size) = 0;

protected:
    TkaAudioSubject& SubjectLink() { return *subjectLink_; }
    // The links go before the device is closed on destruction.
    void FreeLinks();

    TObserverErrorEvent OnObserverError;

private:
    void SubjectObserverError(IkaAudioSubject* sender, IkaAudioObserver* observer, const std::exception& e,
        bool& raiseException);

    std::unique_ptr<TkaAudioSubject> subjectLink_;
};
