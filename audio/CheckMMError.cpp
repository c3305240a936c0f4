/*
 * Turns a multimedia result code into message text. MMErrorMessage() picks a pattern by code, puts
 * a line break after any context, and has expand() insert the context and the number.
 */
#include "CheckMMError.h"

#include "AudioConsts.h"

namespace {

const char* patternFor(MMRESULT code)
{
    using namespace AudioConsts;
    switch (code) {
    case MMSYSERR_BADDEVICEID: return BadDeviceId;
    case MMSYSERR_NOTENABLED: return NotEnabled;
    case MMSYSERR_ALLOCATED: return Allocated;
    case MMSYSERR_INVALHANDLE: return InvalidHandle;
    case MMSYSERR_NODRIVER: return NoDriver;
    case MMSYSERR_NOMEM: return NoMemory;
    case MMSYSERR_NOTSUPPORTED: return NotSupported;
    case MMSYSERR_INVALFLAG: return InvalidFlag;
    case MMSYSERR_INVALPARAM: return InvalidParam;
    case MMSYSERR_HANDLEBUSY: return HandleBusy;
    case WAVERR_BADFORMAT: return BadFormat;
    case WAVERR_STILLPLAYING: return StillPlaying;
    case WAVERR_UNPREPARED: return Unprepared;
    case WAVERR_SYNC: return Sync;
    case ACMERR_NOTPOSSIBLE: return NotPossible;
    case ACMERR_BUSY: return Busy;
    case ACMERR_UNPREPARED: return Unprepared;
    // Takes each code without a case of its own, MMSYSERR_NOERROR included.
    default: return Unexpected;
    }
}

// Fills the pattern's %s and %d by hand: the context is arbitrary text and must never
// be read as a format string.
std::string expand(std::string_view pattern, std::string_view prefix, MMRESULT code)
{
    std::string message;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // The length test comes before the look at the next character, so a lone % at the end of a
        // pattern is copied as it stands.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's') {
            // Inserted text is not scanned again, so a %d inside the context stays as written.
            message += prefix;
            ++i;
        } else if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 'd') {
            message += std::to_string(static_cast<int32_t>(code));
            ++i;
        } else {
            message += pattern[i];
        }
    }
    return message;
}

} // namespace

std::string MMErrorMessage(MMRESULT code, std::string_view context)
{
    std::string prefix(context);
    // Without a context the prefix stays empty, and the message does not begin with a blank line.
    if (!prefix.empty())
        prefix += "\r\n";
    return expand(patternFor(code), prefix, code);
}
