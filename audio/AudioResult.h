#pragma once

#include <cstdint>

namespace tactavo {

// What a call into the output device layer or the codec driver layer answers. The
// values are the ones the audio messages are keyed by, so a failure always maps to a
// known text; a code outside this list stands for an unexpected error.
enum class AudioResult : uint32_t {
    Ok = 0,
    Error = 1,
    BadDeviceId = 2,
    NotEnabled = 3,
    Allocated = 4,
    InvalidHandle = 5,
    NoDriver = 6,
    NoMemory = 7,
    NotSupported = 8,
    BadErrorNumber = 9,
    InvalidFlag = 10,
    InvalidParam = 11,
    HandleBusy = 12,

    BadFormat = 32,
    StillPlaying = 33,
    Unprepared = 34,
    Synchronous = 35,

    CodecNotPossible = 512,
    CodecBusy = 513,
    CodecUnprepared = 514,
    CodecCanceled = 515,
};

} // namespace tactavo
