#pragma once

#include "audio/AlsaLibrary.h"
#include "audio/AudioResult.h"
#include "audio/BlockFeed.h"
#include "audio/BlockHeader.h"
#include "audio/CompletionQueue.h"
#include "audio/DeviceStream.h"
#include "audio/EventFd.h"
#include "audio/PcmLayout.h"

#include <atomic>
#include <memory>
#include <semaphore>
#include <thread>

namespace tactavo {

// One PCM connection to ALSA's "default" device and the feeder thread that keeps it
// supplied. The feeder writes the queued blocks back to back, applies the device volume
// as it writes, fills with silence when the queue runs dry (so the position keeps
// counting), and posts each block as soon as the position shows its last frame played.
// The connection outlives an open: on close it is dropped and prepared, so the next
// open of the same layout starts at once. When the device fails for good (its sound
// server went away) the feeder closes it, keeps the blocks not yet reported and opens
// it again a few times a second; once it is back it plays on from the first of them. A
// connection that has failed is never handed to a new open.
class AlsaStream : public DeviceStream {
public:
    AlsaStream(const PcmLayout& layout, const std::atomic<OutputVolume>& volume);
    ~AlsaStream();
    AlsaStream(const AlsaStream&) = delete;
    AlsaStream& operator=(const AlsaStream&) = delete;

    // Opens and configures the PCM and starts the feeder; a result code on failure.
    AudioResult connect();
    const PcmLayout& layout() const { return layout_; }
    // After a failed connect(): the system's own words for why.
    const char* failure() const;
    // Whether the device has failed since connect(): not to be opened again.
    bool broken() const { return broken_.load(std::memory_order_relaxed); }

    // GUI thread. begin() starts an open that posts to target, end() finishes it.
    void begin(CompletionQueue& target);
    bool isOpen() const { return open_; }
    // How long after the start of the current open its first frames went to the
    // server, in nanoseconds; -1 until they have.
    int64_t openToFirstWriteNs() const override;
    CompletionQueue& target() const override { return *guiTarget_; }
    // False when the queue is full.
    bool queue(BlockHeader& header) override;
    bool empty() const override { return feed_.empty(); }
    // Discards every queued block at once and posts each as finished, in order.
    void reset() override;
    // Stops where the listener is; restart() goes on from there.
    void pause() override;
    void restart() override;
    void end();

private:
    enum class Command { None, Begin, Reset, Pause, Restart, End, Quit };

    AudioResult connectPcm();
    AudioResult configure();
    void send(Command command);
    void run();
    void execute(Command command);
    void service();
    void fill();
    bool produce(int64_t count);
    bool position(int64_t& played);
    void restartPcm();
    static int64_t now();
    bool recover(long error);
    void lose();
    void reconnect();

    const AlsaLibrary& alsa_ = AlsaLibrary::get();
    const PcmLayout layout_;
    const std::atomic<OutputVolume>& volume_;
    snd_pcm_t* pcm_ = nullptr;
    int error_ = 0;
    std::atomic<bool> broken_{false};
    EventFd wake_;
    std::thread feeder_;
    std::atomic<Command> command_{Command::None};
    std::binary_semaphore commandDone_{0};
    bool open_ = false;
    std::atomic<int64_t> beganAt_{0};
    std::atomic<int64_t> firstWriteAt_{0};
    CompletionQueue* guiTarget_ = nullptr;

    BlockFeed feed_;

    // Feeder-owned from here on.
    CompletionQueue* target_ = nullptr;
    bool feeding_ = false;
    bool paused_ = false;
    bool started_ = false;
    int64_t written_ = 0;
    // Set while the device is lost: when to try opening it again.
    int64_t retryAt_ = 0;
    std::unique_ptr<uint8_t[]> scratch_;
    snd_pcm_uframes_t scratchCapacity_ = 0;
    int64_t scratchOffset_ = 0;
    int64_t scratchFrames_ = 0;
    snd_pcm_uframes_t periodFrames_ = 0;
    snd_pcm_uframes_t bufferFrames_ = 0;
    int64_t targetFill_ = 0;
    long tickNs_ = 0;
};

} // namespace tactavo
