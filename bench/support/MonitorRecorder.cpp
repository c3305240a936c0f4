#include "MonitorRecorder.h"

#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

constexpr uint32_t Rate = 44100;
constexpr size_t Chunk = Rate / 200; // 5 ms a read
// The period the program's playing stream asks of a PipeWire graph (see
// audio/PulseStream.cpp): a recording's fragment no longer than that leaves the pace to
// the program, and is no longer than a period, so that each period reaches the
// recording as soon as it is mixed, not together with the next.
constexpr size_t GraphFragment = 512;
// A read that took this long waited for the server: samples already at hand take
// microseconds to copy.
constexpr int64_t WaitedNs = 500000;

// Whether the sound server is PipeWire's PulseAudio service.
bool onPipeWire()
{
    pa_mainloop* loop = pa_mainloop_new();
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "bench");
    bool pipeWire = false;
    pa_operation* asked = nullptr;
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        while (pa_mainloop_iterate(loop, 1, nullptr) >= 0 && PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) {
            if (!asked && pa_context_get_state(context) == PA_CONTEXT_READY)
                asked = pa_context_get_server_info(
                    context,
                    [](pa_context*, const pa_server_info* info, void* result) {
                        *static_cast<bool*>(result) = info && std::strstr(info->server_name, "PipeWire");
                    },
                    &pipeWire);
            if (asked && pa_operation_get_state(asked) != PA_OPERATION_RUNNING)
                break;
        }
    }
    if (asked)
        pa_operation_unref(asked);
    pa_context_disconnect(context);
    pa_context_unref(context);
    pa_mainloop_free(loop);
    return pipeWire;
}

int64_t steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

MonitorRecorder::MonitorRecorder(std::string source, double seconds)
    : source_(std::move(source)), samples_(size_t(seconds * Rate) + Chunk), marks_(samples_.size() / Chunk + 1)
{
}

MonitorRecorder::~MonitorRecorder()
{
    stop();
}

bool MonitorRecorder::start(const std::function<std::vector<int>()>& listThreads)
{
    const std::vector<int> before = listThreads();
    const pa_sample_spec spec{PA_SAMPLE_S16LE, Rate, 1};
    // A PipeWire graph runs in quanta of the shortest latency its streams ask, a
    // recording's being its fragment, and its pulse server passes a recording on a
    // whole fragment at a time.
    pipeWire_ = onPipeWire();
    const uint32_t fragment = uint32_t((pipeWire_ ? GraphFragment : Chunk) * 2);
    const pa_buffer_attr attr{uint32_t(-1), uint32_t(-1), uint32_t(-1), uint32_t(-1), fragment};
    int error = 0;
    simple_ = pa_simple_new(nullptr, "bench", PA_STREAM_RECORD, source_.c_str(), "monitor", &spec, nullptr, &attr,
                            &error);
    if (!simple_) {
        std::fprintf(stderr, "cannot record %s: %s\n", source_.c_str(), pa_strerror(error));
        return false;
    }
    thread_ = std::thread([this] { run(); });
    while (!started_)
        std::this_thread::yield();
    for (int tid : listThreads()) {
        if (std::find(before.begin(), before.end(), tid) == before.end())
            threads_.push_back(tid);
    }
    return true;
}

void MonitorRecorder::stop()
{
    if (!thread_.joinable())
        return;
    stop_ = true;
    thread_.join();
    pa_simple_free(simple_);
    simple_ = nullptr;
    samples_.resize(recorded_);
    marks_.resize(marked_);
    // PipeWire hands a recording a graph period at a time, all of it at the period's start,
    // and the client library's latency is then off by up to a period either way. The
    // graph's clock is the system's (a null sink), so within a stretch of recording the
    // soonest read after its period began, less the read's own samples, places every
    // sample. Only a read that waited for its samples was done when they came: the reads
    // after it in the same period find theirs waiting, and counting them would place the
    // period's start up to a period too soon. A sink that went idle meanwhile recorded
    // nothing, which only makes later reads seem later.
    if (!pipeWire_)
        return;
    const size_t window = Rate / 2 / Chunk;
    for (size_t i = 0; i < marks_.size(); ++i) {
        int64_t soonest = INT64_MAX;
        for (size_t j = i; j < std::min(marks_.size(), i + window); ++j) {
            if (marks_[j].waited)
                soonest = std::min(soonest, marks_[j].readNs - sampleNs(marks_[j].index - Chunk));
        }
        if (soonest != INT64_MAX)
            marks_[i].ns = soonest + sampleNs(marks_[i].index);
    }
}

int64_t MonitorRecorder::sampleNs(size_t index)
{
    return int64_t(index) * 1000000000 / Rate;
}

void MonitorRecorder::run()
{
    started_ = true;
    int error = 0;
    while (!stop_ && recorded_ + Chunk <= samples_.size()) {
        const int64_t before = steadyNs();
        if (pa_simple_read(simple_, samples_.data() + recorded_, Chunk * sizeof(int16_t), &error) < 0)
            return;
        const int64_t now = steadyNs();
        const pa_usec_t latency = pa_simple_get_latency(simple_, &error);
        recorded_ += Chunk;
        marks_[marked_++] = {recorded_, now - int64_t(latency) * 1000, now, now - before >= WaitedNs};
    }
}

int64_t MonitorRecorder::playedAtNs(size_t index) const
{
    // The nearest mark at or after the sample, less the samples between them.
    auto mark = std::lower_bound(marks_.begin(), marks_.end(), index,
                                 [](const Mark& m, size_t i) { return m.index < i; });
    if (mark == marks_.end())
        mark = marks_.end() - 1;
    return mark->ns - (int64_t(mark->index) - int64_t(index)) * 1000000000 / Rate;
}
