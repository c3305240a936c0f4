/*
 * Turns calls made with a handle into calls on the open stream behind it. Each operation passes a
 * lambda to withStream, which looks the handle up through the derived class's find and runs the
 * lambda only on a hit. Volume calls go by device id instead and share one atomic level across all
 * ids.
 */
#include "audio/StreamingDevice.h"

namespace tactavo {

template <typename Call> AudioResult StreamingDevice::withStream(StreamHandle handle, Call call)
{
    DeviceStream* stream = find(handle);
    return stream ? call(*stream) : AudioResult::InvalidHandle;
}

AudioResult StreamingDevice::markPrepared(StreamHandle handle, BlockHeader& header)
{
    // The lookup serves only as the handle check. The base is named explicitly because an
    // unqualified call would dispatch back here and recurse without end.
    return withStream(handle, [&](DeviceStream&) { return OutputDevice::markPrepared(handle, header); });
}

AudioResult StreamingDevice::markUnprepared(StreamHandle handle, BlockHeader& header)
{
    return withStream(handle, [&](DeviceStream&) { return OutputDevice::markUnprepared(handle, header); });
}

AudioResult StreamingDevice::write(StreamHandle handle, BlockHeader& header)
{
    return withStream(handle, [&](DeviceStream& stream) { return queue(stream, header); });
}

AudioResult StreamingDevice::queue(DeviceStream& stream, BlockHeader& header)
{
    if (!(header.flags & headerPrepared))
        return AudioResult::Unprepared;
    // The queue and the completion ring are both bounded; an overfull output is told so.
    if (!stream.target().reserve())
        return AudioResult::NoMemory;
    // The completion place is taken before the block is queued, so a refused block must give it
    // back or the output would slowly lose capacity.
    if (!stream.queue(header)) {
        stream.target().unreserve();
        return AudioResult::NoMemory;
    }
    return AudioResult::Ok;
}

AudioResult StreamingDevice::reset(StreamHandle handle)
{
    return withStream(handle, [](DeviceStream& stream) {
        stream.reset();
        return AudioResult::Ok;
    });
}

AudioResult StreamingDevice::pause(StreamHandle handle)
{
    return withStream(handle, [](DeviceStream& stream) {
        stream.pause();
        return AudioResult::Ok;
    });
}

AudioResult StreamingDevice::restart(StreamHandle handle)
{
    return withStream(handle, [](DeviceStream& stream) {
        stream.restart();
        return AudioResult::Ok;
    });
}

AudioResult StreamingDevice::close(StreamHandle handle)
{
    return withStream(handle, [this](DeviceStream& stream) {
        if (!stream.empty())
            return AudioResult::StillPlaying;
        // The handle dies here, so the stream is not touched afterwards.
        end(stream);
        return AudioResult::Ok;
    });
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
    // The new level is stored before volumeChanged runs, and exchange returns the old one, so
    // setting the same level twice notifies once at most.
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
