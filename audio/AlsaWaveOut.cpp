/*
 * Lends out AlsaStream connections as wave-out handles: a handle is the address of a stream in
 * streams_, and it is looked up there before the stream is touched. Opening reuses a closed
 * connection of the same layout or makes a new one, while closing only ends the open and leaves
 * the connection in the list. The streams share one level, volume_. A header must be prepared
 * before Write accepts it.
 */
#include "AlsaWaveOut.h"

#include <alsa/asoundlib.h>

#include <algorithm>

namespace {

// ALSA would print its own account of every failure on stderr; the program reports
// failures with its own messages instead.
void quiet(const char*, int, const char*, int, const char*, ...)
{
}

} // namespace

AlsaWaveOut& AlsaWaveOut::instance()
{
    static AlsaWaveOut device;
    return device;
}

AlsaWaveOut::AlsaWaveOut()
{
    // The handler is global to the ALSA library, so it is set here, before Open can connect a
    // first stream.
    snd_lib_error_set_handler(quiet);
}

MMRESULT AlsaWaveOut::Open(HWAVEOUT& handle, int32_t deviceId, const TkaWaveFormat& format,
    CompletionQueue& target, uint32_t, const char*)
{
    if (!KnownDevice(deviceId))
        return MMSYSERR_BADDEVICEID;
    PcmLayout layout;
    if (!PcmLayout::FromFormat(format, layout))
        return WAVERR_BADFORMAT;
    // Searched before the list is pruned below, so a closed stream that fits is kept.
    auto reusable = std::find_if(streams_.begin(), streams_.end(),
        [&](const auto& s) { return !s->Open() && s->Layout() == layout; });
    if (reusable == streams_.end()) {
        // A closed stream of another layout would only hold a server connection open.
        std::erase_if(streams_, [](const auto& s) { return !s->Open(); });
        auto stream = std::make_unique<AlsaStream>(layout, volume_);
        const MMRESULT code = stream->Connect();
        // The new stream goes with its unique_ptr here, so streams_ holds only streams that
        // connected.
        if (code != MMSYSERR_NOERROR)
            return code;
        streams_.push_back(std::move(stream));
        // push_back can move the vector's storage, so the iterator is taken afresh; the streams
        // themselves stay put, which keeps earlier handles valid.
        reusable = streams_.end() - 1;
    }
    AlsaStream* stream = reusable->get();
    stream->Begin(target);
    handle = reinterpret_cast<HWAVEOUT>(stream);
    return MMSYSERR_NOERROR;
}

// Compares addresses without following the handle, so a null or stale one gives nullptr, as does a
// stream that is closed but still listed.
AlsaStream* AlsaWaveOut::find(HWAVEOUT handle) const
{
    for (const auto& s : streams_) {
        if (reinterpret_cast<HWAVEOUT>(s.get()) == handle && s->Open())
            return s.get();
    }
    return nullptr;
}

MMRESULT AlsaWaveOut::PrepareHeader(HWAVEOUT handle, WaveHeader& header)
{
    if (!find(handle))
        return MMSYSERR_INVALHANDLE;
    return WaveOutDriver::PrepareHeader(handle, header);
}

MMRESULT AlsaWaveOut::UnprepareHeader(HWAVEOUT handle, WaveHeader& header)
{
    // Headers therefore have to be unprepared before Close, not after it.
    if (!find(handle))
        return MMSYSERR_INVALHANDLE;
    return WaveOutDriver::UnprepareHeader(handle, header);
}

MMRESULT AlsaWaveOut::Write(HWAVEOUT handle, WaveHeader& header)
{
    AlsaStream* stream = find(handle);
    if (!stream)
        return MMSYSERR_INVALHANDLE;
    if (!(header.dwFlags & WHDR_PREPARED))
        return WAVERR_UNPREPARED;
    // The queue and the completion ring are both bounded; an overfull output is told so.
    if (!stream->Target().Reserve())
        return MMSYSERR_NOMEM;
    // The completion place is reserved first because the feeder may finish the block as soon as it
    // is queued. If the queue refuses it, no completion will follow, so the place is given back.
    if (!stream->Queue(header)) {
        stream->Target().Unreserve();
        return MMSYSERR_NOMEM;
    }
    return MMSYSERR_NOERROR;
}

MMRESULT AlsaWaveOut::Reset(HWAVEOUT handle)
{
    AlsaStream* stream = find(handle);
    if (!stream)
        return MMSYSERR_INVALHANDLE;
    stream->Reset();
    return MMSYSERR_NOERROR;
}

MMRESULT AlsaWaveOut::Pause(HWAVEOUT handle)
{
    AlsaStream* stream = find(handle);
    if (!stream)
        return MMSYSERR_INVALHANDLE;
    stream->Pause();
    return MMSYSERR_NOERROR;
}

MMRESULT AlsaWaveOut::Restart(HWAVEOUT handle)
{
    AlsaStream* stream = find(handle);
    if (!stream)
        return MMSYSERR_INVALHANDLE;
    stream->Restart();
    return MMSYSERR_NOERROR;
}

MMRESULT AlsaWaveOut::Close(HWAVEOUT handle)
{
    AlsaStream* stream = find(handle);
    if (!stream)
        return MMSYSERR_INVALHANDLE;
    // Blocks not yet reported hold the close back; Reset clears them.
    if (!stream->Empty())
        return WAVERR_STILLPLAYING;
    stream->End();
    return MMSYSERR_NOERROR;
}

MMRESULT AlsaWaveOut::GetVolume(int32_t deviceId, uint32_t& volume)
{
    if (!KnownDevice(deviceId))
        return MMSYSERR_BADDEVICEID;
    volume = volume_.load(std::memory_order_relaxed);
    return MMSYSERR_NOERROR;
}

MMRESULT AlsaWaveOut::SetVolume(int32_t deviceId, uint32_t volume)
{
    if (!KnownDevice(deviceId))
        return MMSYSERR_BADDEVICEID;
    volume_.store(volume, std::memory_order_relaxed);
    return MMSYSERR_NOERROR;
}

int64_t AlsaWaveOut::OpenToFirstWriteNs(HWAVEOUT handle) const
{
    const AlsaStream* stream = find(handle);
    return stream ? stream->OpenToFirstWriteNs() : -1;
}
