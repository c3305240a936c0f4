/*
 * Joins an output to its two links: the observer link feeds blocks played by a source into Write,
 * and the subject link serves those who observe this output. Both links call back into this
 * object, so they are owned by it and die with it.
 */
#include "TkaAbstractAudioOut.h"

TkaAbstractAudioOut::TkaAbstractAudioOut(QObject* owner)
    : TkaAudioIO(owner)
{
    // Replaces the base default of 4.
    SetBufferCount(0);
    observerLink_ = std::make_unique<TkaAudioObserver>(this);
    observerLink_->OnReceive = [this](IkaAudioSubject* sender, const uint8_t* data, int32_t size) {
        SourceAudioPlayed(sender, data, size);
    };
    // The link gets the address of the format, not a copy, so later format changes show through
    // it.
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

// Can run twice, first from a derived destructor and then from this one; the second run finds both
// pointers empty.
void TkaAbstractAudioOut::FreeLinks()
{
    observerLink_.reset();
    subjectLink_.reset();
}

void TkaAbstractAudioOut::SetAudioSource(QObject* source)
{
    if (observerLink_)
        observerLink_->SetSubject(source);
}

void TkaAbstractAudioOut::SourceAudioPlayed(IkaAudioSubject*, const uint8_t* data, int32_t size)
{
    if (Active())
        Write(data, size);
}

// Without a handler, raiseException keeps the value it came in with.
void TkaAbstractAudioOut::SubjectObserverError(IkaAudioSubject* sender, IkaAudioObserver* observer,
    const std::exception& e, bool& raiseException)
{
    if (OnObserverError)
        OnObserverError(sender, observer, e, raiseException);
}
