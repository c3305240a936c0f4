/*
 * Stands in for the codec driver layer where there are no drivers: enumerating calls back for
 * nothing, so callers see an empty list and not an error, while the remaining calls return a fixed
 * failure and write nothing to their reference arguments.
 */
#include "audio/SystemCodecDrivers.h"

namespace tactavo {

void SystemCodecDrivers::EnumDrivers(const std::function<bool(CodecDriverId)>&)
{
}

AudioResult SystemCodecDrivers::DriverDetails(CodecDriverId, CodecDriverDetails&)
{
    return AudioResult::InvalidHandle;
}

AudioResult SystemCodecDrivers::DriverPriority(CodecDriverId, uint32_t&)
{
    return AudioResult::InvalidHandle;
}

// The handle is left as the caller set it, so only the result tells that nothing was opened.
AudioResult SystemCodecDrivers::OpenDriver(CodecDriverHandle&, CodecDriverId)
{
    return AudioResult::NoDriver;
}

AudioResult SystemCodecDrivers::MaxFormatSize(CodecDriverHandle, uint32_t&)
{
    return AudioResult::InvalidHandle;
}

AudioResult SystemCodecDrivers::EnumFormats(CodecDriverHandle, CodecFormatDetails&,
                                            const std::function<bool(const CodecFormatDetails&)>&)
{
    return AudioResult::InvalidHandle;
}

AudioResult SystemCodecDrivers::CloseDriver(CodecDriverHandle)
{
    return AudioResult::InvalidHandle;
}

} // namespace tactavo
