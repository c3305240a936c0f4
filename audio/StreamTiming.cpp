#include "audio/StreamTiming.h"

#include <algorithm>
#include <cstdlib>

namespace tactavo {

namespace {

// Asked without latency adjustment, the server runs its device this far ahead; what it
// holds beyond that is not yet rendered, so a reset or a rewrite of it is heard within it.
constexpr uint32_t deviceLeadMs = 30;
// PipeWire's graph runs in quanta of the shortest lead its playing streams ask, rounded
// down to a power of two frames: 15 ms gives 512 at 44.1 or 48 kHz (11.6 or 10.7 ms),
// against the desktop's usual 1024. A stream asks it only while it plays: a corked one
// leaves the graph to the others, and an idle graph stops. The graph wakes its server
// twice as often for it, still less than a program that refills it in small pieces.
constexpr uint32_t graphLeadMs = 15;
// The stream wakes when the server is down to lowWaterMs and writes what has been
// queued since, up to targetMs, so a program that gets no processor for half a second
// at the worst moment is still not heard. Between two such wake-ups the program queues
// about half a second of blocks, which go in one write: PulseAudio's notice that it
// has released a write's memory, which wakes the stream once a write, then comes every
// few beats rather than with each. Any other wake-up writes too once the server holds
// less than fillEarlyMs more than that, so that no wake-up meant for writing is lost to
// a few microseconds' difference.
constexpr uint32_t targetMs = 1070;
constexpr uint32_t lowWaterMs = 500;
constexpr uint32_t fillEarlyMs = 10;
// Between the server's timing reports the position is moved on by the local clock;
// a fresh report now and then keeps the two clocks together (sound cards stray from the
// system clock by well under 0.1 ms a second, so well under 2 ms between two reports).
// Each one wakes the loop for the answer.
constexpr uint64_t timingEveryUs = 20000000;
// The device's own lead when the server has not said yet.
constexpr uint64_t defaultDeviceLatencyUs = 30000;

} // namespace

uint32_t StreamTiming::askedLeadMs(bool onPipeWire)
{
    return onPipeWire ? graphLeadMs : deviceLeadMs;
}

StreamTiming::StreamTiming(uint32_t rate) : rate_(rate)
{
}

void StreamTiming::newStream(bool onPipeWire)
{
    onPipeWire_ = onPipeWire;
    if (running())
        state_ = State::Starting;
    report_.reset();
    reportAt_ = 0;
    reportAfterStep_ = false;
    stepRequest_ = 0;
    requests_ = 0;
    answers_ = 0;
    timingAwaited_ = 1;
    resyncAwaited_.reset();
    takenAwaited_.reset();
    lastRequestAt_ = 0;
    unplayedFrom_ = 0;
    soundEnd_ = 0;
}

bool StreamTiming::startsCorked() const
{
    return !running();
}

StreamTiming::Commands StreamTiming::pause()
{
    switch (state_) {
    case State::Parked:
        state_ = State::PausedParked;
        return {};
    case State::PausedParked:
    case State::Paused:
        return {};
    default:
        state_ = State::Paused;
        return {.cork = true};
    }
}

StreamTiming::Commands StreamTiming::restart()
{
    if (state_ == State::PausedParked) {
        state_ = State::Parked;
    } else if (state_ == State::Paused) {
        startAwaitingTiming(State::Starting);
        return {.uncork = true, .requestTiming = true};
    }
    return {};
}

void StreamTiming::reopen()
{
    if (state_ == State::PausedParked)
        state_ = State::Parked;
}

StreamTiming::Commands StreamTiming::reset()
{
    const Commands commands{.cork = running()};
    const bool paused = state_ == State::Paused || state_ == State::PausedParked;
    state_ = paused ? State::PausedParked : State::Parked;
    return commands;
}

void StreamTiming::flushed()
{
    resyncAwaited_ = requests_ + 1;
}

StreamTiming::Commands StreamTiming::wrote(int64_t from, int64_t to, uint64_t now)
{
    soundEnd_ = to;
    return placed(from, now);
}

StreamTiming::Commands StreamTiming::wroteSilence(int64_t from, uint64_t now)
{
    return placed(from, now);
}

// Two periods as the server last said them: what it keeps back is less than one, and
// the graph's period may have grown since. Afterwards the server keeps back silence only.
int64_t StreamTiming::silenceToFinish() const
{
    if (!onPipeWire_ || state_ != State::Drained || takenAwaited_ || drainedAt_ >= soundEnd_)
        return 0;
    return 2 * frames(graphPeriodUs());
}

StreamTiming::Commands StreamTiming::placed(int64_t from, uint64_t now)
{
    switch (state_) {
    case State::Parked:
        unplayedFrom_ = from;
        startAwaitingTiming(State::Starting);
        return {.uncork = true, .requestTiming = true};
    case State::PausedParked:
        unplayedFrom_ = from;
        state_ = State::Paused;
        return {};
    case State::Playing: {
        // By the clock the server had taken everything before this write (the program
        // was not scheduled, or its notice that the stream ran dry has not come yet):
        // it starts again with these frames, and the last report says nothing of when.
        const std::optional<int64_t> at = reported(now);
        if (!at || *at + frames(deviceLeadUs()) < from)
            return {};
        drainedAt_ = heardBeforeDry(from);
        drainHeardAt_ = now + (*at < from ? micros(from - *at) : 0);
        unplayedFrom_ = drainedAt_;
        startAwaitingTiming(State::Refilled);
        return {.requestTiming = true};
    }
    case State::Drained:
        unplayedFrom_ = drainedAt_;
        startAwaitingTiming(State::Refilled);
        return {.requestTiming = true};
    default:
        return {};
    }
}

StreamTiming::Commands StreamTiming::underflow(int64_t written, uint64_t now)
{
    if (!running() || state_ == State::Refilled)
        return {};
    state_ = State::Drained;
    drainedAt_ = heardBeforeDry(written);
    drainHeardAt_ = now + deviceLeadUs();
    if (!onPipeWire_)
        return {};
    writtenBeforeDry_ = written;
    takenAwaited_ = requests_ + 1;
    return {.requestTiming = true};
}

StreamTiming::Commands StreamTiming::suspended()
{
    if (state_ == State::Playing || state_ == State::Starting || state_ == State::Refilled)
        startAwaitingTiming(state_ == State::Refilled ? State::Refilled : State::Starting);
    return {.requestTiming = true};
}

void StreamTiming::timingRequested(uint64_t now)
{
    ++requests_;
    lastRequestAt_ = now;
}

bool StreamTiming::answered(const Report* report, uint64_t now)
{
    ++answers_;
    const bool afterStep = answers_ == stepRequest_;
    if (!report) {
        reportAt_ = now;
    } else if (!keepsStepReport(*report, afterStep, now)) {
        report_ = *report;
        reportAt_ = now;
        reportAfterStep_ = afterStep;
    }
    if (takenAwaited_ && answers_ >= *takenAwaited_) {
        takenAwaited_.reset();
        if (report && report->readKnown && (state_ == State::Drained || state_ == State::Refilled))
            drainedAt_ = std::clamp(report->readFrames, drainedAt_, writtenBeforeDry_);
    }
    if (resyncAwaited_) {
        if (answers_ < *resyncAwaited_)
            return false;
        resyncAwaited_.reset();
        return true;
    }
    if ((state_ == State::Starting || state_ == State::Refilled) && answers_ >= timingAwaited_)
        state_ = State::Playing;
    // The listener has heard what was before its place at a report: what the server
    // holds, once the place is unknown again, is at most what was written since.
    const std::optional<int64_t> at = reported(now);
    if (state_ == State::Playing && at)
        unplayedFrom_ = std::max(unplayedFrom_, *at);
    return false;
}

// An answer at an unknown point of the graph's period places the listener only within
// half a period; one just after a step, exactly. On PipeWire's null sink (no lead said)
// the first is kept while it agrees with the second within a period: the graph runs on
// the system's clock there, so the periodic refresh finds no drift to correct.
bool StreamTiming::keepsStepReport(const Report& report, bool afterStep, uint64_t now) const
{
    if (!onPipeWire_ || afterStep || !reportAfterStep_ || state_ != State::Playing || !report_->playing
        || !report.playing || !report.readKnown || report.sinkUs > 0 || report_->sinkUs > 0)
        return false;
    const std::optional<int64_t> kept = reported(now);
    if (!kept)
        return false;
    const int64_t said = listenerAt(report, now, graphPeriodUs() * 3 / 2, now);
    return std::abs(said - *kept) < frames(graphPeriodUs());
}

bool StreamTiming::refreshDue(uint64_t now) const
{
    return now - lastRequestAt_ >= timingEveryUs;
}

std::optional<int64_t> StreamTiming::played(int64_t written, uint64_t now) const
{
    switch (state_) {
    case State::Playing: {
        const std::optional<int64_t> at = reported(now);
        if (!at)
            return std::nullopt;
        return std::clamp<int64_t>(*at, 0, written);
    }
    case State::Drained:
    case State::Refilled: {
        if (now >= drainHeardAt_)
            return drainedAt_;
        const std::optional<int64_t> at = reported(now);
        if (!at)
            return std::nullopt;
        return std::clamp<int64_t>(*at, 0, std::min(written, drainedAt_));
    }
    default:
        return std::nullopt;
    }
}

bool StreamTiming::canReport() const
{
    return state_ == State::Playing || state_ == State::Drained || state_ == State::Refilled;
}

std::optional<uint64_t> StreamTiming::untilHeardUs(int64_t end, int64_t played, uint64_t now) const
{
    uint64_t us = micros(std::max<int64_t>(end - played, 0));
    if (state_ == State::Drained || state_ == State::Refilled) {
        // What was written after the stream ran dry waits for the server's word.
        if (end > drainedAt_)
            return std::nullopt;
        us = std::min<uint64_t>(us, drainHeardAt_ > now ? drainHeardAt_ - now : 0);
    }
    return us + reportMarginUs;
}

// Nothing while the server holds enough to wait for the wake-up fillDueUs() gives;
// otherwise enough that it holds targetMs. Before the position is known (a new, reset,
// corked or restarted stream), what the server asks for, up to targetMs of what it may
// hold: until its first word, every wake-up would otherwise write as much again.
int64_t StreamTiming::framesToWrite(int64_t written, int64_t requested, uint64_t now) const
{
    const int64_t target = frames(uint64_t(targetMs) * 1000);
    if (resyncAwaited_)
        return 0;
    const std::optional<int64_t> at = played(written, now);
    if (!at) {
        const bool holdsNothing = state_ == State::Parked || state_ == State::PausedParked;
        const int64_t held = holdsNothing ? 0 : std::max<int64_t>(written - unplayedFrom_, 0);
        return std::clamp<int64_t>(target - held, 0, requested);
    }
    const int64_t held = written - *at;
    return held >= frames(uint64_t(lowWaterMs + fillEarlyMs) * 1000) ? 0 : target - held;
}

bool StreamTiming::holdsEnough(int64_t written, uint64_t now) const
{
    const std::optional<int64_t> at = played(written, now);
    return at && written - *at >= frames(uint64_t(lowWaterMs + fillEarlyMs) * 1000);
}

// Not while it holds less than the low water: a new block wakes the stream then, or the
// server's request.
std::optional<uint64_t> StreamTiming::fillDueUs(int64_t written, uint64_t now) const
{
    const std::optional<int64_t> at = played(written, now);
    if (!at)
        return std::nullopt;
    const int64_t spare = written - *at - frames(uint64_t(lowWaterMs) * 1000);
    if (spare <= 0)
        return std::nullopt;
    return std::max<uint64_t>(1000, micros(spare)) + reportMarginUs;
}

// On PipeWire the server keeps back the part of a period left at the end: until it says
// how much it took, no more than a period short of the end is taken as heard.
int64_t StreamTiming::heardBeforeDry(int64_t end) const
{
    if (!onPipeWire_)
        return end;
    return std::min(end, std::max(unplayedFrom_, end - frames(graphPeriodUs())));
}

// PipeWire's says nothing (0) of a null sink. Its read index is what its node has taken,
// a whole period of the graph at a time at the period's start, and a period taken is
// heard from the next one on: at a step the listener is two periods behind it, and one
// period behind just before the next step. An answer to a request that followed the
// step's notice comes just after the step: two periods. Where in the period any other
// came is not known, so the middle is taken, one and a half periods, which keeps every
// position within half a period of the listener.
uint64_t StreamTiming::deviceLeadUs() const
{
    if (!report_)
        return defaultDeviceLatencyUs;
    if (report_->sinkUs > 0 || !onPipeWire_)
        return report_->sinkUs > 0 ? report_->sinkUs : report_->configuredSinkUs;
    return reportAfterStep_ ? graphPeriodUs() * 2 : graphPeriodUs() * 3 / 2;
}

// The configured lead is the one asked while the graph's period is shorter, and two
// periods when it is longer (a quantum forced on the graph); asked 15 ms, the graph runs
// the largest power of two frames within them.
uint64_t StreamTiming::graphPeriodUs() const
{
    const uint64_t askedUs = uint64_t(graphLeadMs) * 1000;
    if (report_ && report_->configuredSinkUs > askedUs + 1000)
        return report_->configuredSinkUs / 2;
    uint64_t count = 1;
    while (count * 2 <= uint64_t(rate_) * graphLeadMs / 1000)
        count *= 2;
    return count * 1000000 / rate_;
}

bool StreamTiming::running() const
{
    return state_ == State::Starting || state_ == State::Playing || state_ == State::Drained
        || state_ == State::Refilled;
}

void StreamTiming::startAwaitingTiming(State state)
{
    state_ = state;
    timingAwaited_ = requests_ + 1;
}

// The client library's own interpolation smooths over a history that a cork, a flush and
// PipeWire's whole-period steps of the read position lead astray (a second ahead after a
// reused stream's first uncork): the position is the server's last word, moved on by the
// time since it was current.
std::optional<int64_t> StreamTiming::reported(uint64_t now) const
{
    if (!report_ || !report_->readKnown)
        return std::nullopt;
    return listenerAt(*report_, reportAt_, deviceLeadUs(), now);
}

int64_t StreamTiming::listenerAt(const Report& report, uint64_t reportAt, uint64_t leadUs, uint64_t now) const
{
    int64_t us = report.transportUs - int64_t(leadUs);
    if (report.playing)
        us += int64_t(now - reportAt);
    return report.readFrames + us * int64_t(rate_) / 1000000;
}

int64_t StreamTiming::frames(uint64_t us) const
{
    return int64_t(uint64_t(rate_) * us / 1000000);
}

uint64_t StreamTiming::micros(int64_t count) const
{
    return uint64_t(count) * 1000000 / rate_;
}

} // namespace tactavo
