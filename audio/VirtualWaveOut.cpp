/*
 * Simulates a wave-out device whose time moves only through Advance. Open appends a stream and
 * hands out its handle, Write queues prepared blocks on it, and play turns queued frames into
 * bytes in the stream's record, posting each block to the completion queue once it is used up.
 * Reset posts what is left without playing it, and must come before Close if blocks are still
 * queued. Each driver call first asks fails whether the test has scheduled an error, so a
 * scheduled error leaves streams, queues and volume as they were.
 */
#include "VirtualWaveOut.h"

#include <algorithm>
#include <utility>

MMRESULT VirtualWaveOut::Open(HWAVEOUT& handle, int32_t deviceId, const TkaWaveFormat& format,
    CompletionQueue& target, uint32_t flags, const char* streamName)
{
    lastOpenDevice_ = deviceId;
    lastOpenFlags_ = flags;
    MMRESULT code;
    if (fails(Call::Open, code))
        return code;
    if (!KnownDevice(deviceId))
        return MMSYSERR_BADDEVICEID;
    PcmLayout layout;
    if (!PcmLayout::FromFormat(format, layout))
        return WAVERR_BADFORMAT;
    // Built only after the checks have passed, so a refused open adds no stream and leaves the
    // caller's handle alone. The stream lives on the heap: pointers to it stay valid when the
    // vector grows.
    auto stream = std::make_unique<Stream>();
    stream->format.Assign(format);
    stream->layout = layout;
    stream->deviceId = deviceId;
    stream->flags = flags;
    stream->name = streamName;
    stream->target = &target;
    streams_.push_back(std::move(stream));
    // Index plus one: the first stream gets handle 1, and 0 stays free to mean no stream. Streams
    // are not removed, so a handle is not given out twice.
    handle = streams_.size();
    return MMSYSERR_NOERROR;
}

MMRESULT VirtualWaveOut::PrepareHeader(HWAVEOUT handle, WaveHeader& header)
{
    MMRESULT code;
    if (fails(Call::Prepare, code))
        return code;
    if (!openStream(handle))
        return MMSYSERR_INVALHANDLE;
    return WaveOutDriver::PrepareHeader(handle, header);
}

MMRESULT VirtualWaveOut::UnprepareHeader(HWAVEOUT handle, WaveHeader& header)
{
    MMRESULT code;
    if (fails(Call::Unprepare, code))
        return code;
    Stream* stream = openStream(handle);
    if (!stream)
        return MMSYSERR_INVALHANDLE;
    // Blocks are recognised by the address of their header, so a header must not move while it is
    // queued.
    const bool queued = std::any_of(stream->queue.begin(), stream->queue.end(),
        [&](const Stream::Block& b) { return b.header == &header; });
    if (queued)
        return WAVERR_STILLPLAYING;
    return WaveOutDriver::UnprepareHeader(handle, header);
}

MMRESULT VirtualWaveOut::Write(HWAVEOUT handle, WaveHeader& header)
{
    MMRESULT code;
    if (fails(Call::Write, code))
        return code;
    Stream* stream = openStream(handle);
    if (!stream)
        return MMSYSERR_INVALHANDLE;
    if (!(header.dwFlags & WHDR_PREPARED))
        return WAVERR_UNPREPARED;
    // Reserved once for each block, before it is queued; the matching Post comes later from play
    // or Reset. If there is no room, the block is not queued at all.
    if (!stream->target->Reserve())
        return MMSYSERR_NOMEM;
    // The tag is copied now, so the report names the open that wrote the block whatever happens to
    // the header's own tag later.
    stream->queue.push_back({ &header, header.openTag, 0 });
    return MMSYSERR_NOERROR;
}

MMRESULT VirtualWaveOut::Reset(HWAVEOUT handle)
{
    MMRESULT code;
    if (fails(Call::Reset, code))
        return code;
    Stream* stream = openStream(handle);
    if (!stream)
        return MMSYSERR_INVALHANDLE;
    // Posted in writing order, a half-played front block included. What it had already played
    // stays in the record, and the pause state does not change.
    for (const auto& block : stream->queue)
        stream->target->Post({ block.header, block.openTag });
    stream->queue.clear();
    return MMSYSERR_NOERROR;
}

MMRESULT VirtualWaveOut::Pause(HWAVEOUT handle)
{
    MMRESULT code;
    if (fails(Call::Pause, code))
        return code;
    Stream* stream = openStream(handle);
    if (!stream)
        return MMSYSERR_INVALHANDLE;
    stream->paused = true;
    return MMSYSERR_NOERROR;
}

MMRESULT VirtualWaveOut::Restart(HWAVEOUT handle)
{
    MMRESULT code;
    if (fails(Call::Restart, code))
        return code;
    Stream* stream = openStream(handle);
    if (!stream)
        return MMSYSERR_INVALHANDLE;
    stream->paused = false;
    return MMSYSERR_NOERROR;
}

MMRESULT VirtualWaveOut::Close(HWAVEOUT handle)
{
    MMRESULT code;
    if (fails(Call::Close, code))
        return code;
    Stream* stream = openStream(handle);
    if (!stream)
        return MMSYSERR_INVALHANDLE;
    // Closing now would drop these blocks without a report, so the caller has to reset first.
    if (!stream->queue.empty())
        return WAVERR_STILLPLAYING;
    // The stream stays in the list with its format and played bytes, so a test can still examine
    // it through Find; openStream no longer returns it.
    stream->open = false;
    stream->target = nullptr;
    return MMSYSERR_NOERROR;
}

MMRESULT VirtualWaveOut::GetVolume(int32_t deviceId, uint32_t& volume)
{
    MMRESULT code;
    if (fails(Call::GetVolume, code))
        return code;
    if (!KnownDevice(deviceId))
        return MMSYSERR_BADDEVICEID;
    volume = volume_;
    return MMSYSERR_NOERROR;
}

MMRESULT VirtualWaveOut::SetVolume(int32_t deviceId, uint32_t volume)
{
    MMRESULT code;
    if (fails(Call::SetVolume, code))
        return code;
    if (!KnownDevice(deviceId))
        return MMSYSERR_BADDEVICEID;
    // One level for all streams, applied as frames are played: a change also affects blocks that
    // are already queued.
    volume_ = volume;
    return MMSYSERR_NOERROR;
}

void VirtualWaveOut::FailNext(Call call, MMRESULT code, int after)
{
    // Each kind of call has one slot, so a second request replaces the first; MMSYSERR_NOERROR as
    // the code cancels it.
    failures_[size_t(call)] = { code, after };
}

void VirtualWaveOut::Advance(uint32_t frames)
{
    for (const auto& stream : streams_) {
        if (stream->open && !stream->paused)
            play(*stream, frames);
    }
}

VirtualWaveOut::Stream* VirtualWaveOut::Find(HWAVEOUT handle) const
{
    if (handle == 0 || handle > streams_.size())
        return nullptr;
    return streams_[handle - 1].get();
}

bool VirtualWaveOut::fails(Call call, MMRESULT& code)
{
    Failure& failure = failures_[size_t(call)];
    if (failure.code == MMSYSERR_NOERROR)
        return false;
    // Counts down only while a failure is scheduled. With after = 2 the next two calls go through
    // and the third fails; exchanging the code then clears the slot, so the fourth works again.
    if (failure.after-- > 0)
        return false;
    code = std::exchange(failure.code, MMSYSERR_NOERROR);
    return true;
}

VirtualWaveOut::Stream* VirtualWaveOut::openStream(HWAVEOUT handle) const
{
    // Find also returns closed streams; the device calls need this stricter form.
    Stream* stream = Find(handle);
    return stream && stream->open ? stream : nullptr;
}

// Whole frames only: the odd byte at the end of a block never reaches the output.
void VirtualWaveOut::play(Stream& stream, uint32_t frames)
{
    const uint32_t frameBytes = stream.layout.frameBytes();
    while (!stream.queue.empty()) {
        Stream::Block& block = stream.queue.front();
        // The division drops an incomplete frame: 4410 bytes at 4 bytes per frame count as 1102
        // frames, with 2 bytes left over.
        const uint32_t total = block.header->dwBufferLength / frameBytes;
        // Unused frames carry over to the next block. With 150 frames and blocks of 100 and 80,
        // the first block finishes and the second stops at 50, where the next Advance resumes.
        const uint32_t count = std::min(frames, total - block.framesPlayed);
        const size_t at = stream.played.size();
        stream.played.resize(at + size_t(count) * frameBytes);
        stream.layout.ApplyVolume(block.header->lpData + size_t(block.framesPlayed) * frameBytes,
            stream.played.data() + at, count, volume_);
        block.framesPlayed += count;
        frames -= count;
        // A block without a whole frame has a total of 0 and gets past this test, so it is
        // reported even when no frames are left to play.
        if (block.framesPlayed < total)
            return;
        stream.target->Post({ block.header, block.openTag });
        stream.queue.pop_front();
    }
}
