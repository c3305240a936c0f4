#include "TkaAbstractAudioOut.h"

TkaAbstractAudioOut::TkaAbstractAudioOut(QObject* owner)
    : TkaAudioIO(owner)
{
    SetBufferCount(0);
    subjectLink_ = std::make_unique<TkaAudioSubject>(this, &Format());
    subjectLink_->OnObserverError = [this](IkaAudioSubject* sender, IkaAudioObserver* observer,
                                        const std::exception& e, bool& raise) {
        SubjectObserverError(sender, observer, e, raise);
    };
}

TkaAbstractAudioOut::~TkaAbstractAudioOut()
{
    FreeLinks();
}

void TkaAbstractAudioOut::FreeLinks()
{
    subjectLink_.reset();
}

void TkaAbstractAudioOut::SubjectObserverError(IkaAudioSubject* sender, IkaAudioObserver* observer,
    const std::exception& e, bool& raiseException)
{
    if (OnObserverError)
        OnObserverError(sender, observer, e, raiseException);
}
