#include "audio/OutputDevice.h"

#include "audio/AlsaDevice.h"
#include "audio/PulseDevice.h"

namespace tactavo {

namespace {
OutputDevice* installed = nullptr;
}

AudioResult OutputDevice::PrepareHeader(StreamHandle, BlockHeader& header)
{
    header.flags |= HeaderPrepared;
    return AudioResult::Ok;
}

AudioResult OutputDevice::UnprepareHeader(StreamHandle, BlockHeader& header)
{
    header.flags &= ~HeaderPrepared;
    return AudioResult::Ok;
}

OutputDevice& outputDevice()
{
    if (installed)
        return *installed;
    static OutputDevice& system = PulseDevice::instance().Reachable()
        ? static_cast<OutputDevice&>(PulseDevice::instance())
        : AlsaDevice::instance();
    return system;
}

void setOutputDevice(OutputDevice* driver)
{
    installed = driver;
}

} // namespace tactavo
