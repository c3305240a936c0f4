/*
 * Maps waveOut-style calls onto playback streams on the sound server. A handle is the address of a
 * stream this object owns, and calls that take one look it up in the list first, so an unknown
 * handle yields an error code, or -1 from the timing query. Open adds a connected stream, Write
 * feeds it, and Close destroys it once it holds no blocks. The streams share one volume value,
 * kept here.
 */
#include "PulseWaveOut.h"

#include <algorithm>

PulseWaveOut& PulseWaveOut::instance()
{
    static PulseWaveOut device;
    return device;
}

bool PulseWaveOut::Reachable()
{
    return context_.Connect();
}

MMRESULT PulseWaveOut::Open(HWAVEOUT& handle, int32_t deviceId, const TkaWaveFormat& format,
    CompletionQueue& target, uint32_t, const char* streamName)
{
    // Device and format are checked before the server is contacted, so a bad argument gets its own
    // code even with no server running.
    if (!KnownDevice(deviceId))
        return MMSYSERR_BADDEVICEID;
    PcmLayout layout;
    if (!PcmLayout::FromFormat(format, layout))
        return WAVERR_BADFORMAT;
    // A server that went away since the last open is connected to anew.
    if (!context_.Connect())
        return MMSYSERR_NODRIVER;
    // Owned locally until connected: a failed connect destroys the stream on return and leaves the
    // caller's handle unwritten.
    auto stream = std::make_unique<PulseStream>(context_, layout, volume_, target);
    const MMRESULT code = stream->Connect(streamName);
    if (code != MMSYSERR_NOERROR)
        return code;
    // The address stays valid as the list grows, since only the owning pointers move.
    handle = reinterpret_cast<HWAVEOUT>(stream.get());
    streams_.push_back(std::move(stream));
    return MMSYSERR_NOERROR;
}

PulseStream* PulseWaveOut::find(HWAVEOUT handle) const
{
    // Compares addresses without dereferencing the handle, so a null or closed one can be passed
    // in.
    for (const auto& s : streams_) {
        if (reinterpret_cast<HWAVEOUT>(s.get()) == handle)
            return s.get();
    }
    return nullptr;
}

MMRESULT PulseWaveOut::PrepareHeader(HWAVEOUT handle, WaveHeader& header)
{
    if (!find(handle))
        return MMSYSERR_INVALHANDLE;
    return WaveOutDriver::PrepareHeader(handle, header);
}

MMRESULT PulseWaveOut::UnprepareHeader(HWAVEOUT handle, WaveHeader& header)
{
    if (!find(handle))
        return MMSYSERR_INVALHANDLE;
    return WaveOutDriver::UnprepareHeader(handle, header);
}

MMRESULT PulseWaveOut::Write(HWAVEOUT handle, WaveHeader& header)
{
    PulseStream* stream = find(handle);
    if (!stream)
        return MMSYSERR_INVALHANDLE;
    if (!(header.dwFlags & WHDR_PREPARED))
        return WAVERR_UNPREPARED;
    // The queue and the completion ring are both bounded; an overfull output is told so.
    if (!stream->Target().Reserve())
        return MMSYSERR_NOMEM;
    if (!stream->Queue(header)) {
        // Gives back the place reserved above, as a refused block will never post a completion to
        // use it.
        stream->Target().Unreserve();
        return MMSYSERR_NOMEM;
    }
    return MMSYSERR_NOERROR;
}

MMRESULT PulseWaveOut::Reset(HWAVEOUT handle)
{
    PulseStream* stream = find(handle);
    if (!stream)
        return MMSYSERR_INVALHANDLE;
    stream->Reset();
    return MMSYSERR_NOERROR;
}

MMRESULT PulseWaveOut::Pause(HWAVEOUT handle)
{
    PulseStream* stream = find(handle);
    if (!stream)
        return MMSYSERR_INVALHANDLE;
    stream->Pause();
    return MMSYSERR_NOERROR;
}

MMRESULT PulseWaveOut::Restart(HWAVEOUT handle)
{
    PulseStream* stream = find(handle);
    if (!stream)
        return MMSYSERR_INVALHANDLE;
    stream->Restart();
    return MMSYSERR_NOERROR;
}

MMRESULT PulseWaveOut::Close(HWAVEOUT handle)
{
    PulseStream* stream = find(handle);
    if (!stream)
        return MMSYSERR_INVALHANDLE;
    if (!stream->Empty())
        return WAVERR_STILLPLAYING;
    // Destroys the stream, so the pointer must not be used after this.
    std::erase_if(streams_, [&](const auto& s) { return s.get() == stream; });
    return MMSYSERR_NOERROR;
}

MMRESULT PulseWaveOut::GetVolume(int32_t deviceId, uint32_t& volume)
{
    if (!KnownDevice(deviceId))
        return MMSYSERR_BADDEVICEID;
    volume = volume_.load(std::memory_order_relaxed);
    return MMSYSERR_NOERROR;
}

MMRESULT PulseWaveOut::SetVolume(int32_t deviceId, uint32_t volume)
{
    if (!KnownDevice(deviceId))
        return MMSYSERR_BADDEVICEID;
    // The new value is stored before the streams are told, and setting the same volume again
    // causes no rewriting.
    if (volume_.exchange(volume, std::memory_order_relaxed) != volume) {
        for (const auto& s : streams_)
            s->VolumeChanged();
    }
    return MMSYSERR_NOERROR;
}

int64_t PulseWaveOut::OpenToFirstWriteNs(HWAVEOUT handle) const
{
    const PulseStream* stream = find(handle);
    return stream ? stream->OpenToFirstWriteNs() : -1;
}
