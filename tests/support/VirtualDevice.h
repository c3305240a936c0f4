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
    enum class Call { Open, Prepare, Unprepare, Write, Reset, Pause, Restart, Close, Volume, SetVolume, Count };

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

    AudioResult open(StreamHandle& handle, int32_t deviceId, const WaveFormat& format, CompletionQueue& target,
                     uint32_t flags, const char* streamName) override;
    AudioResult markPrepared(StreamHandle handle, BlockHeader& header) override;
    AudioResult markUnprepared(StreamHandle handle, BlockHeader& header) override;
    AudioResult write(StreamHandle handle, BlockHeader& header) override;
    AudioResult reset(StreamHandle handle) override;
    AudioResult pause(StreamHandle handle) override;
    AudioResult restart(StreamHandle handle) override;
    AudioResult close(StreamHandle handle) override;
    AudioResult volume(int32_t deviceId, OutputVolume& volume) override;
    AudioResult setVolume(int32_t deviceId, OutputVolume volume) override;

    // The call of that kind after the next `after` ones answers code and does nothing else.
    void failNext(Call call, AudioResult code, int after = 0);
    // Every open, unpaused stream plays up to frames more of its queue.
    void advance(uint32_t frames);
    // The device and flags of the latest open, also of one that failed.
    int32_t lastOpenDevice() const { return lastOpenDevice_; }
    uint32_t lastOpenFlags() const { return lastOpenFlags_; }
    // Every stream ever opened, in the order of opening; handle n is streams()[n - 1].
    const std::vector<std::unique_ptr<Stream>>& streams() const { return streams_; }
    Stream* find(StreamHandle handle) const;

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
    OutputVolume volume_;
    int32_t lastOpenDevice_ = 0;
    uint32_t lastOpenFlags_ = 0;
};

} // namespace tactavo
