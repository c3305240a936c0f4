#include "audio/StreamingDevice.h"

namespace tactavo {

AudioResult StreamingDevice::PrepareHeader(StreamHandle handle, BlockHeader& header)
{
    if (!find(handle))
        return AudioResult::InvalidHandle;
    return OutputDevice::PrepareHeader(handle, header);
}

AudioResult StreamingDevice::UnprepareHeader(StreamHandle handle, BlockHeader& header)
{
    if (!find(handle))
        return AudioResult::InvalidHandle;
    return OutputDevice::UnprepareHeader(handle, header);
}

AudioResult StreamingDevice::Write(StreamHandle handle, BlockHeader& header)
{
    DeviceStream* stream = find(handle);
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

AudioResult StreamingDevice::Reset(StreamHandle handle)
{
    DeviceStream* stream = find(handle);
    if (!stream)
        return AudioResult::InvalidHandle;
    stream->Reset();
    return AudioResult::Ok;
}

AudioResult StreamingDevice::Pause(StreamHandle handle)
{
    DeviceStream* stream = find(handle);
    if (!stream)
        return AudioResult::InvalidHandle;
    stream->Pause();
    return AudioResult::Ok;
}

AudioResult StreamingDevice::Restart(StreamHandle handle)
{
    DeviceStream* stream = find(handle);
    if (!stream)
        return AudioResult::InvalidHandle;
    stream->Restart();
    return AudioResult::Ok;
}

AudioResult StreamingDevice::Close(StreamHandle handle)
{
    DeviceStream* stream = find(handle);
    if (!stream)
        return AudioResult::InvalidHandle;
    if (!stream->Empty())
        return AudioResult::StillPlaying;
    end(*stream);
    return AudioResult::Ok;
}

AudioResult StreamingDevice::GetVolume(int32_t deviceId, uint32_t& volume)
{
    if (!KnownDevice(deviceId))
        return AudioResult::BadDeviceId;
    volume = volume_.load(std::memory_order_relaxed);
    return AudioResult::Ok;
}

AudioResult StreamingDevice::SetVolume(int32_t deviceId, uint32_t volume)
{
    if (!KnownDevice(deviceId))
        return AudioResult::BadDeviceId;
    if (volume_.exchange(volume, std::memory_order_relaxed) != volume)
        volumeChanged();
    return AudioResult::Ok;
}

int64_t StreamingDevice::OpenToFirstWriteNs(StreamHandle handle) const
{
    const DeviceStream* stream = find(handle);
    return stream ? stream->OpenToFirstWriteNs() : -1;
}

} // namespace tactavo
