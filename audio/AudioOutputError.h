#pragma once

#include "audio/AudioIoError.h"

namespace tactavo {

// An output device call or the output's buffer memory failed.
class AudioOutputError : public AudioIoError {
public:
    using AudioIoError::AudioIoError;
};

} // namespace tactavo
