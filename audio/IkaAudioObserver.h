#pragma once

#include <cstdint>

class IkaAudioSubject;

// Receives the blocks a subject has played. Data is valid only during the call.
class IkaAudioObserver {
public:
    virtual void ReceiveAudio(IkaAudioSubject* sender, const uint8_t* data, int32_t size) = 0;

protected:
    ~IkaAudioObserver() = default;
};
