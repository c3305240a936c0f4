#pragma once

#include <QObject>

namespace tactavo {

class AudioObserver;
class AudioSubject;

// What a component yields when asked for its audio links; nullptr for a link it does
// not have (or no longer has, while it is being destroyed).
class AudioLinks {
public:
    virtual AudioSubject* subject() = 0;
    virtual AudioObserver* observer() = 0;

protected:
    ~AudioLinks() = default;
};

// The subject a component yields, if any, asked of any QObject by its type.
// Safe on a component whose destruction has reached QObject's own destructor.
inline AudioSubject* subjectOf(QObject* component)
{
    auto* links = dynamic_cast<AudioLinks*>(component);
    return links ? links->subject() : nullptr;
}

} // namespace tactavo
