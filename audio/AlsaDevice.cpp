#include "audio/AlsaDevice.h"

#include <alsa/asoundlib.h>

#include <algorithm>

namespace tactavo {

namespace {

// ALSA would print its own account of every failure on stderr; the program reports
// failures with its own messages instead.
void quiet(const char*, int, const char*, int, const char*, ...)
{
}

} // namespace

AlsaDevice& AlsaDevice::instance()
{
    static AlsaDevice device;
    return device;
}

AlsaDevice::AlsaDevice()
{
    snd_lib_error_set_handler(quiet);
}

AudioResult AlsaDevice::Open(StreamHandle& handle, int32_t deviceId, const WaveFormat& format,
    CompletionQueue& target, uint32_t, const char*)
{
    if (!KnownDevice(deviceId))
        return AudioResult::BadDeviceId;
    PcmLayout layout;
    if (!PcmLayout::FromFormat(format, layout))
        return AudioResult::BadFormat;
    auto reusable = std::find_if(streams_.begin(), streams_.end(),
        [&](const auto& s) { return !s->Open() && s->Layout() == layout; });
    if (reusable == streams_.end()) {
        // A closed stream of another layout would only hold a server connection open.
        std::erase_if(streams_, [](const auto& s) { return !s->Open(); });
        auto stream = std::make_unique<AlsaStream>(layout, volume_);
        const AudioResult code = stream->Connect();
        if (code != AudioResult::Ok)
            return code;
        streams_.push_back(std::move(stream));
        reusable = streams_.end() - 1;
    }
    AlsaStream* stream = reusable->get();
    stream->Begin(target);
    handle = reinterpret_cast<StreamHandle>(stream);
    return AudioResult::Ok;
}

AlsaStream* AlsaDevice::find(StreamHandle handle) const
{
    for (const auto& s : streams_) {
        if (reinterpret_cast<StreamHandle>(s.get()) == handle && s->Open())
            return s.get();
    }
    return nullptr;
}

AudioResult AlsaDevice::PrepareHeader(StreamHandle handle, BlockHeader& header)
{
    if (!find(handle))
        return AudioResult::InvalidHandle;
    return OutputDevice::PrepareHeader(handle, header);
}

AudioResult AlsaDevice::UnprepareHeader(StreamHandle handle, BlockHeader& header)
{
    if (!find(handle))
        return AudioResult::InvalidHandle;
    return OutputDevice::UnprepareHeader(handle, header);
}

AudioResult AlsaDevice::Write(StreamHandle handle, BlockHeader& header)
{
    AlsaStream* stream = find(handle);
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

AudioResult AlsaDevice::Reset(StreamHandle handle)
{
    AlsaStream* stream = find(handle);
    if (!stream)
        return AudioResult::InvalidHandle;
    stream->Reset();
    return AudioResult::Ok;
}

AudioResult AlsaDevice::Pause(StreamHandle handle)
{
    AlsaStream* stream = find(handle);
    if (!stream)
        return AudioResult::InvalidHandle;
    stream->Pause();
    return AudioResult::Ok;
}

AudioResult AlsaDevice::Restart(StreamHandle handle)
{
    AlsaStream* stream = find(handle);
    if (!stream)
        return AudioResult::InvalidHandle;
    stream->Restart();
    return AudioResult::Ok;
}

AudioResult AlsaDevice::Close(StreamHandle handle)
{
    AlsaStream* stream = find(handle);
    if (!stream)
        return AudioResult::InvalidHandle;
    if (!stream->Empty())
        return AudioResult::StillPlaying;
    stream->End();
    return AudioResult::Ok;
}

AudioResult AlsaDevice::GetVolume(int32_t deviceId, uint32_t& volume)
{
    if (!KnownDevice(deviceId))
        return AudioResult::BadDeviceId;
    volume = volume_.load(std::memory_order_relaxed);
    return AudioResult::Ok;
}

AudioResult AlsaDevice::SetVolume(int32_t deviceId, uint32_t volume)
{
    if (!KnownDevice(deviceId))
        return AudioResult::BadDeviceId;
    volume_.store(volume, std::memory_order_relaxed);
    return AudioResult::Ok;
}

int64_t AlsaDevice::OpenToFirstWriteNs(StreamHandle handle) const
{
    const AlsaStream* stream = find(handle);
    return stream ? stream->OpenToFirstWriteNs() : -1;
}

} // namespace tactavo
