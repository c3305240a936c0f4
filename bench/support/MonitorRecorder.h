#pragma once

#include <pulse/simple.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// Records a sink's monitor in this process (16-bit mono 44100) and notes, as it reads,
// when each recorded sample was played: the server's own record latency is taken off
// the time of each read. That places the recording on the same monotonic clock as the
// program's events, so "how long after the call was it heard" is a plain difference.
class MonitorRecorder {
public:
    // Room for `seconds` of recording is taken and touched up front, so the recorder's
    // own memory stays the same while the program is measured.
    MonitorRecorder(std::string source, double seconds);
    ~MonitorRecorder();

    // False (with the reason on stderr) when the server refuses the recording.
    // listThreads names the process's threads, to tell the recorder's own apart.
    bool start(const std::function<std::vector<int>()>& listThreads);
    void stop();
    // The threads recording takes (the client library's and the reader), to leave out
    // of the program's own figures.
    const std::vector<int>& threads() const { return threads_; }

    // After stop: what was recorded.
    const std::vector<int16_t>& samples() const { return samples_; }
    // The memory the recorder holds, to take off the process's resident figure.
    size_t bufferBytes() const { return samples_.capacity() * sizeof(int16_t) + marks_.capacity() * sizeof(Mark); }
    // Nanoseconds on the steady clock at which recorded sample `index` was played.
    int64_t playedAtNs(size_t index) const;

private:
    struct Mark {
        size_t index;   // the next sample to be read...
        int64_t ns;     // ...was played then
        int64_t readNs; // and was read then
        bool waited;    // the read had to wait for its last samples
    };
    void run();
    static int64_t sampleNs(size_t index);

    std::string source_;
    pa_simple* simple_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> started_{false};
    std::vector<int> threads_;
    std::vector<int16_t> samples_;
    std::vector<Mark> marks_;
    size_t recorded_ = 0;
    size_t marked_ = 0;
    bool pipeWire_ = false;
};
