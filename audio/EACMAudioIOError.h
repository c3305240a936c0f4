#pragma once

#include "EACMError.h"

// An audio component was used in the wrong state (active / not active).
class EACMAudioIOError : public EACMError {
public:
    using EACMError::EACMError;
};
