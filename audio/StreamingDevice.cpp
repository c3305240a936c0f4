/*
 * Turns calls made with a stream handle into calls on the stream behind it, refusing an unknown
 * handle before anything changes. A block is marked prepared, then written, which reserves a place
 * in the completion target and queues the block. The volume stands apart: it is one atomic level
 * for the whole device, read and set without any stream being open.
 */
#include "audio/StreamingDevice.h"

namespace tactavo {

AudioResult StreamingDevice::markPrepared(StreamHandle handle, BlockHeader& header)
{
    if (!find(handle))
        return AudioResult::InvalidHandle;
    return OutputDevice::markPrepared(handle, header);
}

AudioResult StreamingDevice::markUnprepared(StreamHandle handle, BlockHeader& header)
{
    if (!find(handle))
        return AudioResult::InvalidHandle;
    return OutputDevice::markUnprepared(handle, header);
}

AudioResult StreamingDevice::write(StreamHandle handle, BlockHeader& header)
{
    DeviceStream* stream = find(handle);
    if (!stream)
        return AudioResult::InvalidHandle;
    if (!(header.flags & HeaderPrepared))
        return AudioResult::Unprepared;
    // The queue and the completion ring are both bounded; an overfull output is told so.
    if (!stream->target().reserve())
        return AudioResult::NoMemory;
    // The place is reserved before the block is queued, so a block that finishes at once already
    // has room for its report. When the queue refuses the block, the place is given back, or
    // refused writes would use up the target.
    if (!stream->queue(header)) {
        stream->target().unreserve();
        return AudioResult::NoMemory;
    }
    return AudioResult::Ok;
}

AudioResult StreamingDevice::reset(StreamHandle handle)
{
    DeviceStream* stream = find(handle);
    if (!stream)
        return AudioResult::InvalidHandle;
    stream->reset();
    return AudioResult::Ok;
}

AudioResult StreamingDevice::pause(StreamHandle handle)
{
    DeviceStream* stream = find(handle);
    if (!stream)
        return AudioResult::InvalidHandle;
    stream->pause();
    return AudioResult::Ok;
}

AudioResult StreamingDevice::restart(StreamHandle handle)
{
    DeviceStream* stream = find(handle);
    if (!stream)
        return AudioResult::InvalidHandle;
    stream->restart();
    return AudioResult::Ok;
}

AudioResult StreamingDevice::close(StreamHandle handle)
{
    DeviceStream* stream = find(handle);
    if (!stream)
        return AudioResult::InvalidHandle;
    // A stream that still holds blocks stays open and its handle stays valid, so the caller can
    // close again once it is empty.
    if (!stream->empty())
        return AudioResult::StillPlaying;
    end(*stream);
    return AudioResult::Ok;
}

AudioResult StreamingDevice::volume(int32_t deviceId, OutputVolume& volume)
{
    if (!knownDevice(deviceId))
        return AudioResult::BadDeviceId;
    volume = volume_.load(std::memory_order_relaxed);
    return AudioResult::Ok;
}

AudioResult StreamingDevice::setVolume(int32_t deviceId, OutputVolume volume)
{
    if (!knownDevice(deviceId))
        return AudioResult::BadDeviceId;
    // The new level is stored before the hook runs, so a hook that reads volume_ sees it; setting
    // the same level again calls nothing.
    if (volume_.exchange(volume, std::memory_order_relaxed) != volume)
        volumeChanged();
    return AudioResult::Ok;
}

int64_t StreamingDevice::openToFirstWriteNs(StreamHandle handle) const
{
    const DeviceStream* stream = find(handle);
    return stream ? stream->openToFirstWriteNs() : -1;
}

} // namespace tactavo
