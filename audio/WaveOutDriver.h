#pragma once

#include "CompletionQueue.h"
#include "MMResult.h"
#include "TkaWaveFormat.h"
#include "WaveHeader.h"

#include <cstdint>

using HWAVEOUT = uintptr_t;

inline constexpr int32_t WAVE_MAPPER = -1;
inline constexpr uint32_t CALLBACK_WINDOW = 0x10000;
inline constexpr uint32_t WAVE_MAPPED = 0x0004;

// The wave-out device: streams of PCM blocks played back to back, each finished block
// posted to the stream's completion queue in order. Every call answers with a result
// code; the callers turn codes into messages. All calls come from the GUI thread.
class WaveOutDriver {
public:
    virtual ~WaveOutDriver() = default;

    // Opens a stream on deviceId (WAVE_MAPPER or 0: the one output of the program),
    // named for what it plays where the device shows streams to the user.
    virtual MMRESULT Open(HWAVEOUT& handle, int32_t deviceId, const TkaWaveFormat& format,
        CompletionQueue& target, uint32_t flags, const char* streamName) = 0;
    virtual MMRESULT PrepareHeader(HWAVEOUT handle, WaveHeader& header);
    virtual MMRESULT UnprepareHeader(HWAVEOUT handle, WaveHeader& header);
    // Queues a prepared block after the ones written before.
    virtual MMRESULT Write(HWAVEOUT handle, WaveHeader& header) = 0;
    // Discards everything queued at once; every queued block is posted as finished.
    virtual MMRESULT Reset(HWAVEOUT handle) = 0;
    virtual MMRESULT Pause(HWAVEOUT handle) = 0;
    virtual MMRESULT Restart(HWAVEOUT handle) = 0;
    // After Close the stream posts nothing more.
    virtual MMRESULT Close(HWAVEOUT handle) = 0;
    // The program's own output level on a device, for every stream of the program:
    // low 16 bits left, high 16 bits right, 0 silent to 65535 full, linear.
    virtual MMRESULT GetVolume(int32_t deviceId, uint32_t& volume) = 0;
    virtual MMRESULT SetVolume(int32_t deviceId, uint32_t volume) = 0;

protected:
    static bool KnownDevice(int32_t deviceId) { return deviceId == WAVE_MAPPER || deviceId == 0; }
};

// The device the outputs open unless another one was installed: the sound server's
// when one answers at the first call, ALSA's otherwise.
WaveOutDriver& waveOutDriver();
// Installs a device for the outputs opened from now on; nullptr goes back to the
// system's.
void setWaveOutDriver(WaveOutDriver* driver);
