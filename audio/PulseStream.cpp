#include "audio/PulseStream.h"

#include <pulse/error.h>
#include <pulse/rtclock.h>
#include <pulse/timeval.h>

#include <algorithm>

namespace tactavo {

namespace {

// The stream writes ahead on its own wake-ups (framesToWrite), not at the server's
// requests: the server asks each time it has played RequestMs since it last asked,
// whatever it holds, and every request wakes the loop, so it is asked to do so rarely.
// Asked without latency adjustment for a target of 2 * RequestMs + a lead, the server
// runs its device that lead ahead; what it holds beyond that is not yet rendered, so a
// reset or a rewrite of it is heard within the lead. The target stays within the
// largest buffer the server keeps for a stream (MaxServerBytes), which a fast layout
// would pass at the full RequestMs.
constexpr uint32_t RequestMs = 10000;
constexpr uint32_t MaxServerBytes = 4 * 1024 * 1024;
constexpr uint32_t DeviceLeadMs = 30;
// PipeWire's graph runs in quanta of the shortest lead its playing streams ask, rounded
// down to a power of two frames: 15 ms gives 512 at 44.1 or 48 kHz (11.6 or 10.7 ms),
// against the desktop's usual 1024. A stream asks it only while it plays: a corked one
// leaves the graph to the others, and an idle graph stops. The graph wakes its server
// twice as often for it, still less than a program that refills it in small pieces.
constexpr uint32_t GraphLeadMs = 15;
// The stream wakes when the server is down to LowWaterMs and writes what has been
// queued since, up to TargetMs, so a program that gets no processor for half a second
// at the worst moment is still not heard. Between two such wake-ups the program queues
// about half a second of blocks, which go in one write: PulseAudio's notice that it
// has released a write's memory, which wakes the stream once a write, then comes every
// few beats rather than with each. Any other wake-up writes too once the server holds
// less than FillEarlyMs more than that, so that no wake-up meant for writing is lost to
// a few microseconds' difference.
constexpr uint32_t TargetMs = 1070;
constexpr uint32_t LowWaterMs = 500;
constexpr uint32_t FillEarlyMs = 10;
// How long a stream's creation may take before the open counts as failed.
constexpr int StreamTimeoutMs = 3000;
// A stream the server ended while the connection stayed up is made again after this.
constexpr int64_t RecreateAfterMs = 200;
// Between the server's timing reports the position is moved on by the local clock;
// a fresh report now and then keeps the two clocks together (sound cards stray from the
// system clock by well under 0.1 ms a second, so well under 2 ms between two reports).
// Each one wakes the loop for the answer.
constexpr uint64_t TimingEveryUs = 20000000;
// The device's own lead when the server has not said yet.
constexpr uint64_t DefaultDeviceLatencyUs = 30000;
// A block's end is awaited this much past its predicted time, so that the interpolated
// position has passed it when the window's thread wakes and one wake-up serves.
constexpr uint64_t ReportMarginUs = 500;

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
    : context_(context), layout_(layout), volume_(volume), target_(&target), feed_(layout)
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
    createStream();
    if (!stream_)
        return openCode(pa_context_errno(context_.context()));
    context_.waitUntil([this] { return !stream_ || pa_stream_get_state(stream_) == PA_STREAM_READY; }, StreamTimeoutMs);
    // A server that went away meanwhile is waited for like one that was away already.
    if (!context_.up() || (stream_ && pa_stream_get_state(stream_) == PA_STREAM_READY))
        return AudioResult::Ok;
    const int error = pa_context_errno(context_.context());
    waiting_ = false;
    dropStream();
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
    const pa_buffer_attr attr = bufferAttr(context_.onPipeWire() ? GraphLeadMs : DeviceLeadMs);
    feed_.setPosition(0);
    drained_ = false;
    timingAt_ = 0;
    timingStale_ = false;
    starved_.store(true);
    // Not routed to a sink of its own: the stream follows the desktop's default output.
    resyncs_ = 0;
    const auto flags = pa_stream_flags_t(corked_ || parked_ ? PA_STREAM_START_CORKED : PA_STREAM_NOFLAGS);
    if (pa_stream_connect_playback(stream_, nullptr, &attr, flags, nullptr, nullptr) < 0)
        dropStream();
}

// What the server is asked to hold: two requests and the lead its device runs ahead.
// Playback starts with the first frame written: nothing waits for a pre-buffer.
pa_buffer_attr PulseStream::bufferAttr(uint32_t leadMs) const
{
    const uint32_t frameBytes = layout_.frameBytes();
    const auto bytes = [&](uint32_t ms) { return uint32_t(uint64_t(layout_.rate) * ms / 1000) * frameBytes; };
    const uint32_t request = std::min(bytes(RequestMs), (MaxServerBytes - bytes(leadMs)) / 2 / frameBytes * frameBytes);
    return {MaxServerBytes, 2 * request + bytes(leadMs), frameBytes, request, uint32_t(-1)};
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
    resyncs_ = 0;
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
    // Corked first, so the server takes back what its device has been given beyond what
    // is heard (PulseAudio rewinds it; PipeWire plays out the graph's current cycle),
    // then emptied.
    if (stream_ && pa_stream_get_state(stream_) == PA_STREAM_READY) {
        if (!parked_ && !corked_)
            forget(pa_stream_cork(stream_, 1, nullptr, nullptr));
        forget(pa_stream_flush(stream_, nullptr, nullptr));
        // A flush moves the server's write position (PulseAudio back to what it has
        // played): the next block goes where the server says it now is.
        ++resyncs_;
        forget(pa_stream_update_timing_info(stream_, onResynced, this));
    }
    parked_ = true;
    drained_ = false;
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
    corked_ = false;
    connectedAt_.store(nowNs(), std::memory_order_relaxed);
    firstWriteAt_.store(0, std::memory_order_relaxed);
}

void PulseStream::pause()
{
    PulseContext::Locker locked(context_);
    const bool running = !corked_ && !parked_;
    corked_ = true;
    if (!stream_ || !running)
        return;
    forget(pa_stream_cork(stream_, 1, nullptr, nullptr));
    pa_context_rttime_restart(context_.context(), fillEvent_, PA_USEC_INVALID);
    reportTimer_.stop();
    reportPlanned_ = false;
}

void PulseStream::restart()
{
    PulseContext::Locker locked(context_);
    if (!corked_)
        return;
    corked_ = false;
    if (!stream_ || parked_)
        return;
    forget(pa_stream_cork(stream_, 0, nullptr, nullptr));
    awaitTiming();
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
        // itself): made again shortly, or once the connection is back.
        s->lose();
        s->armFill(int64_t(s->layout_.rate) * RecreateAfterMs / 1000);
    }
}

void PulseStream::onWriteRequest(pa_stream*, size_t, void* self)
{
    static_cast<PulseStream*>(self)->fill();
}

// The server has played everything it was given: what its device still holds is heard
// within the device's lead, and then every placed block has been played. (PipeWire's
// says so while it still holds the part of a period that would not fill one, which it
// plays only with what comes after it.) The window's thread times its reports anew.
void PulseStream::onUnderflow(pa_stream*, void* self)
{
    auto* s = static_cast<PulseStream*>(self);
    s->drained_ = true;
    s->drainedAt_ = pa_rtclock_now();
    s->reportPlanned_ = false;
    s->askForReport();
}

// Playback began, or began again after running dry: until the server says where it is
// now, the position would be interpolated from before.
void PulseStream::onStarted(pa_stream*, void* self)
{
    static_cast<PulseStream*>(self)->requestTiming();
}

// On another sink the device's lead is another: the position needs the server's word.
void PulseStream::onMoved(pa_stream*, void* self)
{
    static_cast<PulseStream*>(self)->requestTiming();
}

// A suspended sink plays nothing, and a resumed one goes on from where it was: either
// way the position waits for the server's word.
void PulseStream::onSuspended(pa_stream*, void* self)
{
    static_cast<PulseStream*>(self)->awaitTiming();
}

void PulseStream::onTiming(pa_stream*, int, void* self)
{
    auto* s = static_cast<PulseStream*>(self);
    s->timingStale_ = false;
    s->timingReplyAt_ = pa_rtclock_now();
    s->fill();
}

void PulseStream::onResynced(pa_stream* stream, int success, void* self)
{
    auto* s = static_cast<PulseStream*>(self);
    if (stream != s->stream_ || s->resyncs_ == 0 || --s->resyncs_ > 0)
        return;
    s->timingReplyAt_ = pa_rtclock_now();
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
    if (pa_rtclock_now() - s->timingAt_ >= TimingEveryUs)
        s->requestTiming();
    s->fill();
}

void PulseStream::fill()
{
    if (!stream_ || pa_stream_get_state(stream_) != PA_STREAM_READY || resyncs_ > 0)
        return;
    const int64_t before = feed_.position();
    const uint32_t frameBytes = layout_.frameBytes();
    const OutputVolume volume = volume_.load(std::memory_order_relaxed);
    int64_t want = framesToWrite();
    while (want > 0) {
        if (!feed_.pending()) {
            if (holdsEnough())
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
        drained_ = false;
    }
    if (feed_.position() != before) {
        if (firstWriteAt_.load(std::memory_order_relaxed) == 0)
            firstWriteAt_.store(nowNs(), std::memory_order_release);
        if (parked_)
            unpark();
    }
    planFill();
    askForReport();
}

// Nothing while the server holds enough to wait for the wake-up planFill() sets;
// otherwise enough that it holds TargetMs. Before the position is known (a new or reset
// stream), what the server asks for, up to TargetMs.
int64_t PulseStream::framesToWrite()
{
    const int64_t requested = int64_t(pa_stream_writable_size(stream_) / layout_.frameBytes());
    const int64_t target = int64_t(layout_.rate) * TargetMs / 1000;
    int64_t played;
    if (corked_ || parked_ || !position(played))
        return std::min(requested, target);
    const int64_t held = feed_.position() - played;
    return held >= fillThreshold() ? 0 : target - held;
}

int64_t PulseStream::fillThreshold() const
{
    return int64_t(layout_.rate) * (LowWaterMs + FillEarlyMs) / 1000;
}

// Wakes the loop when the server will be down to LowWaterMs. Not while it holds less:
// a new block wakes it then (starved_), or the server's request.
void PulseStream::planFill()
{
    int64_t played;
    const int64_t spare = corked_ || parked_ || !position(played)
        ? 0
        : feed_.position() - played - int64_t(layout_.rate) * LowWaterMs / 1000;
    if (spare > 0)
        armFill(spare);
    else
        pa_context_rttime_restart(context_.context(), fillEvent_, PA_USEC_INVALID);
}

// Lets the stream play now that it holds its first frames, unless the caller paused it.
void PulseStream::unpark()
{
    parked_ = false;
    if (corked_)
        return;
    forget(pa_stream_cork(stream_, 0, nullptr, nullptr));
    awaitTiming();
}

// Writes again, at the current volume, everything the server holds that has not been
// heard yet, over what it holds.
void PulseStream::rewrite()
{
    if (!stream_ || pa_stream_get_state(stream_) != PA_STREAM_READY || !feed_.holdsPlaced())
        return;
    int64_t from = feed_.oldestStart();
    int64_t played;
    if (position(played))
        from = std::max(from, played);
    const uint32_t frameBytes = layout_.frameBytes();
    const OutputVolume volume = volume_.load(std::memory_order_relaxed);
    const int64_t written = feed_.position();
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
    if (reportPlanned_ || corked_ || parked_ || timingStale_ || !feed_.oldestDueEnd(end))
        return;
    reportPlanned_ = true;
    replan_.signal();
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
    int64_t played;
    if (!stream_ || corked_ || parked_ || !position(played))
        return;
    feed_.retirePlayed(played, *target_);
    // A block placed in part is awaited too (blocks longer than the stream writes ahead
    // at a time): the loop has placed the rest by the time it ends, or asks again.
    int64_t end;
    if (!feed_.oldestDueEnd(end) || end <= played)
        return;
    uint64_t micros = uint64_t(std::max<int64_t>(end - played, 0)) * 1000000 / layout_.rate;
    if (drained_) {
        const uint64_t heardAt = drainedAt_ + deviceLeadUs();
        const uint64_t now = pa_rtclock_now();
        micros = std::min<uint64_t>(micros, heardAt > now ? heardAt - now : 0);
    }
    reportTimer_.start(int((micros + ReportMarginUs + 999) / 1000));
    reportPlanned_ = true;
}

// Whether the server holds enough to wait for the wake-up planFill() sets.
bool PulseStream::holdsEnough()
{
    int64_t played;
    return !corked_ && !parked_ && position(played) && feed_.position() - played >= fillThreshold();
}

// How far ahead of the listener the server's device plays, as the server last said.
// PipeWire's says nothing (0) of a null sink. Its read index is what its node has taken,
// a whole period of the graph at a time at the period's start, and a period taken is
// heard from the next one on: at a step the listener is two periods behind it, and one
// period behind just before the next step. Where in the period the server's last word
// came is not known, so the middle is taken, one and a half periods, which keeps every
// position within half a period of the listener. The configured lead is the one asked
// while the graph's period is shorter, and two periods when it is longer (a quantum forced
// on the graph); asked 15 ms, the graph runs the largest power of two frames within them.
uint64_t PulseStream::deviceLeadUs() const
{
    const pa_timing_info* timing = pa_stream_get_timing_info(stream_);
    if (!timing)
        return DefaultDeviceLatencyUs;
    if (timing->sink_usec > 0 || !context_.onPipeWire())
        return timing->sink_usec > 0 ? timing->sink_usec : timing->configured_sink_usec;
    const uint64_t askedUs = uint64_t(GraphLeadMs) * 1000;
    uint64_t periodUs = timing->configured_sink_usec / 2;
    if (timing->configured_sink_usec <= askedUs + 1000) {
        uint64_t frames = 1;
        while (frames * 2 <= uint64_t(layout_.rate) * GraphLeadMs / 1000)
            frames *= 2;
        periodUs = frames * 1000000 / layout_.rate;
    }
    return periodUs * 3 / 2;
}

// Frames the listener has heard.
bool PulseStream::position(int64_t& played)
{
    if (timingStale_)
        return false;
    if (drained_) {
        if (pa_rtclock_now() >= drainedAt_ + deviceLeadUs()) {
            played = feed_.position();
            return true;
        }
    }
    // The client library's own interpolation smooths over a history that a cork, a
    // flush and PipeWire's whole-period steps of the read position lead astray (a
    // second ahead after a reused stream's first uncork): the position is the server's
    // last word, moved on by the time since it was current.
    const pa_timing_info* timing = pa_stream_get_timing_info(stream_);
    if (!timing || timing->read_index_corrupt)
        return false;
    int64_t micros = int64_t(timing->transport_usec) - int64_t(deviceLeadUs());
    if (timing->playing && !corked_ && !parked_ && !pa_stream_is_suspended(stream_))
        micros += int64_t(pa_rtclock_now() - timingReplyAt_);
    const int64_t frames = timing->read_index / int64_t(layout_.frameBytes())
        + micros * int64_t(layout_.rate) / 1000000;
    played = std::clamp<int64_t>(frames, 0, feed_.position());
    return true;
}

void PulseStream::requestTiming()
{
    timingAt_ = pa_rtclock_now();
    forget(pa_stream_update_timing_info(stream_, onTiming, this));
}

// Right after a cork is lifted the client library would go on from its last report, made
// while corked, as if the stream had played all the time since: the position waits for
// the server's word.
void PulseStream::awaitTiming()
{
    timingStale_ = true;
    requestTiming();
}

void PulseStream::armFill(int64_t frames)
{
    const uint64_t micros = std::max<uint64_t>(1000, uint64_t(std::max<int64_t>(frames, 0)) * 1000000 / layout_.rate)
        + ReportMarginUs;
    pa_context_rttime_restart(context_.context(), fillEvent_, pa_rtclock_now() + micros);
}

} // namespace tactavo
