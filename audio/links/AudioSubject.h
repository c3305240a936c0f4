#pragma once

#include <cstdint>

namespace tactavo {

class AudioObserver;
class WaveFormat;

// Something that plays audio and lets observers receive every block it has played.
// References do not own: components live by their owners.
class AudioSubject {
public:
    // Appends (duplicates allowed); answers the new index.
    virtual int32_t attachObserver(AudioObserver* observer) = 0;
    // Removes the first occurrence; answers its index, or -1 when absent.
    virtual int32_t detachObserver(AudioObserver* observer) = 0;
    // The format of the audio played, by reference.
    virtual WaveFormat& format() = 0;

protected:
    ~AudioSubject() = default;
};

} // namespace tactavo
