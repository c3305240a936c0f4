#pragma once

#include "audio/AudioError.h"

namespace tactavo {

// A codec driver query failed.
class CodecError : public AudioError {
public:
    using AudioError::AudioError;
};

} // namespace tactavo
