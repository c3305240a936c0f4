#pragma once

#include "EACMAudioIOError.h"

// A wave-out device call or the output's buffer memory failed.
class EACMAudioOutError : public EACMAudioIOError {
public:
    using EACMAudioIOError::EACMAudioIOError;
};
