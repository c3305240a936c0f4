#pragma once

#include "audio/AudioResult.h"
#include "audio/BlockFeed.h"
#include "audio/CompletionQueue.h"
#include "audio/DeviceStream.h"
#include "audio/EventFd.h"
#include "audio/PcmLayout.h"
#include "audio/PulseContext.h"
#include "audio/StreamTiming.h"

#include <pulse/stream.h>

#include <QSocketNotifier>
#include <QTimer>

#include <atomic>
#include <memory>
#include <string>

namespace tactavo {

// One open of the output device as a playback stream on the sound server. The server
// is kept supplied about a second ahead, so a program that is not scheduled for half a
// second is not heard; the loop thread of the connection wakes only when the server is
// down to half a second, and writes everything queued since in one piece. A block is
// reported as the server's playback position reaches its last frame: the window's
// thread, which wakes for each report anyway, times them itself, so that the loop
// thread does not wake for each block's end as well. A reset drops what the server
// holds at once, and a volume change rewrites what it holds beyond what has been heard.
// When the server or the stream goes away, the blocks not yet reported stay queued; once
// the server is back a new stream plays on from the first of them, so every block is
// still reported once, in order. A reset keeps the stream on the server, corked and
// emptied, so that nothing runs while it is idle and the next block starts at once: a
// new stream is a new node in a PipeWire graph, which takes its session manager some
// 20 ms to link. Where the listener is and how much to write are StreamTiming's to say:
// this class makes the server's calls and hands it the server's notices and reports.
class PulseStream : public DeviceStream, private PulseContext::Client {
public:
    PulseStream(PulseContext& context, const PcmLayout& layout, const std::atomic<OutputVolume>& volume,
                CompletionQueue& target);
    ~PulseStream();
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;

    // GUI thread, from here on. Creates the stream on the server, named for what it
    // plays; a result code on failure. While the server is away the stream waits for
    // it and plays once it is back.
    AudioResult connect(const char* name);
    // The client library's words for why connect() failed.
    const std::string& failure() const { return failure_; }
    // GUI thread, while the stream holds no blocks: a later open takes the idle stream
    // over, reporting to its own queue from now on.
    void reopen(CompletionQueue& target);
    const std::string& name() const { return name_; }
    const PcmLayout& layout() const { return layout_; }
    CompletionQueue& target() const override { return *target_; }
    // False when the queue is full.
    bool queue(BlockHeader& header) override;
    bool empty() const override { return feed_.empty(); }
    // Discards everything queued at once and posts each block as finished, in order;
    // the stream stays on the server, corked, until the next block.
    void reset() override;
    // Stops where the listener is; restart() goes on from there.
    void pause() override;
    void restart() override;
    // The program's volume has changed: what the server holds is written again with it.
    void volumeChanged();
    // How long after connect() the first frames went to the server, in nanoseconds; -1
    // until they have.
    int64_t openToFirstWriteNs() const override;

private:
    AudioResult failed(int error);
    void createStream();
    pa_buffer_attr bufferAttr(uint32_t leadMs) const;
    void dropStream();
    void lose();
    void connectionLost() override;
    void connectionBack() override;

    // The connection's loop thread, with the loop locked.
    static void onState(pa_stream* stream, void* self);
    static void onWriteRequest(pa_stream* stream, size_t bytes, void* self);
    static void onUnderflow(pa_stream* stream, void* self);
    static void onStarted(pa_stream* stream, void* self);
    static void onMoved(pa_stream* stream, void* self);
    static void onSuspended(pa_stream* stream, void* self);
    static void onTiming(pa_stream* stream, int success, void* self);
    static void onResynced(pa_stream* stream, int success, void* self);
    static void onWake(pa_mainloop_api* api, pa_io_event* event, int fd, pa_io_event_flags_t flags, void* self);
    static void onFillDue(pa_mainloop_api* api, pa_time_event* event, const struct timeval* tv, void* self);
    void fill();
    void writeSilence(int64_t frames);
    void planFill();
    void rewrite();
    void askForReport();
    // Locked, on either thread.
    void send(StreamTiming::Commands commands);
    bool requestTiming(pa_stream_success_cb_t answered);
    bool answer();
    void armFill(uint64_t micros);

    // The window's thread.
    void reportDue();
    void reportPlayed();

    PulseContext& context_;
    const PcmLayout layout_;
    const std::atomic<OutputVolume>& volume_;
    CompletionQueue* target_;
    std::string name_;
    std::string failure_;
    // Locked: the server's error when it ended the stream.
    int refusal_ = 0;
    EventFd wake_;
    pa_io_event* wakeEvent_ = nullptr;
    pa_time_event* fillEvent_ = nullptr;
    pa_stream* stream_ = nullptr;
    // Whether stream_ is null, for the GUI thread to look at without the lock.
    std::atomic<bool> streamless_{true};
    // Set by the loop when it ran out of blocks while the server wanted more and is
    // running short: only then does a new block need to wake it.
    std::atomic<bool> starved_{true};
    std::atomic<bool> volumeChanged_{false};
    std::atomic<int64_t> connectedAt_{0};
    std::atomic<int64_t> firstWriteAt_{0};

    // Loop-owned; the GUI thread touches them only with the loop locked.
    // Its positions are the server's write index, in frames.
    BlockFeed feed_;
    // Where the listener is, and what that asks of the server.
    StreamTiming timing_;
    // The server or the stream went away: a new stream is made once it is back.
    bool waiting_ = false;
    // The window's thread has a report timed for the oldest block placed whole.
    bool reportPlanned_ = false;

    // The window's thread's own: it wakes when the next block will have been heard, or
    // when the loop says the time has moved (a start, the server's first word on where
    // it is, the stream running dry).
    QTimer reportTimer_;
    EventFd replan_;
    std::unique_ptr<QSocketNotifier> replanNotifier_;
};

} // namespace tactavo
