#pragma once

#include "AlsaStream.h"
#include "WaveOutDriver.h"

#include <atomic>
#include <memory>
#include <vector>

// The wave-out device over ALSA's "default" PCM (which reaches PipeWire or PulseAudio
// where they run). One per process; its volume is the program's own output level,
// applied to every stream as it is written, never the system's master volume.
class AlsaWaveOut : public WaveOutDriver {
public:
    static AlsaWaveOut& instance();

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

    // For measuring: nanoseconds from the stream's open to its first frames reaching
    // the server; -1 when they have not yet or the handle is not open.
    int64_t OpenToFirstWriteNs(HWAVEOUT handle) const;

private:
    AlsaWaveOut();
    AlsaStream* find(HWAVEOUT handle) const;

    // Closed streams stay connected for the next open of the same layout.
    std::vector<std::unique_ptr<AlsaStream>> streams_;
    std::atomic<uint32_t> volume_{0xFFFFFFFF};
};
