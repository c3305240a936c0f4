#pragma once

#include <QObject>

class IkaAudioObserver;
class IkaAudioSubject;

// What a component yields when asked for its audio links; nullptr for a link it does
// not have (or no longer has, while it is being destroyed).
class IkaAudioLinks {
public:
    virtual IkaAudioSubject* AudioSubject() = 0;
    virtual IkaAudioObserver* AudioObserver() = 0;

protected:
    ~IkaAudioLinks() = default;
};

// The type query in place of an interface query: the subject a component yields, if any.
// Safe on a component whose destruction has reached QObject's own destructor.
inline IkaAudioSubject* QueryAudioSubject(QObject* component)
{
    auto* links = dynamic_cast<IkaAudioLinks*>(component);
    return links ? links->AudioSubject() : nullptr;
}
