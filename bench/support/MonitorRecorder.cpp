#include "MonitorRecorder.h"

#include <pulse/error.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr uint32_t Rate = 44100;
constexpr size_t Chunk = Rate / 200; // 5 ms a read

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
    const pa_buffer_attr attr{uint32_t(-1), uint32_t(-1), uint32_t(-1), uint32_t(-1), uint32_t(Chunk * 2)};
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
}

void MonitorRecorder::run()
{
    started_ = true;
    int error = 0;
    while (!stop_ && recorded_ + Chunk <= samples_.size()) {
        if (pa_simple_read(simple_, samples_.data() + recorded_, Chunk * sizeof(int16_t), &error) < 0)
            return;
        const int64_t now = steadyNs();
        const pa_usec_t latency = pa_simple_get_latency(simple_, &error);
        recorded_ += Chunk;
        marks_[marked_++] = {recorded_, now - int64_t(latency) * 1000};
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
