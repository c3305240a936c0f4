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
    return context_.Connect();
}

AudioResult PulseDevice::Open(StreamHandle& handle, int32_t deviceId, const WaveFormat& format,
    CompletionQueue& target, uint32_t, const char* streamName)
{
    if (!KnownDevice(deviceId))
        return AudioResult::BadDeviceId;
    PcmLayout layout;
    if (!PcmLayout::FromFormat(format, layout))
        return AudioResult::BadFormat;
    // A server that went away since the last open is connected to anew.
    if (!context_.Connect())
        return AudioResult::NoDriver;
    auto stream = std::make_unique<PulseStream>(context_, layout, volume_, target);
    const AudioResult code = stream->Connect(streamName);
    if (code != AudioResult::Ok)
        return code;
    handle = reinterpret_cast<StreamHandle>(stream.get());
    streams_.push_back(std::move(stream));
    return AudioResult::Ok;
}

PulseStream* PulseDevice::find(StreamHandle handle) const
{
    for (const auto& s : streams_) {
        if (reinterpret_cast<StreamHandle>(s.get()) == handle)
            return s.get();
    }
    return nullptr;
}

AudioResult PulseDevice::PrepareHeader(StreamHandle handle, BlockHeader& header)
{
    if (!find(handle))
        return AudioResult::InvalidHandle;
    return OutputDevice::PrepareHeader(handle, header);
}

AudioResult PulseDevice::UnprepareHeader(StreamHandle handle, BlockHeader& header)
{
    if (!find(handle))
        return AudioResult::InvalidHandle;
    return OutputDevice::UnprepareHeader(handle, header);
}

AudioResult PulseDevice::Write(StreamHandle handle, BlockHeader& header)
{
    PulseStream* stream = find(handle);
    if (!stream)
        return AudioResult::InvalidHandle;
    if (!(header.flags & HeaderPrepared))
        return AudioResult::Unprepared;
    // The queue and the completion ring are both bounded; an overfull output is told so.
    if (!stream->Target().Reserve())
        return AudioResult::NoMemory;
    if (!stream->Queue(header)) {
        stream->Target().Unreserve();
        return AudioResult::NoMemory;
    }
    return AudioResult::Ok;
}

AudioResult PulseDevice::Reset(StreamHandle handle)
{
    PulseStream* stream = find(handle);
    if (!stream)
        return AudioResult::InvalidHandle;
    stream->Reset();
    return AudioResult::Ok;
}

AudioResult PulseDevice::Pause(StreamHandle handle)
{
    PulseStream* stream = find(handle);
    if (!stream)
        return AudioResult::InvalidHandle;
    stream->Pause();
    return AudioResult::Ok;
}

AudioResult PulseDevice::Restart(StreamHandle handle)
{
    PulseStream* stream = find(handle);
    if (!stream)
        return AudioResult::InvalidHandle;
    stream->Restart();
    return AudioResult::Ok;
}

AudioResult PulseDevice::Close(StreamHandle handle)
{
    PulseStream* stream = find(handle);
    if (!stream)
        return AudioResult::InvalidHandle;
    if (!stream->Empty())
        return AudioResult::StillPlaying;
    std::erase_if(streams_, [&](const auto& s) { return s.get() == stream; });
    return AudioResult::Ok;
}

AudioResult PulseDevice::GetVolume(int32_t deviceId, uint32_t& volume)
{
    if (!KnownDevice(deviceId))
        return AudioResult::BadDeviceId;
    volume = volume_.load(std::memory_order_relaxed);
    return AudioResult::Ok;
}

AudioResult PulseDevice::SetVolume(int32_t deviceId, uint32_t volume)
{
    if (!KnownDevice(deviceId))
        return AudioResult::BadDeviceId;
    if (volume_.exchange(volume, std::memory_order_relaxed) != volume) {
        for (const auto& s : streams_)
            s->VolumeChanged();
    }
    return AudioResult::Ok;
}

int64_t PulseDevice::OpenToFirstWriteNs(StreamHandle handle) const
{
    const PulseStream* stream = find(handle);
    return stream ? stream->OpenToFirstWriteNs() : -1;
}

} // namespace tactavo
