#pragma once

#include "PcmLayout.h"
#include "WaveOutDriver.h"

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

// A wave-out device for tests: nothing plays until the test moves its clock on, and
// every sample that "came out" is kept. Finished blocks are posted through the same
// completion queue as on the real device, so they arrive when the test lets the event
// loop run, late ones included. Any call can be made to fail once with a chosen code.
class VirtualWaveOut : public WaveOutDriver {
public:
    enum class Call { Open, Prepare, Unprepare, Write, Reset, Pause, Restart, Close, GetVolume, SetVolume, Count };

    struct Stream {
        struct Block {
            WaveHeader* header;
            uint64_t openTag;
            uint32_t framesPlayed;
        };
        TkaWaveFormat format;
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

    MMRESULT Open(HWAVEOUT& handle, int32_t deviceId, const TkaWaveFormat& format, CompletionQueue& target,
        uint32_t flags, const char* streamName) override;
    MMRESULT PrepareHeader(HWAVEOUT handle, WaveHeader& header) override;
    MMRESULT UnprepareHeader(HWAVEOUT handle, WaveHeader& header) override;
    MMRESULT Write(HWAVEOUT handle, WaveHeader& header) override;
    MMRESULT Reset(HWAVEOUT handle) override;
    MMRESULT Pause(HWAVEOUT handle) override;
    MMRESULT Restart(HWAVEOUT handle) override;
    MMRESULT Close(HWAVEOUT handle) override;
    MMRESULT GetVolume(int32_t deviceId, uint32_t& volume) override;
    MMRESULT SetVolume(int32_t deviceId, uint32_t volume) override;

    // The call of that kind after the next `after` ones answers code and does nothing else.
    void FailNext(Call call, MMRESULT code, int after = 0);
    // Every open, unpaused stream plays up to frames more of its queue.
    void Advance(uint32_t frames);
    // The device and flags of the latest open, also of one that failed.
    int32_t LastOpenDevice() const { return lastOpenDevice_; }
    uint32_t LastOpenFlags() const { return lastOpenFlags_; }
    // Every stream ever opened, in the order of opening; handle n is Streams()[n - 1].
    const std::vector<std::unique_ptr<Stream>>& Streams() const { return streams_; }
    Stream* Find(HWAVEOUT handle) const;

private:
    bool fails(Call call, MMRESULT& code);
    Stream* openStream(HWAVEOUT handle) const;
    void play(Stream& stream, uint32_t frames);

    std::vector<std::unique_ptr<Stream>> streams_;
    struct Failure {
        MMRESULT code = MMSYSERR_NOERROR;
        int after = 0;
    };
    std::array<Failure, size_t(Call::Count)> failures_{};
    uint32_t volume_ = 0xFFFFFFFF;
    int32_t lastOpenDevice_ = 0;
    uint32_t lastOpenFlags_ = 0;
};
