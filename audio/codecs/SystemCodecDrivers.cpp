/*
 * Answers for a system with no codec drivers: the queries fail at once with a fixed result and
 * leave their output arguments untouched.
 */
#include "audio/codecs/SystemCodecDrivers.h"

namespace tactavo {

// The callback is never invoked, so a refresh of the codec list over this layer leaves it empty.
void SystemCodecDrivers::forEachDriver(const std::function<bool(CodecDriverId)>&)
{
}

AudioResult SystemCodecDrivers::driverDetails(CodecDriverId, CodecDriverDetails&)
{
    return AudioResult::InvalidHandle;
}

AudioResult SystemCodecDrivers::driverPriority(CodecDriverId, uint32_t&)
{
    return AudioResult::InvalidHandle;
}

// No id can be opened, so driver stays unset and there is no handle to close.
AudioResult SystemCodecDrivers::openDriver(CodecDriverHandle&, CodecDriverId)
{
    return AudioResult::NoDriver;
}

AudioResult SystemCodecDrivers::maxFormatSize(CodecDriverHandle, uint32_t&)
{
    return AudioResult::InvalidHandle;
}

AudioResult SystemCodecDrivers::forEachFormat(CodecDriverHandle, CodecFormatDetails&,
                                              const std::function<bool(const CodecFormatDetails&)>&)
{
    return AudioResult::InvalidHandle;
}

AudioResult SystemCodecDrivers::closeDriver(CodecDriverHandle)
{
    return AudioResult::InvalidHandle;
}

} // namespace tactavo
