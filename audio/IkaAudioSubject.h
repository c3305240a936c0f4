#pragma once

#include <cstdint>

class IkaAudioObserver;
class TkaWaveFormat;

// Something that plays audio and lets observers receive every block it has played.
// References do not own: components live by their owners.
class IkaAudioSubject {
public:
    // Appends (duplicates allowed); answers the new index.
    virtual int32_t AttachObserver(IkaAudioObserver* observer) = 0;
    // Removes the first occurrence; answers its index, or -1 when absent.
    virtual int32_t DetachObserver(IkaAudioObserver* observer) = 0;
    // The format of the audio played, by reference.
    virtual TkaWaveFormat& GetFormat() = 0;

protected:
    ~IkaAudioSubject() = default;
};
