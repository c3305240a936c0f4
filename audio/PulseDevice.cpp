#include "audio/PulseDevice.h"

#include <algorithm>

namespace tactavo {

PulseDevice& PulseDevice::instance()
{
    static PulseDevice device;
    return device;
}

bool PulseDevice::Reachable()
{
    if (context_.Connect())
        return true;
    if (!context_.Kept())
        cause_ = context_.Failure();
    return false;
}

AudioResult PulseDevice::Open(StreamHandle& handle, int32_t deviceId, const WaveFormat& format,
    CompletionQueue& target, uint32_t, const char* streamName)
{
    if (!KnownDevice(deviceId))
        return AudioResult::BadDeviceId;
    PcmLayout layout;
    if (!PcmLayout::FromFormat(format, layout))
        return AudioResult::BadFormat;
    // A server that went away after it had answered is waited for by the stream, which
    // the connection's loop tells when it is back; one that never answered is asked now.
    if (!context_.Kept() && !context_.Connect()) {
        cause_ = context_.Failure();
        return AudioResult::NoDriver;
    }
    auto stream = std::make_unique<PulseStream>(context_, layout, volume_, target);
    const AudioResult code = stream->Connect(streamName);
    if (code != AudioResult::Ok)
        return code;
    handle = reinterpret_cast<StreamHandle>(stream.get());
    streams_.push_back(std::move(stream));
    return AudioResult::Ok;
}

DeviceStream* PulseDevice::find(StreamHandle handle) const
{
    for (const auto& s : streams_) {
        if (reinterpret_cast<StreamHandle>(s.get()) == handle)
            return s.get();
    }
    return nullptr;
}

// Each open is a stream of its own on the server: the next open makes a new one.
void PulseDevice::end(DeviceStream& stream)
{
    std::erase_if(streams_, [&](const auto& s) { return s.get() == &stream; });
}

// What the server holds was written at the old level.
void PulseDevice::volumeChanged()
{
    for (const auto& s : streams_)
        s->VolumeChanged();
}

} // namespace tactavo
