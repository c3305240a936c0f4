#pragma once

#include "EACMError.h"

// A codec driver query failed.
class EACMCodecError : public EACMError {
public:
    using EACMError::EACMError;
};
