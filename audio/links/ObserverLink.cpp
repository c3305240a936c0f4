/*
 * Ties an output to at most one subject component and forwards the blocks that subject sends to
 * onReceive. Attaching and detaching both happen in setSubject; the destructor and the subject's
 * destroyed signal call it with nullptr.
 */
#include "audio/links/ObserverLink.h"

#include "audio/AudioError.h"
#include "audio/AudioMessages.h"
#include "audio/AudioOutput.h"
#include "audio/links/AudioLinks.h"
#include "audio/links/AudioSubject.h"

#include <cassert>

namespace tactavo {

ObserverLink::ObserverLink(AudioOutput* owner) : owner_(owner)
{
    assert(owner);
}

ObserverLink::~ObserverLink()
{
    setSubject(nullptr);
}

void ObserverLink::setSubject(QObject* component)
{
    if (component == owner_)
        throw AudioError(AudioMessages::observeSelf);
    AudioSubject* next = component ? subjectOf(component) : nullptr;
    if (component && !next)
        throw AudioError(AudioMessages::notAudioSubject);
    if (subject_) {
        // When called from the destroyed signal, the component is already reduced to a plain
        // QObject, so the lookup gives nullptr and the detach is skipped.
        if (AudioSubject* current = subjectOf(subject_))
            current->detachObserver(this);
        QObject::disconnect(removal_);
    }
    subject_ = component;
    if (component) {
        removal_ = QObject::connect(component, &QObject::destroyed, [this](QObject* gone) { subjectDestroyed(gone); });
        next->attachObserver(this);
    }
}

void ObserverLink::receiveAudio(AudioSubject* sender, const uint8_t* data, int32_t size)
{
    if (onReceive)
        onReceive(sender, data, size);
}

void ObserverLink::subjectDestroyed(QObject* component)
{
    if (component == subject_)
        setSubject(nullptr);
}

} // namespace tactavo
