/*
 * Ties one subscription to its subject's lifetime: SetSubject() attaches and watches for
 * destruction, played blocks then arrive through ReceiveAudio(), and the subject's end or the
 * link's own detaches.
 */
#include "audio/ObserverLink.h"

#include "audio/AudioError.h"
#include "audio/AudioLinks.h"
#include "audio/AudioMessages.h"
#include "audio/AudioOutput.h"
#include "audio/AudioSubject.h"

#include <cassert>

namespace tactavo {

ObserverLink::ObserverLink(AudioOutput* owner) : owner_(owner)
{
    assert(owner);
}

ObserverLink::~ObserverLink()
{
    SetSubject(nullptr);
}

void ObserverLink::SetSubject(QObject* component)
{
    // Both checks precede any change to a member, so a throw leaves the old subscription intact.
    if (component == owner_)
        throw AudioError(AudioMessages::ObserveSelf);
    AudioSubject* next = component ? subjectOf(component) : nullptr;
    if (component && !next)
        throw AudioError(AudioMessages::NotAudioSubject);
    if (subject_) {
        // A component already in its destruction may yield no subject; then only the connection is
        // dropped.
        if (AudioSubject* current = subjectOf(subject_))
            current->DetachObserver(this);
        // The lambda captures this, so the connection must not outlive the link.
        QObject::disconnect(removal_);
    }
    subject_ = component;
    if (component) {
        removal_ = QObject::connect(component, &QObject::destroyed, [this](QObject* gone) { SubjectDestroyed(gone); });
        next->AttachObserver(this);
    }
}

void ObserverLink::ReceiveAudio(AudioSubject* sender, const uint8_t* data, int32_t size)
{
    if (OnReceive)
        OnReceive(sender, data, size);
}

void ObserverLink::SubjectDestroyed(QObject* component)
{
    if (component == subject_)
        SetSubject(nullptr);
}

} // namespace tactavo
