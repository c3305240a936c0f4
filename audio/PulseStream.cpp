#include "audio/PulseStream.h"

#include <pulse/error.h>
#include <pulse/rtclock.h>
#include <pulse/timeval.h>

#include <algorithm>
#include <optional>

namespace tactavo {

namespace {

// The stream writes ahead on its own wake-ups (StreamTiming), not at the server's
// requests: the server asks each time it has played requestMs since it last asked,
// whatever it holds, and every request wakes the loop, so it is asked to do so rarely.
// Asked without latency adjustment for a target of 2 * requestMs + a lead, the server
// runs its device that lead ahead. The target stays within the largest buffer the server
// keeps for a stream (maxServerBytes), which a fast layout would pass at the full
// requestMs.
constexpr uint32_t requestMs = 10000;
constexpr uint32_t maxServerBytes = 4 * 1024 * 1024;
// How long a stream's creation may take before the open counts as failed.
constexpr int streamTimeoutMs = 3000;
// A stream the server ended while the connection stayed up is made again after this.
constexpr uint64_t recreateAfterUs = 200000;

int64_t nowNs()
{
    return int64_t(pa_rtclock_now()) * 1000;
}

AudioResult openCode(int error)
{
    switch (error) {
    case PA_ERR_NOENTITY:
        return AudioResult::NoDriver;
    case PA_ERR_NOTSUPPORTED:
    case PA_ERR_INVALID:
        return AudioResult::BadFormat;
    case PA_ERR_ACCESS:
    case PA_ERR_BUSY:
        return AudioResult::Allocated;
    case PA_ERR_TOOLARGE:
        return AudioResult::NoMemory;
    default:
        return AudioResult::Error;
    }
}

void forget(pa_operation* operation)
{
    if (operation)
        pa_operation_unref(operation);
}

} // namespace

PulseStream::PulseStream(PulseContext& context, const PcmLayout& layout, const std::atomic<OutputVolume>& volume,
                         CompletionQueue& target)
    : context_(context), layout_(layout), volume_(volume), target_(&target), feed_(layout), timing_(layout.rate)
{
    reportTimer_.setSingleShot(true);
    reportTimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&reportTimer_, &QTimer::timeout, &reportTimer_, [this] { reportDue(); });
    if (replan_.valid()) {
        replanNotifier_ = std::make_unique<QSocketNotifier>(replan_.fd(), QSocketNotifier::Read);
        QObject::connect(replanNotifier_.get(), &QSocketNotifier::activated, replanNotifier_.get(), [this] {
            replan_.drain();
            reportDue();
        });
    }
}

PulseStream::~PulseStream()
{
    {
        PulseContext::Locker locked(context_);
        context_.detach(*this);
        dropStream();
        pa_mainloop_api* api = pa_threaded_mainloop_get_api(context_.loop());
        if (fillEvent_)
            api->time_free(fillEvent_);
        if (wakeEvent_)
            api->io_free(wakeEvent_);
    }
}

AudioResult PulseStream::connect(const char* name)
{
    name_ = name;
    if (!wake_.valid() || !replanNotifier_)
        return AudioResult::NoMemory;
    PulseContext::Locker locked(context_);
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(context_.loop());
    wakeEvent_ = api->io_new(api, wake_.fd(), PA_IO_EVENT_INPUT, onWake, this);
    fillEvent_ = pa_context_rttime_new(context_.context(), PA_USEC_INVALID, onFillDue, this);
    if (!wakeEvent_ || !fillEvent_)
        return AudioResult::NoMemory;
    context_.attach(*this);
    connectedAt_.store(nowNs(), std::memory_order_relaxed);
    if (!context_.up()) {
        waiting_ = true;
        return AudioResult::Ok;
    }
    refusal_ = PA_OK;
    createStream();
    if (!stream_)
        return failed(pa_context_errno(context_.context()));
    context_.waitUntil([this] { return !stream_ || pa_stream_get_state(stream_) == PA_STREAM_READY; }, streamTimeoutMs);
    // A server that went away meanwhile is waited for like one that was away already.
    if (!context_.up() || (stream_ && pa_stream_get_state(stream_) == PA_STREAM_READY))
        return AudioResult::Ok;
    const int error = refusal_ != PA_OK ? refusal_ : pa_context_errno(context_.context());
    waiting_ = false;
    dropStream();
    return failed(error);
}

AudioResult PulseStream::failed(int error)
{
    failure_ = pa_strerror(error);
    return openCode(error);
}

// Locked. A new stream starts counting its positions from zero.
void PulseStream::createStream()
{
    const pa_sample_spec spec{layout_.bytesPerSample == 1 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE, layout_.rate,
                              uint8_t(layout_.channels)};
    pa_proplist* props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "production");
    stream_ = pa_stream_new_with_proplist(context_.context(), name_.c_str(), &spec, nullptr, props);
    pa_proplist_free(props);
    if (!stream_)
        return;
    pa_stream_set_state_callback(stream_, onState, this);
    pa_stream_set_write_callback(stream_, onWriteRequest, this);
    pa_stream_set_underflow_callback(stream_, onUnderflow, this);
    pa_stream_set_started_callback(stream_, onStarted, this);
    pa_stream_set_moved_callback(stream_, onMoved, this);
    pa_stream_set_suspended_callback(stream_, onSuspended, this);
    streamless_.store(false);
    waiting_ = false;
    const pa_buffer_attr attr = bufferAttr(StreamTiming::askedLeadMs(context_.onPipeWire()));
    feed_.setPosition(0);
    timing_.newStream(context_.onPipeWire());
    starved_.store(true);
    // Not routed to a sink of its own: the stream follows the desktop's default output.
    const auto flags = pa_stream_flags_t(timing_.startsCorked() ? PA_STREAM_START_CORKED : PA_STREAM_NOFLAGS);
    if (pa_stream_connect_playback(stream_, nullptr, &attr, flags, nullptr, nullptr) < 0)
        dropStream();
}

// What the server is asked to hold: two requests and the lead its device runs ahead.
// Playback starts with the first frame written: nothing waits for a pre-buffer.
pa_buffer_attr PulseStream::bufferAttr(uint32_t leadMs) const
{
    const uint32_t frameBytes = layout_.frameBytes();
    const auto bytes = [&](uint32_t ms) { return uint32_t(uint64_t(layout_.rate) * ms / 1000) * frameBytes; };
    const uint32_t request = std::min(bytes(requestMs), (maxServerBytes - bytes(leadMs)) / 2 / frameBytes * frameBytes);
    return {maxServerBytes, 2 * request + bytes(leadMs), frameBytes, request, uint32_t(-1)};
}

// Locked.
void PulseStream::dropStream()
{
    if (fillEvent_)
        pa_context_rttime_restart(context_.context(), fillEvent_, PA_USEC_INVALID);
    if (!stream_)
        return;
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_set_underflow_callback(stream_, nullptr, nullptr);
    pa_stream_set_started_callback(stream_, nullptr, nullptr);
    pa_stream_set_moved_callback(stream_, nullptr, nullptr);
    pa_stream_set_suspended_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
    streamless_.store(true);
}

// Locked. The stream is gone with whatever the server held of it: the next one plays
// from the start of the first block not reported (a block cut off is heard again whole).
void PulseStream::lose()
{
    dropStream();
    waiting_ = true;
    feed_.rewindToOldest();
}

void PulseStream::connectionLost()
{
    lose();
}

void PulseStream::connectionBack()
{
    if (waiting_ && !stream_)
        createStream();
}

int64_t PulseStream::openToFirstWriteNs() const
{
    const int64_t written = firstWriteAt_.load(std::memory_order_acquire);
    return written == 0 ? -1 : written - connectedAt_.load(std::memory_order_relaxed);
}

bool PulseStream::queue(BlockHeader& header)
{
    if (!feed_.push(header))
        return false;
    if (streamless_.load()) {
        // A reset dropped the last stream; this block starts the next one, unless the
        // server is away, when the stream that waits for it plays the block.
        PulseContext::Locker locked(context_);
        if (!stream_ && !waiting_) {
            if (context_.up())
                createStream();
            else
                waiting_ = true;
        }
        return true;
    }
    if (starved_.exchange(false))
        wake_.signal();
    return true;
}

void PulseStream::reset()
{
    PulseContext::Locker locked(context_);
    const StreamTiming::Commands commands = timing_.reset();
    // Corked first, so the server takes back what its device has been given beyond what
    // is heard (PulseAudio rewinds it; PipeWire plays out the graph's current cycle),
    // then emptied.
    if (stream_ && pa_stream_get_state(stream_) == PA_STREAM_READY) {
        if (commands.cork)
            forget(pa_stream_cork(stream_, 1, nullptr, nullptr));
        forget(pa_stream_flush(stream_, nullptr, nullptr));
        // A flush moves the server's write position (PulseAudio back to what it has
        // played): the next block goes where the server says it now is.
        timing_.flushed();
        requestTiming(onResynced);
    }
    pa_context_rttime_restart(context_.context(), fillEvent_, PA_USEC_INVALID);
    reportTimer_.stop();
    reportPlanned_ = false;
    feed_.discardAll(*target_);
    starved_.store(true);
}

void PulseStream::reopen(CompletionQueue& target)
{
    PulseContext::Locker locked(context_);
    target_ = &target;
    // A new open is not paused; the stream stays corked until its first block.
    timing_.reopen();
    connectedAt_.store(nowNs(), std::memory_order_relaxed);
    firstWriteAt_.store(0, std::memory_order_relaxed);
}

void PulseStream::pause()
{
    PulseContext::Locker locked(context_);
    if (!timing_.pause().cork || !stream_)
        return;
    forget(pa_stream_cork(stream_, 1, nullptr, nullptr));
    pa_context_rttime_restart(context_.context(), fillEvent_, PA_USEC_INVALID);
    reportTimer_.stop();
    reportPlanned_ = false;
}

void PulseStream::restart()
{
    PulseContext::Locker locked(context_);
    const StreamTiming::Commands commands = timing_.restart();
    if (stream_)
        send(commands);
}

void PulseStream::volumeChanged()
{
    volumeChanged_.store(true);
    wake_.signal();
}

void PulseStream::onState(pa_stream* stream, void* self)
{
    auto* s = static_cast<PulseStream*>(self);
    s->context_.signal();
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_READY) {
        s->fill();
    } else if (!PA_STREAM_IS_GOOD(state)) {
        // Ended by the server (its sink went with no other to go to, or the server
        // itself): made again shortly, or once the connection is back. Why, before the
        // disconnect overwrites it.
        s->refusal_ = pa_context_errno(s->context_.context());
        s->lose();
        s->armFill(recreateAfterUs);
    }
}

void PulseStream::onWriteRequest(pa_stream*, size_t, void* self)
{
    static_cast<PulseStream*>(self)->fill();
}

// The server has played everything it was given (PipeWire's, all but the part of a
// period it keeps back: the timing model asks how much). The window's thread times its
// reports anew.
void PulseStream::onUnderflow(pa_stream*, void* self)
{
    auto* s = static_cast<PulseStream*>(self);
    s->send(s->timing_.underflow(s->feed_.position(), pa_rtclock_now()));
    s->reportPlanned_ = false;
    s->askForReport();
}

// Playback began, or began again after running dry: the server says where it is now,
// just after the step of its graph that sent the notice.
void PulseStream::onStarted(pa_stream*, void* self)
{
    auto* s = static_cast<PulseStream*>(self);
    if (s->requestTiming(onTiming))
        s->timing_.lastRequestFollowsAStep();
}

// On another sink the device's lead is another: the position needs the server's word.
void PulseStream::onMoved(pa_stream*, void* self)
{
    static_cast<PulseStream*>(self)->requestTiming(onTiming);
}

void PulseStream::onSuspended(pa_stream*, void* self)
{
    auto* s = static_cast<PulseStream*>(self);
    s->send(s->timing_.suspended());
}

// A report timed from an older word is timed again from this one: the first word after a
// restart may come before the server has mixed the new frames in (PulseAudio then plays
// them a device lead sooner than it said), and the word its start notice asks for is right.
void PulseStream::onTiming(pa_stream* stream, int, void* self)
{
    auto* s = static_cast<PulseStream*>(self);
    if (stream != s->stream_)
        return;
    s->answer();
    s->reportPlanned_ = false;
    s->fill();
}

void PulseStream::onResynced(pa_stream* stream, int success, void* self)
{
    auto* s = static_cast<PulseStream*>(self);
    if (stream != s->stream_ || !s->answer())
        return;
    const pa_timing_info* timing = pa_stream_get_timing_info(stream);
    if (success && timing && !timing->write_index_corrupt)
        s->feed_.setPosition(timing->write_index / int64_t(s->layout_.frameBytes()));
    s->fill();
}

void PulseStream::onWake(pa_mainloop_api*, pa_io_event*, int, pa_io_event_flags_t, void* self)
{
    auto* s = static_cast<PulseStream*>(self);
    s->wake_.drain();
    if (s->volumeChanged_.exchange(false))
        s->rewrite();
    s->fill();
}

void PulseStream::onFillDue(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self)
{
    auto* s = static_cast<PulseStream*>(self);
    if (!s->stream_) {
        if (s->waiting_ && s->context_.up())
            s->createStream();
        return;
    }
    if (s->timing_.refreshDue(pa_rtclock_now()))
        s->requestTiming(onTiming);
    s->fill();
}

void PulseStream::fill()
{
    if (!stream_ || pa_stream_get_state(stream_) != PA_STREAM_READY || !timing_.writeIndexKnown())
        return;
    const int64_t before = feed_.position();
    const uint32_t frameBytes = layout_.frameBytes();
    const OutputVolume volume = volume_.load(std::memory_order_relaxed);
    const int64_t requested = int64_t(pa_stream_writable_size(stream_) / frameBytes);
    int64_t want = timing_.framesToWrite(before, requested, pa_rtclock_now());
    while (want > 0) {
        if (!feed_.pending()) {
            if (timing_.holdsEnough(feed_.position(), pa_rtclock_now()))
                break;
            // Say so before looking again, so a block queued in between is not missed.
            starved_.store(true);
            std::atomic_thread_fence(std::memory_order_seq_cst);
            if (!feed_.pending())
                break;
        }
        void* buffer = nullptr;
        size_t bytes = size_t(want) * frameBytes;
        if (pa_stream_begin_write(stream_, &buffer, &bytes) < 0 || bytes < frameBytes)
            break;
        const int64_t frames = feed_.produce(static_cast<uint8_t*>(buffer),
                                             std::min<int64_t>(want, int64_t(bytes / frameBytes)), volume);
        if (frames == 0) {
            pa_stream_cancel_write(stream_);
            continue;
        }
        pa_stream_write(stream_, buffer, size_t(frames) * frameBytes, nullptr, 0, PA_SEEK_RELATIVE);
        want -= frames;
    }
    if (feed_.position() != before) {
        if (firstWriteAt_.load(std::memory_order_relaxed) == 0)
            firstWriteAt_.store(nowNs(), std::memory_order_release);
        send(timing_.wrote(before, feed_.position(), pa_rtclock_now()));
    } else if (const int64_t silence = feed_.pending() ? 0 : timing_.silenceToFinish()) {
        writeSilence(silence);
    }
    planFill();
    askForReport();
}

// Locked, with nothing queued: the server plays out what it kept back when it ran dry.
void PulseStream::writeSilence(int64_t frames)
{
    const int64_t from = feed_.position();
    const size_t wanted = size_t(frames) * layout_.frameBytes();
    void* buffer = nullptr;
    size_t bytes = wanted;
    if (pa_stream_begin_write(stream_, &buffer, &bytes) < 0)
        return;
    if (bytes < wanted) {
        pa_stream_cancel_write(stream_);
        return;
    }
    feed_.produceSilence(static_cast<uint8_t*>(buffer), frames);
    pa_stream_write(stream_, buffer, wanted, nullptr, 0, PA_SEEK_RELATIVE);
    send(timing_.wroteSilence(from, pa_rtclock_now()));
}

// Wakes the loop when the server will be down to its low water. Not while it holds less:
// a new block wakes it then (starved_), or the server's request.
void PulseStream::planFill()
{
    const std::optional<uint64_t> due = timing_.fillDueUs(feed_.position(), pa_rtclock_now());
    if (due)
        armFill(*due);
    else
        pa_context_rttime_restart(context_.context(), fillEvent_, PA_USEC_INVALID);
}

// Writes again, at the current volume, everything the server holds that has not been
// heard yet, over what it holds.
void PulseStream::rewrite()
{
    if (!stream_ || pa_stream_get_state(stream_) != PA_STREAM_READY || !feed_.holdsPlaced())
        return;
    const int64_t written = feed_.position();
    int64_t from = feed_.oldestStart();
    if (const std::optional<int64_t> played = timing_.played(written, pa_rtclock_now()))
        from = std::max(from, *played);
    const uint32_t frameBytes = layout_.frameBytes();
    const OutputVolume volume = volume_.load(std::memory_order_relaxed);
    int64_t at = from;
    while (at < written) {
        void* buffer = nullptr;
        size_t bytes = size_t(written - at) * frameBytes;
        if (pa_stream_begin_write(stream_, &buffer, &bytes) < 0 || bytes < frameBytes)
            return;
        const int64_t frames = std::min<int64_t>(written - at, int64_t(bytes / frameBytes));
        feed_.reproduce(static_cast<uint8_t*>(buffer), at, frames, volume);
        pa_stream_write(stream_, buffer, size_t(frames) * frameBytes, nullptr,
                        at == from ? (from - written) * frameBytes : 0, PA_SEEK_RELATIVE);
        at += frames;
    }
}

// Loop. Has the window's thread time the report of the oldest block placed, when it
// has no report timed and the position is known.
void PulseStream::askForReport()
{
    int64_t end;
    if (reportPlanned_ || !timing_.canReport() || !feed_.oldestDueEnd(end))
        return;
    reportPlanned_ = true;
    replan_.signal();
}

// Locked: tells the server what the timing model asks.
void PulseStream::send(StreamTiming::Commands commands)
{
    if (commands.cork || commands.uncork)
        forget(pa_stream_cork(stream_, commands.cork ? 1 : 0, nullptr, nullptr));
    if (commands.requestTiming)
        requestTiming(onTiming);
}

// Locked. Answers come to `answered` in the order of the requests; false when the request
// could not be sent.
bool PulseStream::requestTiming(pa_stream_success_cb_t answered)
{
    pa_operation* operation = pa_stream_update_timing_info(stream_, answered, this);
    if (!operation)
        return false;
    timing_.timingRequested(pa_rtclock_now());
    pa_operation_unref(operation);
    return true;
}

// The loop, locked: hands the server's answer to a timing request to the timing model, as
// the client library holds it now; true when it was the answer a reset awaited.
bool PulseStream::answer()
{
    const pa_timing_info* timing = pa_stream_get_timing_info(stream_);
    if (!timing)
        return timing_.answered(nullptr, pa_rtclock_now());
    const StreamTiming::Report report{
        .readFrames = timing->read_index / int64_t(layout_.frameBytes()),
        .readKnown = !timing->read_index_corrupt,
        .transportUs = int64_t(timing->transport_usec),
        .sinkUs = timing->sink_usec,
        .configuredSinkUs = timing->configured_sink_usec,
        .playing = timing->playing && !pa_stream_is_suspended(stream_),
    };
    return timing_.answered(&report, pa_rtclock_now());
}

void PulseStream::armFill(uint64_t micros)
{
    pa_context_rttime_restart(context_.context(), fillEvent_, pa_rtclock_now() + micros);
}

void PulseStream::reportDue()
{
    PulseContext::Locker locked(context_);
    reportPlayed();
}

// The window's thread, locked. Reports every block the listener has heard to its end,
// and wakes again when the next one will have been.
void PulseStream::reportPlayed()
{
    reportPlanned_ = false;
    reportTimer_.stop();
    if (!stream_)
        return;
    const uint64_t now = pa_rtclock_now();
    const std::optional<int64_t> played = timing_.played(feed_.position(), now);
    if (!played)
        return;
    feed_.retirePlayed(*played, *target_);
    // A block placed in part is awaited too (blocks longer than the stream writes ahead
    // at a time): the loop has placed the rest by the time it ends, or asks again.
    int64_t end;
    if (!feed_.oldestDueEnd(end) || end <= *played)
        return;
    const std::optional<uint64_t> due = timing_.untilHeardUs(end, *played, now);
    if (!due)
        return;
    reportTimer_.start(int((*due + 999) / 1000));
    reportPlanned_ = true;
}

} // namespace tactavo
