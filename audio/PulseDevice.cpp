#include "audio/PulseDevice.h"

#include <algorithm>

namespace tactavo {

PulseDevice& PulseDevice::instance()
{
    static PulseDevice device;
    return device;
}

bool PulseDevice::reachable()
{
    if (context_.connect())
        return true;
    if (!context_.kept())
        cause_ = context_.failure();
    return false;
}

AudioResult PulseDevice::open(StreamHandle& handle, int32_t deviceId, const WaveFormat& format, CompletionQueue& target,
                              uint32_t, const char* streamName)
{
    if (!knownDevice(deviceId))
        return AudioResult::BadDeviceId;
    PcmLayout layout;
    if (!PcmLayout::fromFormat(format, layout))
        return AudioResult::BadFormat;
    // A server that went away after it had answered is waited for by the stream, which
    // the connection's loop tells when it is back; one that never answered is asked now.
    if (!context_.kept() && !context_.connect()) {
        cause_ = context_.failure();
        return AudioResult::NoDriver;
    }
    std::unique_ptr<PulseStream> stream = takeIdle(layout, streamName);
    if (stream) {
        stream->reopen(target);
    } else {
        stream = std::make_unique<PulseStream>(context_, layout, volume_, target);
        const AudioResult code = stream->connect(streamName);
        if (code != AudioResult::Ok) {
            cause_ = stream->failure();
            return code;
        }
    }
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

std::unique_ptr<PulseStream> PulseDevice::takeIdle(const PcmLayout& layout, const char* name)
{
    const auto same = [&](const auto& s) { return s->layout() == layout && s->name() == name; };
    const auto idle = std::find_if(idle_.begin(), idle_.end(), same);
    if (idle == idle_.end())
        return nullptr;
    std::unique_ptr<PulseStream> stream = std::move(*idle);
    idle_.erase(idle);
    return stream;
}

// The stream is empty (a close has reset it) and corked: kept for the next open, in
// place of an older one of the same kind.
void PulseDevice::end(DeviceStream& stream)
{
    const auto closed = std::find_if(streams_.begin(), streams_.end(),
                                     [&](const auto& s) { return s.get() == &stream; });
    if (closed == streams_.end())
        return;
    std::unique_ptr<PulseStream> kept = std::move(*closed);
    streams_.erase(closed);
    const std::unique_ptr<PulseStream> older = takeIdle(kept->layout(), kept->name().c_str());
    idle_.push_back(std::move(kept));
}

// What the server holds was written at the old level.
void PulseDevice::volumeChanged()
{
    for (const auto& s : streams_)
        s->volumeChanged();
}

} // namespace tactavo
