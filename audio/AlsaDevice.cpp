#include "audio/AlsaDevice.h"

#include "audio/AlsaLibrary.h"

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
    if (AlsaLibrary::get().loaded())
        AlsaLibrary::get().lib_error_set_handler(quiet);
}

AudioResult AlsaDevice::open(StreamHandle& handle, int32_t deviceId, const WaveFormat& format, CompletionQueue& target,
                             uint32_t, const char*)
{
    if (!knownDevice(deviceId))
        return AudioResult::BadDeviceId;
    PcmLayout layout;
    if (!PcmLayout::fromFormat(format, layout))
        return AudioResult::BadFormat;
    auto reusable = std::find_if(streams_.begin(), streams_.end(),
                                 [&](const auto& s) { return !s->isOpen() && !s->broken() && s->layout() == layout; });
    if (reusable == streams_.end()) {
        // A closed stream of another layout would only hold a server connection open,
        // and a failed one nothing at all.
        std::erase_if(streams_, [](const auto& s) { return !s->isOpen(); });
        auto stream = std::make_unique<AlsaStream>(layout, volume_);
        const AudioResult code = stream->connect();
        if (code != AudioResult::Ok) {
            cause_ = stream->failure();
            return code;
        }
        streams_.push_back(std::move(stream));
        reusable = streams_.end() - 1;
    }
    AlsaStream* stream = reusable->get();
    stream->begin(target);
    handle = reinterpret_cast<StreamHandle>(stream);
    return AudioResult::Ok;
}

std::string AlsaDevice::failureCause() const
{
    if (serverCause_.empty() || cause_.empty())
        return cause_;
    return "Sound server: " + serverCause_ + ". Sound card: " + cause_ + ".";
}

DeviceStream* AlsaDevice::find(StreamHandle handle) const
{
    for (const auto& s : streams_) {
        if (reinterpret_cast<StreamHandle>(s.get()) == handle && s->isOpen())
            return s.get();
    }
    return nullptr;
}

// The connection stays for the next open of the same layout.
void AlsaDevice::end(DeviceStream& stream)
{
    static_cast<AlsaStream&>(stream).end();
}

} // namespace tactavo
