#pragma once

#include "audio/AudioError.h"
#include "audio/AudioResult.h"

#include <string>
#include <string_view>

namespace tactavo {

// The message for a failed call: the operation (when given) on the first line, CR LF,
// then the cause that the code stands for.
std::string resultMessage(AudioResult code, std::string_view context);

// Returns for AudioResult::Ok only; any other code raises E with resultMessage.
template <class E = AudioError> void checkResult(AudioResult code, std::string_view context)
{
    if (code != AudioResult::Ok)
        throw E(resultMessage(code, context));
}

} // namespace tactavo
