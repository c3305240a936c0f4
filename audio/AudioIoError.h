#pragma once

#include "audio/AudioError.h"

namespace tactavo {

// An audio component was used in the wrong state (active / not active).
class AudioIoError : public AudioError {
public:
    using AudioError::AudioError;
};

} // namespace tactavo
