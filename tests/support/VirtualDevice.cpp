/*
 * Simulates an audio output in memory: blocks written to a stream wait in its queue, and advance()
 * alone moves playback on, adding volume-scaled frames to the stream's played buffer and posting
 * finished blocks to its completion queue. The device calls check in one order: a failure armed by
 * failNext() is answered first, then an unknown device or handle, then the state of the stream or
 * header. Closed streams stay in the list, so handles are not reused and find() still reaches what
 * a stream played. One volume serves all streams and is applied as frames are played, not when
 * they are written.
 */
#include "support/VirtualDevice.h"

#include <algorithm>
#include <utility>

namespace tactavo {

AudioResult VirtualDevice::open(StreamHandle& handle, int32_t deviceId, const WaveFormat& format,
                                CompletionQueue& target, uint32_t flags, const char* streamName)
{
    lastOpenDevice_ = deviceId;
    lastOpenFlags_ = flags;
    AudioResult code;
    if (fails(Call::Open, code))
        return code;
    if (!knownDevice(deviceId))
        return AudioResult::BadDeviceId;
    PcmLayout layout;
    if (!PcmLayout::fromFormat(format, layout))
        return AudioResult::BadFormat;
    auto stream = std::make_unique<Stream>();
    stream->format.assign(format);
    stream->layout = layout;
    stream->deviceId = deviceId;
    stream->flags = flags;
    stream->name = streamName;
    stream->target = &target;
    streams_.push_back(std::move(stream));
    // The size after the push is the handle, so the first stream gets 1 and 0 is left to mean no
    // stream in find().
    handle = streams_.size();
    return AudioResult::Ok;
}

AudioResult VirtualDevice::markPrepared(StreamHandle handle, BlockHeader& header)
{
    AudioResult code;
    if (fails(Call::Prepare, code))
        return code;
    if (!openStream(handle))
        return AudioResult::InvalidHandle;
    return OutputDevice::markPrepared(handle, header);
}

AudioResult VirtualDevice::markUnprepared(StreamHandle handle, BlockHeader& header)
{
    AudioResult code;
    if (fails(Call::Unprepare, code))
        return code;
    Stream* stream = openStream(handle);
    if (!stream)
        return AudioResult::InvalidHandle;
    // A block counts as queued until play() or reset() has posted it, because until then the queue
    // holds a pointer to its header.
    const bool queued = std::any_of(stream->queue.begin(), stream->queue.end(),
                                    [&](const Stream::Block& b) { return b.header == &header; });
    if (queued)
        return AudioResult::StillPlaying;
    return OutputDevice::markUnprepared(handle, header);
}

AudioResult VirtualDevice::write(StreamHandle handle, BlockHeader& header)
{
    AudioResult code;
    if (fails(Call::Write, code))
        return code;
    Stream* stream = openStream(handle);
    if (!stream)
        return AudioResult::InvalidHandle;
    if (!(header.flags & headerPrepared))
        return AudioResult::Unprepared;
    // A place for the completion is reserved before the block is queued, so a refusal leaves the
    // queue as it was.
    if (!stream->target->reserve())
        return AudioResult::NoMemory;
    // The tag is copied at the time of writing, so the completion carries that value even if the
    // header's tag changes later.
    stream->queue.push_back({&header, header.openTag, 0});
    return AudioResult::Ok;
}

AudioResult VirtualDevice::reset(StreamHandle handle)
{
    AudioResult code;
    if (fails(Call::Reset, code))
        return code;
    Stream* stream = openStream(handle);
    if (!stream)
        return AudioResult::InvalidHandle;
    // Unfinished blocks come back as completions too, in the order written, and no more of their
    // frames reach played.
    for (const auto& block : stream->queue)
        stream->target->post({block.header, block.openTag});
    stream->queue.clear();
    return AudioResult::Ok;
}

AudioResult VirtualDevice::pause(StreamHandle handle)
{
    AudioResult code;
    if (fails(Call::Pause, code))
        return code;
    Stream* stream = openStream(handle);
    if (!stream)
        return AudioResult::InvalidHandle;
    stream->paused = true;
    return AudioResult::Ok;
}

AudioResult VirtualDevice::restart(StreamHandle handle)
{
    AudioResult code;
    if (fails(Call::Restart, code))
        return code;
    Stream* stream = openStream(handle);
    if (!stream)
        return AudioResult::InvalidHandle;
    stream->paused = false;
    return AudioResult::Ok;
}

AudioResult VirtualDevice::close(StreamHandle handle)
{
    AudioResult code;
    if (fails(Call::Close, code))
        return code;
    Stream* stream = openStream(handle);
    if (!stream)
        return AudioResult::InvalidHandle;
    if (!stream->queue.empty())
        return AudioResult::StillPlaying;
    stream->open = false;
    stream->target = nullptr;
    return AudioResult::Ok;
}

AudioResult VirtualDevice::volume(int32_t deviceId, OutputVolume& volume)
{
    AudioResult code;
    if (fails(Call::Volume, code))
        return code;
    if (!knownDevice(deviceId))
        return AudioResult::BadDeviceId;
    volume = volume_;
    return AudioResult::Ok;
}

AudioResult VirtualDevice::setVolume(int32_t deviceId, OutputVolume volume)
{
    AudioResult code;
    if (fails(Call::SetVolume, code))
        return code;
    if (!knownDevice(deviceId))
        return AudioResult::BadDeviceId;
    volume_ = volume;
    return AudioResult::Ok;
}

void VirtualDevice::failNext(Call call, AudioResult code, int after)
{
    // Each kind of call holds one pending failure; arming it again replaces the code and the
    // count.
    failures_[size_t(call)] = {code, after};
}

void VirtualDevice::advance(uint32_t frames)
{
    for (const auto& stream : streams_) {
        if (stream->open && !stream->paused)
            play(*stream, frames);
    }
}

VirtualDevice::Stream* VirtualDevice::find(StreamHandle handle) const
{
    if (handle == 0 || handle > streams_.size())
        return nullptr;
    return streams_[handle - 1].get();
}

bool VirtualDevice::fails(Call call, AudioResult& code)
{
    Failure& failure = failures_[size_t(call)];
    if (failure.code == AudioResult::Ok)
        return false;
    // With after = 2 the calls find 2, 1 and 0 here: two pass and the third fails, which also
    // disarms the failure.
    if (failure.after-- > 0)
        return false;
    code = std::exchange(failure.code, AudioResult::Ok);
    return true;
}

VirtualDevice::Stream* VirtualDevice::openStream(StreamHandle handle) const
{
    Stream* stream = find(handle);
    return stream && stream->open ? stream : nullptr;
}

// Whole frames only: the odd byte at the end of a block never reaches the output.
void VirtualDevice::play(Stream& stream, uint32_t frames)
{
    const uint32_t frameBytes = stream.layout.frameBytes();
    // The frames left over carry on to the next block: of 100 frames over blocks of 60 and 80, the
    // first is finished and posted, and the second stays in front with 40 played. A block without
    // one whole frame is posted as soon as it is reached, even with no frames left.
    while (!stream.queue.empty()) {
        Stream::Block& block = stream.queue.front();
        const uint32_t total = block.header->size / frameBytes;
        const uint32_t count = std::min(frames, total - block.framesPlayed);
        const size_t at = stream.played.size();
        stream.played.resize(at + size_t(count) * frameBytes);
        stream.layout.applyVolume(block.header->data + size_t(block.framesPlayed) * frameBytes,
                                  stream.played.data() + at, count, volume_);
        block.framesPlayed += count;
        frames -= count;
        if (block.framesPlayed < total)
            return;
        stream.target->post({block.header, block.openTag});
        stream.queue.pop_front();
    }
}

} // namespace tactavo
