/*
 * Builds the text for a failed call: patternFor() picks a pattern by code, and expand() puts the
 * context and the numeric code into it.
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
        return badDeviceId;
    case AudioResult::NotEnabled:
        return notEnabled;
    case AudioResult::Allocated:
        return allocated;
    case AudioResult::InvalidHandle:
        return invalidHandle;
    case AudioResult::NoDriver:
        return noDriver;
    case AudioResult::NoMemory:
        return noMemory;
    case AudioResult::NotSupported:
        return notSupported;
    case AudioResult::InvalidFlag:
        return invalidFlag;
    case AudioResult::InvalidParam:
        return invalidParam;
    case AudioResult::HandleBusy:
        return handleBusy;
    case AudioResult::BadFormat:
        return badFormat;
    case AudioResult::StillPlaying:
        return stillPlaying;
    case AudioResult::Unprepared:
        return unprepared;
    case AudioResult::Synchronous:
        return sync;
    case AudioResult::CodecNotPossible:
        return notPossible;
    case AudioResult::CodecBusy:
        return busy;
    case AudioResult::CodecUnprepared:
        return unprepared;
    // Error, BadErrorNumber, CodecCanceled and values outside the enum end up here, and so would
    // Ok.
    default:
        return unexpected;
    }
}

// Fills the pattern's %s and %d by hand: the context is arbitrary text and must never
// be read as a format string.
std::string expand(std::string_view pattern, std::string_view prefix, AudioResult code)
{
    std::string message;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // The bounds check comes before the look at the next character, so a '%' that ends the
        // pattern is copied as it stands, as is one before any other letter.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's') {
            message += prefix;
            // Steps over the letter as well. Only the pattern is scanned, so a "%d" inside the
            // context comes out unchanged.
            ++i;
        } else if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 'd') {
            // The cast is needed because an enum class does not convert to a number by itself; a
            // code with its top bit set prints as negative.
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
    // The line break belongs to the prefix, so an empty context leaves no blank first line.
    std::string prefix(context);
    if (!prefix.empty())
        prefix += "\r\n";
    return expand(patternFor(code), prefix, code);
}

} // namespace tactavo
