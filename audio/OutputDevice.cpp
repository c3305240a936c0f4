/*
 * Chooses the device outputs open, an installed one ahead of the system's, and supplies default
 * block preparation that only sets or clears a header flag.
 */
#include "audio/OutputDevice.h"

#include "audio/AlsaDevice.h"
#include "audio/PulseDevice.h"

namespace tactavo {

namespace {

// Not owned: it is never deleted here, so it must outlive its use.
OutputDevice* installed = nullptr;

// The sound server's device when one answers, else ALSA's, which is told why not.
OutputDevice& systemDevice()
{
    PulseDevice& server = PulseDevice::instance();
    if (server.reachable())
        return server;
    AlsaDevice::instance().noteServerAbsent(server.failureCause());
    return AlsaDevice::instance();
}

} // namespace

AudioResult OutputDevice::markPrepared(StreamHandle, BlockHeader& header)
{
    header.flags |= headerPrepared;
    return AudioResult::Ok;
}

AudioResult OutputDevice::markUnprepared(StreamHandle, BlockHeader& header)
{
    header.flags &= ~headerPrepared;
    return AudioResult::Ok;
}

OutputDevice& outputDevice()
{
    if (installed)
        return *installed;
    // Chosen once, at the first call with nothing installed; a server that appears later does not
    // change it.
    static OutputDevice& system = systemDevice();
    return system;
}

void setOutputDevice(OutputDevice* driver)
{
    installed = driver;
}

} // namespace tactavo
