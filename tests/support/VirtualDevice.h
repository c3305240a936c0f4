#pragma once

#include "audio/OutputDevice.h"
#include "audio/PcmLayout.h"

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace tactavo {

// An output device for tests: nothing plays until the test moves its clock on, and
// every sample that "came out" is kept. Finished blocks are posted through the same
// completion queue as on the real device, so they arrive when the test lets the event
// loop run, late ones included. Any call can be made to fail once with a chosen code.
class VirtualDevice : public OutputDevice {
public:
    enum class Call { Open, Prepare, Unprepare, Write, Reset, Pause, Restart, Close, GetVolume, SetVolume, Count };

    struct Stream {
        struct Block {
            BlockHeader* header;
            uint64_t openTag;
            uint32_t framesPlayed;
        };
        WaveFormat format;
        PcmLayout layout;
        int32_t deviceId = 0;
        uint32_t flags = 0;
        std::string name;
        bool open = true;
        bool paused = false;
        std::vector<uint8_t> played;
        std::deque<Block> queue;
        CompletionQueue* target = nullptr;
    };

    AudioResult Open(StreamHandle& handle, int32_t deviceId, const WaveFormat& format, CompletionQueue& target,
                     uint32_t flags, const char* streamName) override;
    AudioResult PrepareHeader(StreamHandle handle, BlockHeader& header) override;
    AudioResult UnprepareHeader(StreamHandle handle, BlockHeader& header) override;
    AudioResult Write(StreamHandle handle, BlockHeader& header) override;
    AudioResult Reset(StreamHandle handle) override;
    AudioResult Pause(StreamHandle handle) override;
    AudioResult Restart(StreamHandle handle) override;
    AudioResult Close(StreamHandle handle) override;
    AudioResult GetVolume(int32_t deviceId, uint32_t& volume) override;
    AudioResult SetVolume(int32_t deviceId, uint32_t volume) override;

    // The call of that kind after the next `after` ones answers code and does nothing else.
    void FailNext(Call call, AudioResult code, int after = 0);
    // Every open, unpaused stream plays up to frames more of its queue.
    void Advance(uint32_t frames);
    // The device and flags of the latest open, also of one that failed.
    int32_t LastOpenDevice() const { return lastOpenDevice_; }
    uint32_t LastOpenFlags() const { return lastOpenFlags_; }
    // Every stream ever opened, in the order of opening; handle n is Streams()[n - 1].
    const std::vector<std::unique_ptr<Stream>>& Streams() const { return streams_; }
    Stream* Find(StreamHandle handle) const;

private:
    bool fails(Call call, AudioResult& code);
    Stream* openStream(StreamHandle handle) const;
    void play(Stream& stream, uint32_t frames);

    std::vector<std::unique_ptr<Stream>> streams_;
    struct Failure {
        AudioResult code = AudioResult::Ok;
        int after = 0;
    };
    std::array<Failure, size_t(Call::Count)> failures_{};
    uint32_t volume_ = 0xFFFFFFFF;
    int32_t lastOpenDevice_ = 0;
    uint32_t lastOpenFlags_ = 0;
};

} // namespace tactavo
