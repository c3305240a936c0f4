#pragma once

#include "audio/AudioResult.h"
#include "audio/BlockHeader.h"
#include "audio/CompletionQueue.h"
#include "audio/OutputVolume.h"
#include "audio/WaveFormat.h"

#include <cstdint>
#include <string>

namespace tactavo {

using StreamHandle = uintptr_t;

// The device identifier an output opens with unless told otherwise.
inline constexpr int32_t defaultDevice = -1;
// The first device by number; the program's one output is both.
inline constexpr int32_t firstDevice = 0;
// Open flags: finished blocks go to the given completion queue; the format is not PCM
// and the device is asked to convert it.
inline constexpr uint32_t reportToQueue = 0x10000;
inline constexpr uint32_t mappedFormat = 0x0004;

// An output device: streams of PCM blocks played back to back, each finished block
// posted to the stream's completion queue in order. Every call answers with a result
// code; the callers turn codes into messages. All calls come from the GUI thread.
class OutputDevice {
public:
    virtual ~OutputDevice() = default;

    // Opens a stream on deviceId (defaultDevice or firstDevice: the one output of the program),
    // named for what it plays where the device shows streams to the user.
    virtual AudioResult open(StreamHandle& handle, int32_t deviceId, const WaveFormat& format, CompletionQueue& target,
                             uint32_t flags, const char* streamName) = 0;
    virtual AudioResult markPrepared(StreamHandle handle, BlockHeader& header);
    virtual AudioResult markUnprepared(StreamHandle handle, BlockHeader& header);
    // Queues a prepared block after the ones written before.
    virtual AudioResult write(StreamHandle handle, BlockHeader& header) = 0;
    // Discards everything queued at once; every queued block is posted as finished.
    virtual AudioResult reset(StreamHandle handle) = 0;
    virtual AudioResult pause(StreamHandle handle) = 0;
    virtual AudioResult restart(StreamHandle handle) = 0;
    // After close() the stream posts nothing more.
    virtual AudioResult close(StreamHandle handle) = 0;
    // The program's own output level on a device, for every stream of the program.
    virtual AudioResult volume(int32_t deviceId, OutputVolume& volume) = 0;
    virtual AudioResult setVolume(int32_t deviceId, OutputVolume volume) = 0;
    // The system's own words for why the last open() failed, for telling the user what
    // is wrong; empty when it gave none.
    virtual std::string failureCause() const { return {}; }

protected:
    static bool knownDevice(int32_t deviceId) { return deviceId == defaultDevice || deviceId == firstDevice; }
};

// The device the outputs open unless another one was installed: the sound server's
// when one answers at the first call, ALSA's otherwise.
OutputDevice& outputDevice();
// Installs a device for the outputs opened from now on; nullptr goes back to the
// system's.
void setOutputDevice(OutputDevice* driver);

} // namespace tactavo
