#pragma once

#include <cstdint>
#include <optional>

namespace tactavo {

// What a sound server's playback stream knows of its own timing, apart from the server's
// calls: where the listener is between the server's timing reports, how far the server's
// device plays ahead, how much to write at each wake-up and when the oldest block will
// have been heard, through starts, pauses, resets, suspends and the stream running dry.
// Positions are frames counted on the server's write index; times are microseconds of
// the monotonic clock, given by the caller. Callers hold the stream's lock; the
// commands it answers are for the caller to send to the server.
class StreamTiming {
public:
    // The stream's state. Only Playing, Drained and Refilled know where the listener is.
    enum class State {
        // Made or reset and nothing written since: corked by the stream itself, so that
        // it plays from its first frame once written. Its first write starts it
        // (Starting); a pause makes it PausedParked.
        Parked,
        // Parked, and paused by the caller meanwhile: its first write leaves it corked
        // (Paused); a restart or a new open parks it again.
        PausedParked,
        // Corked by the caller while it held frames; a restart lets it go (Starting).
        Paused,
        // Running, with the listener's place not yet known: since a start, an uncork, a
        // new stream after a loss, or a suspend or resume of the sink. The server's
        // answer to a timing request made since makes it Playing.
        Starting,
        // Running: the listener is at the server's last report, moved on by the clock
        // since. The server's word that it ran dry makes it Drained; a write that finds
        // it dry by the clock already, before that word, makes it Refilled.
        Playing,
        // The server played everything written (it ran dry): what its device still holds
        // is heard within its lead, and then the listener is at the end of what was
        // written. PipeWire's graph takes whole periods and keeps back the part of one
        // that is left, to play it only with what comes next: there the listener stops
        // at what the server says it took, and, until it says, a period short of the
        // end; silence written after it makes the server play it. A write restarts it
        // (Refilled).
        Drained,
        // Written again after running dry: the frames before the restart are heard as
        // in Drained, the new ones only once a timing report made after the restart
        // says where the listener is (Playing).
        Refilled,
    };

    // The server's answer to a timing request, as it stood when the answer came.
    struct Report {
        int64_t readFrames = 0;        // what the server has taken from the stream
        bool readKnown = true;         // false when a flush left the read index unknown
        int64_t transportUs = 0;       // from the program to the server
        uint64_t sinkUs = 0;           // the device's lead behind the read index; 0 unsaid
        uint64_t configuredSinkUs = 0; // the lead the sink was configured for
        bool playing = false;          // the server moves the read index on (not suspended)
    };

    // What the server is to be told after an event.
    struct Commands {
        bool cork = false;
        bool uncork = false;
        bool requestTiming = false;
        bool operator==(const Commands&) const = default;
    };

    // The lead a stream asks of the server: a sound card's device runs that far ahead;
    // PipeWire runs its graph in quanta of the shortest lead its playing streams ask.
    static uint32_t askedLeadMs(bool onPipeWire);
    // How long a block's end is awaited past its predicted time, so that the position
    // moved on by the clock has passed it when the waiting thread wakes.
    static constexpr uint64_t reportMarginUs = 500;

    explicit StreamTiming(uint32_t rate);

    State state() const { return state_; }

    // A new stream on the server, counting from frame 0, on PipeWire or not: made
    // corked when startsCorked(), else it starts again (after the last went away).
    void newStream(bool onPipeWire);
    bool startsCorked() const;
    // The caller's requests.
    Commands pause();
    Commands restart();
    // A new open of the idle stream: not paused.
    void reopen();
    // Emptied by the caller: parked again, and corked first if it ran.
    Commands reset();
    // Flushed on the server: nothing is written until the server's answer to the timing
    // request sent next says where its write index is now.
    void flushed();

    // What went to the server and what it said.
    // Frames from `from` to `to` went to the server at `now`.
    Commands wrote(int64_t from, int64_t to, uint64_t now);
    // Silence from `from` on went to the server at `now`, as silenceToFinish() asked.
    Commands wroteSilence(int64_t from, uint64_t now);
    // How many frames of silence to write now, with nothing else to write: on PipeWire,
    // once the server has said that it ran dry keeping back frames the program wrote,
    // enough to make it play them.
    int64_t silenceToFinish() const;
    // The server's notice that it played everything it was given, up to `written`.
    Commands underflow(int64_t written, uint64_t now);
    // A suspend or resume of the sink: the listener's place waits for the server's word.
    Commands suspended();
    // A timing request went to the server; answers come in the order of the requests.
    void timingRequested(uint64_t now);
    // The request just sent answers a notice the server sent at a step of its graph (its
    // start notice), so its answer comes just after that step.
    void lastRequestFollowsAStep() { stepRequest_ = requests_; }
    // The answer to the oldest request not yet answered; nullptr when it carried no
    // report. True when it was the answer a reset awaited: the write index is known.
    bool answered(const Report* report, uint64_t now);
    // Whether the clocks have run long enough apart to ask the server where it is.
    bool refreshDue(uint64_t now) const;

    // Frames the listener has heard, when known; no more than written.
    std::optional<int64_t> played(int64_t written, uint64_t now) const;
    // Whether the listener's place is known well enough to time a report.
    bool canReport() const;
    // Microseconds until a block ending at `end` will have been heard, margin included,
    // given what played() said; nothing when that is not yet known.
    std::optional<uint64_t> untilHeardUs(int64_t end, int64_t played, uint64_t now) const;
    // Whether the write position is known (no reset awaits the server's word).
    bool writeIndexKnown() const { return !resyncAwaited_; }
    // How many frames to write now, with `requested` what the server asks for.
    int64_t framesToWrite(int64_t written, int64_t requested, uint64_t now) const;
    // Whether the server holds enough to wait for the wake-up of fillDueUs().
    bool holdsEnough(int64_t written, uint64_t now) const;
    // Microseconds until the server is down to its low water, when it is known to hold
    // more; then the stream writes again.
    std::optional<uint64_t> fillDueUs(int64_t written, uint64_t now) const;
    // How far ahead of the listener the server's device plays, as the server last said.
    uint64_t deviceLeadUs() const;

private:
    Commands placed(int64_t from, uint64_t now);
    bool running() const;
    void startAwaitingTiming(State state);
    std::optional<int64_t> reported(uint64_t now) const;
    int64_t listenerAt(const Report& report, uint64_t reportAt, uint64_t leadUs, uint64_t now) const;
    uint64_t graphPeriodUs() const;
    bool keepsStepReport(const Report& report, bool afterStep, uint64_t now) const;
    int64_t heardBeforeDry(int64_t end) const;
    int64_t frames(uint64_t micros) const;
    uint64_t micros(int64_t frames) const;

    const uint32_t rate_;
    bool onPipeWire_ = false;
    State state_ = State::Parked;
    // The last report and when it came; the lead is read from it in every state. On
    // PipeWire, whether it answered a request that followed a step of the graph, and
    // the request that did.
    std::optional<Report> report_;
    uint64_t reportAt_ = 0;
    bool reportAfterStep_ = false;
    uint64_t stepRequest_ = 0;
    // Timing requests sent and answered on this stream, and the one whose answer ends
    // Starting or Refilled, or a reset's wait for the write index.
    uint64_t requests_ = 0;
    uint64_t answers_ = 0;
    uint64_t timingAwaited_ = 0;
    std::optional<uint64_t> resyncAwaited_;
    uint64_t lastRequestAt_ = 0;
    // Where the server may still hold frames from, as far as known without a report: what
    // it can hold is what was written since.
    int64_t unplayedFrom_ = 0;
    // Drained and Refilled: the end of what the server played before the stream ran dry,
    // and when the listener has surely heard it.
    int64_t drainedAt_ = 0;
    uint64_t drainHeardAt_ = 0;
    // On PipeWire, what was written before it ran dry, and the request whose answer says
    // how much of that the server took; the rest it holds until more comes.
    int64_t writtenBeforeDry_ = 0;
    std::optional<uint64_t> takenAwaited_;
    // The end of the last frames the program wrote, silence written by the stream aside.
    int64_t soundEnd_ = 0;
};

} // namespace tactavo
