#pragma once

#include "PulseContext.h"
#include "PulseStream.h"
#include "WaveOutDriver.h"

#include <atomic>
#include <memory>
#include <vector>

// The wave-out device as streams on the sound server (PulseAudio, or PipeWire through
// its PulseAudio service). One per process; its volume is the program's own level,
// applied to the samples as they are written, so neither the stream's nor the sink's
// volume on the server ever moves.
class PulseWaveOut : public WaveOutDriver {
public:
    static PulseWaveOut& instance();

    // Whether a sound server answers; connects when not connected.
    bool Reachable();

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

    // For measuring: nanoseconds from the stream's open to its first frames going to
    // the server; -1 when they have not yet or the handle is not open.
    int64_t OpenToFirstWriteNs(HWAVEOUT handle) const;

private:
    PulseWaveOut() = default;
    PulseStream* find(HWAVEOUT handle) const;

    PulseContext context_;
    std::vector<std::unique_ptr<PulseStream>> streams_;
    std::atomic<uint32_t> volume_{0xFFFFFFFF};
};
