#pragma once

#include "EACMError.h"
#include "MMResult.h"

#include <string>
#include <string_view>

// The message for a failed call: the operation (when given) on the first line, CR LF,
// then the cause that the code stands for.
std::string MMErrorMessage(MMRESULT code, std::string_view context);

// Returns for code 0 only; any other code raises E with MMErrorMessage.
template <class E = EACMError>
void CheckMMError(MMRESULT code, std::string_view context)
{
    if (code != MMSYSERR_NOERROR)
        throw E(MMErrorMessage(code, context));
}
