/*
 * Ties an output to the one subject it follows, keeping three things in step: the stored pointer,
 * the entry in the subject's observer list and the connection that reports the subject's
 * destruction.
 */
#include "TkaAudioObserver.h"

#include "AudioConsts.h"
#include "EACMError.h"
#include "IkaAudioLinks.h"
#include "IkaAudioSubject.h"
#include "TkaAbstractAudioOut.h"

#include <cassert>

TkaAudioObserver::TkaAudioObserver(TkaAbstractAudioOut* owner)
    : owner_(owner)
{
    assert(owner);
}

TkaAudioObserver::~TkaAudioObserver()
{
    SetSubject(nullptr);
}

void TkaAudioObserver::SetSubject(QObject* component)
{
    if (component == owner_)
        throw EACMError(AudioConsts::ObserveSelf);
    // Both checks come before the detach, so a refused component leaves the current subject in
    // place.
    IkaAudioSubject* next = component ? QueryAudioSubject(component) : nullptr;
    if (component && !next)
        throw EACMError(AudioConsts::NotAudioSubject);
    if (subject_) {
        // The subject is looked up anew because destroyed is emitted from the QObject destructor,
        // when its derived parts are already gone; finding none skips the detach.
        if (IkaAudioSubject* current = QueryAudioSubject(subject_))
            current->DetachObserver(this);
        // The connected lambda holds this, so it must not outlive the observer; the destructor
        // reaches this line through SetSubject(nullptr).
        QObject::disconnect(removal_);
    }
    subject_ = component;
    if (component) {
        removal_ = QObject::connect(component, &QObject::destroyed, [this](QObject* gone) { Notification(gone); });
        next->AttachObserver(this);
    }
}

void TkaAudioObserver::ReceiveAudio(IkaAudioSubject* sender, const uint8_t* data, int32_t size)
{
    if (OnReceive)
        OnReceive(sender, data, size);
}

void TkaAudioObserver::Notification(QObject* component)
{
    if (component == subject_)
        SetSubject(nullptr);
}
