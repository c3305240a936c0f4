/*
 * Builds the text that checkResult() throws for a failed device or codec call. The code selects a
 * pattern, and expand() replaces its markers with the context, ended by a line break, and the
 * numeric code.
 */
#include "audio/CheckResult.h"

#include "audio/AudioMessages.h"

namespace tactavo {

namespace {

const char* patternFor(AudioResult code)
{
    using namespace AudioMessages;
    switch (code) {
    case AudioResult::BadDeviceId:
        return BadDeviceId;
    case AudioResult::NotEnabled:
        return NotEnabled;
    case AudioResult::Allocated:
        return Allocated;
    case AudioResult::InvalidHandle:
        return InvalidHandle;
    case AudioResult::NoDriver:
        return NoDriver;
    case AudioResult::NoMemory:
        return NoMemory;
    case AudioResult::NotSupported:
        return NotSupported;
    case AudioResult::InvalidFlag:
        return InvalidFlag;
    case AudioResult::InvalidParam:
        return InvalidParam;
    case AudioResult::HandleBusy:
        return HandleBusy;
    case AudioResult::BadFormat:
        return BadFormat;
    case AudioResult::StillPlaying:
        return StillPlaying;
    case AudioResult::Unprepared:
        return Unprepared;
    case AudioResult::Synchronous:
        return Sync;
    case AudioResult::CodecNotPossible:
        return NotPossible;
    case AudioResult::CodecBusy:
        return Busy;
    // Shares its text with AudioResult::Unprepared; only a number in the message can tell the two
    // apart.
    case AudioResult::CodecUnprepared:
        return Unprepared;
    // Error, BadErrorNumber and CodecCanceled end up here, as does a value outside the
    // enumeration. A new enumerator also does until it is given a case.
    default:
        return Unexpected;
    }
}

// Fills the pattern's %s and %d by hand: the context is arbitrary text and must never
// be read as a format string.
std::string expand(std::string_view pattern, std::string_view prefix, AudioResult code)
{
    std::string message;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's') {
            message += prefix;
            // Steps over the marker's letter, and the loop's own increment then passes the percent
            // sign. A percent sign before any other character is copied unchanged.
            ++i;
        } else if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 'd') {
            // The number is the enumerator's value in decimal, so CodecBusy appears as 513.
            message += std::to_string(static_cast<int32_t>(code));
            ++i;
        } else {
            message += pattern[i];
        }
    }
    return message;
}

} // namespace

std::string resultMessage(AudioResult code, std::string_view context)
{
    std::string prefix(context);
    if (!prefix.empty())
        prefix += "\r\n";
    return expand(patternFor(code), prefix, code);
}

} // namespace tactavo
