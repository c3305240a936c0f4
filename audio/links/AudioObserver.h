#pragma once

#include <cstdint>

namespace tactavo {

class AudioSubject;

// Receives the blocks a subject has played. Data is valid only during the call.
class AudioObserver {
public:
    virtual void receiveAudio(AudioSubject* sender, const uint8_t* data, int32_t size) = 0;

protected:
    ~AudioObserver() = default;
};

} // namespace tactavo
