// Streams beat-sized blocks through a real device into the sound server's null sink
// "probe" (the one only measurements play into, see scripts/sound-server.sh) while its
// monitor is recorded, then prints what a listener got: gaps or overlaps between
// blocks, drift, when each block was reported against when the next one was heard,
// how soon an open, a reset and a volume change are heard, when each block is reported
// against when its end was heard after the program, or its window's thread alone, was
// stalled longer than the sound queued ahead, processor time and wake-ups while playing
// and while idle, and resident memory.
//
//   scripts/sound-server.sh start; eval "$(scripts/sound-server.sh env)"
//   build/bench/bench_audio_stream [minutes = 10] [server|alsa = server]

#include "MonitorRecorder.h"
#include "ThreadUsage.h"
#include "audio/AlsaDevice.h"
#include "audio/AudioOutput.h"
#include "audio/PulseDevice.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

using namespace tactavo;

namespace {

constexpr int Rate = 44100;
constexpr size_t BlockSamples = 26460; // 52920 bytes: one beat at 100 BPM
constexpr int Primed = 5;              // blocks kept queued, as the scheduler does

// Loud noise that depends only on (seed, index), so any recorded stretch can be placed.
int16_t sampleAt(uint64_t seed, uint64_t index)
{
    uint64_t z = (seed << 40) + index + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    int32_t v = int32_t(z % 40001) - 20000;
    if (v > -200 && v < 200)
        v += v < 0 ? -400 : 400;
    return int16_t(v);
}

std::vector<int16_t> makeBlock(uint64_t seed, uint64_t from, size_t count)
{
    std::vector<int16_t> block(count);
    for (size_t i = 0; i < count; ++i)
        block[i] = sampleAt(seed, from + i);
    return block;
}

// The recorder's clock, so a call and the moment it was heard can be compared.
int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Runs the event loop, sleeping between events, until done() holds; the slow tick only
// serves conditions on time.
void pumpUntil(const std::function<bool()>& done)
{
    QTimer tick;
    tick.start(50);
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void pumpFor(int ms)
{
    const int64_t end = nowNs() + int64_t(ms) * 1000000;
    pumpUntil([&] { return nowNs() >= end; });
}

// Resident memory, all of it and the anonymous part (what allocations occupy, without
// library code paged in on first use), from /proc/self/status.
struct Resident {
    long total = -1;
    long anonymous = -1;
};

Resident resident()
{
    QFile status("/proc/self/status");
    Resident r;
    if (!status.open(QIODevice::ReadOnly))
        return r;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        if (fields[0] == "VmRSS:")
            r.total = fields[1].toLong();
        else if (fields[0] == "RssAnon:")
            r.anonymous = fields[1].toLong();
    }
    return r;
}

// How the recording follows the streamed signal, from its first heard sample on.
struct Continuity {
    bool found = false;
    size_t startLoss = 0; // samples the monitor missed at the very start
    size_t matched = 0;
    size_t lost = 0;     // written samples never heard
    size_t repeated = 0; // samples heard twice
    size_t dropouts = 0; // silences inside the stream
    size_t dropoutSamples = 0;
    size_t unmatched = 0;
    size_t lastGlitchAt = 0; // stream index of the last discontinuity
    size_t endLoss = 0;      // samples at the very end never heard
};

bool matchesAt(const std::vector<int16_t>& rec, size_t k, uint64_t seed, int64_t index)
{
    return index >= 0 && k + 2 < rec.size() && rec[k] == sampleAt(seed, uint64_t(index))
        && rec[k + 1] == sampleAt(seed, uint64_t(index) + 1) && rec[k + 2] == sampleAt(seed, uint64_t(index) + 2);
}

Continuity follow(const std::vector<int16_t>& rec, uint64_t seed, size_t total)
{
    Continuity c;
    size_t k = 0;
    int64_t index = -1;
    for (size_t tries = 0; k < rec.size() && index < 0 && tries < 1000; ++k) {
        if (rec[k] == 0)
            continue;
        ++tries;
        for (int64_t i = 0; i < Rate && index < 0; ++i)
            if (matchesAt(rec, k, seed, i))
                index = i;
    }
    if (index < 0)
        return c;
    c.found = true;
    c.startLoss = size_t(index);
    --k;
    while (k < rec.size() && size_t(index) < total) {
        if (rec[k] == sampleAt(seed, uint64_t(index))) {
            ++k;
            ++index;
            ++c.matched;
            continue;
        }
        if (rec[k] == 0) {
            size_t silent = 0;
            while (k + silent < rec.size() && rec[k + silent] == 0)
                ++silent;
            // The signal has no silence in it: a tenth of a second of it means the rest
            // never came (PipeWire 0.3.65 holds back the part of a period a stream ends
            // with, until more follows).
            if (silent >= Rate / 10) {
                c.endLoss = total - size_t(index);
                break;
            }
            c.lastGlitchAt = size_t(index);
            ++c.dropouts;
            c.dropoutSamples += silent;
            k += silent;
            continue;
        }
        c.lastGlitchAt = size_t(index);
        int64_t shift = 0;
        for (int64_t d = 1; d <= Rate && shift == 0; ++d) {
            if (matchesAt(rec, k, seed, index + d))
                shift = d;
            else if (matchesAt(rec, k, seed, index - d))
                shift = -d;
        }
        if (shift == 0) {
            // Something else is in the recording here; step over it quickly.
            const size_t step = std::min<size_t>(Rate / 100, rec.size() - k);
            c.unmatched += step;
            k += step;
            continue;
        }
        (shift > 0 ? c.lost : c.repeated) += size_t(std::abs(shift));
        index += shift;
    }
    return c;
}

// Where the signal's sample `from` was recorded (searching from `at` on); rec.size()
// when it was not.
size_t findSample(const std::vector<int16_t>& rec, uint64_t seed, uint64_t from, size_t at = 0)
{
    for (size_t k = at; k + 2 < rec.size(); ++k) {
        if (matchesAt(rec, k, seed, int64_t(from)))
            return k;
    }
    return rec.size();
}

// Where the recording stops following the signal from its sample `from` on.
size_t heardUntil(const std::vector<int16_t>& rec, uint64_t seed, uint64_t from)
{
    size_t k = findSample(rec, seed, from);
    for (uint64_t i = from; k < rec.size() && rec[k] == sampleAt(seed, i); ++k, ++i) {
    }
    return k;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double largest(const std::vector<double>& v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// Processor seconds the sound server's processes (TACTAVO_SOUND_SERVER_PIDS, as
// scripts/sound-server.sh pids prints them) have used so far; -1 when not given.
double serverSeconds()
{
    const QList<QByteArray> pids = qgetenv("TACTAVO_SOUND_SERVER_PIDS").simplified().split(' ');
    double seconds = -1;
    for (const QByteArray& pid : pids) {
        QFile stat("/proc/" + pid + "/stat");
        if (pid.isEmpty() || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 13)
            seconds = std::max(seconds, 0.0)
                + double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
    }
    return seconds;
}

// Every thread of this process stops for ms milliseconds, as `kill -STOP` stops the
// program; a shell started beforehand lets it go on.
void stallWholeProgram(int ms)
{
    QProcess::startDetached("sh", {"-c", QString("sleep %1; kill -CONT %2").arg(ms / 1000.0).arg(getpid())});
    raise(SIGSTOP);
}

// Processor time and wake-ups per second of the program's threads (the recorder's left
// out) while `idle` runs.
ThreadUsage usageDuring(const std::vector<int>& recorderThreads, double seconds, const std::function<void()>& idle)
{
    const ThreadUsage before = ThreadUsage::now(recorderThreads);
    idle();
    const ThreadUsage after = ThreadUsage::now(recorderThreads);
    return {(after.cpuSeconds - before.cpuSeconds) / seconds,
            int64_t(double(after.wakeups - before.wakeups) / seconds)};
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("PULSE_SINK", "probe");
    QCoreApplication app(argc, argv);
    const double minutes = argc > 1 ? std::atof(argv[1]) : 10.0;
    const bool server = argc <= 2 || std::strcmp(argv[2], "alsa") != 0;
    const size_t blocks = size_t(std::ceil(minutes * 60 * Rate / double(BlockSamples)));
    if (server && !PulseDevice::instance().reachable()) {
        std::fprintf(stderr, "no sound server; start it and eval its env first\n");
        return 1;
    }
    StreamingDevice& device = server ? static_cast<StreamingDevice&>(PulseDevice::instance()) : AlsaDevice::instance();
    setOutputDevice(&device);

    // The whole run: settling, idle, streaming and the trials after it.
    MonitorRecorder recorder("probe.monitor", 30 + minutes * 60 + 120);
    if (!recorder.start(ThreadUsage::threads))
        return 1;
    // A fresh null sink can hold a new stream back for a moment: let the recording settle.
    pumpFor(1000);
    const std::vector<int>& recorderThreads = recorder.threads();

    AudioOutput out;
    WaveFormat format;
    format.setChannels(1);
    format.setSampleRate(Rate);
    format.setBytesPerSecond(2 * Rate);
    format.setBlockAlign(2);
    format.setBitsPerSample(16);
    out.setFormat(format);
    std::function<void()> onPlayed;

    // Idle: the program neither pumps nor plays; only the device's own threads could wake.
    // Closed after a block has played, as in Stop, the device keeps an empty stream.
    const double idleSeconds = 10;
    const auto sleepIdle = [&] { std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds)); };
    const ThreadUsage neverOpenIdle = usageDuring(recorderThreads, idleSeconds, sleepIdle);
    out.open();
    const ThreadUsage openIdle = usageDuring(recorderThreads, idleSeconds, sleepIdle);
    bool played = false;
    out.onAudioPlayed = [&](QObject*, const uint8_t*, int32_t) { played = true; };
    const std::vector<int16_t> silence(Rate / 10);
    out.write(silence.data(), int32_t(silence.size() * 2));
    pumpUntil([&] { return played; });
    out.close();
    pumpFor(200);
    const double serverBeforeClosed = serverSeconds();
    const ThreadUsage closedIdle = usageDuring(recorderThreads, idleSeconds, sleepIdle);
    const double serverClosed = (serverSeconds() - serverBeforeClosed) / idleSeconds;
    out.onAudioPlayed = [&](QObject*, const uint8_t*, int32_t) { onPlayed(); };

    // Streaming: one block written per block played, the queue kept Primed long.
    const uint64_t streamSeed = 1;
    // Filled in place, so the benchmark's own record does not grow while it measures.
    std::vector<int64_t> doneNs(blocks);
    size_t reports = 0;
    size_t written = 0;
    Resident afterMinute;
    std::vector<int16_t> buffer(BlockSamples);
    const auto writeNext = [&] {
        for (size_t i = 0; i < BlockSamples; ++i)
            buffer[i] = sampleAt(streamSeed, written * BlockSamples + i);
        out.write(buffer.data(), int32_t(BlockSamples * 2));
        ++written;
    };
    onPlayed = [&] {
        doneNs[reports++] = nowNs();
        if (reports == size_t(60 * Rate / BlockSamples))
            afterMinute = resident();
        if (written < blocks)
            writeNext();
    };
    const double serverBeforePlaying = serverSeconds();
    const ThreadUsage playing = usageDuring(recorderThreads, minutes * 60, [&] {
        out.open();
        for (int i = 0; i < Primed && written < blocks; ++i)
            writeNext();
        // Woken by the reports alone, as the program is.
        while (reports != blocks)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
    const double serverPlaying = (serverSeconds() - serverBeforePlaying) / (minutes * 60);
    const Resident atEnd = resident();
    out.close();
    pumpFor(500);

    // Reset and volume: 200 to 223 ms into the second block, close the output or turn its
    // volume down to nothing, and see when the signal stopped being heard. The first
    // block's report is when, by the stream's own account, the second began to be heard:
    // on that clock each of its samples is due, and the last one heard tells how long
    // after the call a sound due then still came out.
    struct CutTrial {
        uint64_t seed;
        int64_t atNs;
        int64_t secondDueNs;
    };
    const auto cutTrials = [&](uint64_t firstSeed, const std::function<void()>& cut) {
        std::vector<CutTrial> trials;
        for (uint64_t t = 0; t < 10; ++t) {
            const uint64_t seed = firstSeed + t;
            bool first = true;
            bool done = false;
            int64_t reportedNs = 0;
            onPlayed = [&] {
                if (!first)
                    return;
                first = false;
                reportedNs = nowNs();
                // Each trial a little later than the last, across a graph's period, so that
                // the trials do not all fall at one point of the server's cycle.
                QTimer::singleShot(200 + int(t) * 23 / 10, [&] {
                    trials.push_back({seed, nowNs(), reportedNs});
                    cut();
                    done = true;
                });
            };
            out.open();
            for (uint64_t b = 0; b < 3; ++b) {
                const auto block = makeBlock(seed, b * BlockSamples, BlockSamples);
                out.write(block.data(), int32_t(BlockSamples * 2));
            }
            pumpUntil([&] { return done; });
            pumpFor(300);
            out.close();
            outputDevice().setVolume(defaultDevice, OutputVolume{});
            pumpFor(100);
        }
        return trials;
    };
    const std::vector<CutTrial> resets = cutTrials(100, [&] { out.close(); });
    const std::vector<CutTrial> volumes = cutTrials(300, [&] {
        outputDevice().setVolume(defaultDevice, OutputVolume{0, 0});
    });

    // Stalls longer than the sound queued ahead: the whole program stopped for 1.5 s at
    // 100 BPM, and the window's thread alone (here, the one that handles the reports)
    // for 2 s at 320 BPM, each after the third report, with five blocks queued as the
    // scheduler keeps them. The stream runs dry and the beat goes on later; every block's
    // report is then compared with the moment its end was heard.
    struct StallTrial {
        const char* what;
        uint64_t seed;
        size_t blockSamples;
        int stallMs;
        bool wholeProgram;
        size_t count;
        std::vector<int64_t> doneNs;
        int64_t resumedNs = 0;
    };
    std::vector<StallTrial> stalls{
        {"the whole program stopped 1.5 s at 100 BPM", 400, BlockSamples, 1500, true, 14, {}},
        {"the window's thread stalled 2 s at 320 BPM", 401, 8269, 2000, false, 40, {}}};
    for (StallTrial& t : stalls) {
        size_t sent = 0;
        std::vector<int16_t> block(t.blockSamples);
        const auto writeOne = [&] {
            for (size_t i = 0; i < t.blockSamples; ++i)
                block[i] = sampleAt(t.seed, sent * t.blockSamples + i);
            out.write(block.data(), int32_t(t.blockSamples * 2));
            ++sent;
        };
        t.doneNs.reserve(t.count);
        onPlayed = [&] {
            t.doneNs.push_back(nowNs());
            if (t.doneNs.size() == 3) {
                if (t.wholeProgram)
                    stallWholeProgram(t.stallMs);
                else
                    std::this_thread::sleep_for(std::chrono::milliseconds(t.stallMs));
                t.resumedNs = nowNs();
            }
            if (sent < t.count)
                writeOne();
        };
        out.open();
        for (int i = 0; i < Primed; ++i)
            writeOne();
        pumpUntil([&] { return t.doneNs.size() == t.count; });
        out.close();
        pumpFor(300);
    }

    // Reopen: how soon the first block written after an open reaches the server, and is heard.
    struct OpenTrial {
        uint64_t seed;
        int64_t atNs;
        int64_t reportedNs;
    };
    std::vector<OpenTrial> opens;
    std::vector<double> toServerMs, callMs;
    for (int t = 0; t < 20; ++t) {
        bool done = false;
        int64_t reportedNs = 0;
        onPlayed = [&] {
            reportedNs = nowNs();
            done = true;
        };
        const uint64_t seed = 200 + uint64_t(t);
        const auto block = makeBlock(seed, 0, Rate / 10);
        const int64_t start = nowNs();
        out.open();
        out.write(block.data(), int32_t(block.size() * 2));
        callMs.push_back(double(nowNs() - start) / 1e6);
        pumpUntil([&] { return done; });
        opens.push_back({seed, start, reportedNs});
        toServerMs.push_back(double(device.openToFirstWriteNs(out.stream())) / 1e6);
        out.close();
        pumpFor(100 + t * 23 / 20);
    }

    pumpFor(300);
    recorder.stop();
    const std::vector<int16_t>& rec = recorder.samples();

    const Continuity c = follow(rec, streamSeed, blocks * BlockSamples);
    std::printf("%s device, streamed %.1f min: %zu blocks of %zu bytes, %zu samples\n",
                server ? "sound server" : "ALSA", minutes, blocks, BlockSamples * 2, blocks * BlockSamples);
    if (!c.found) {
        std::printf("the stream was not found in the recording\n");
        return 1;
    }
    std::printf("gap/overlap between blocks: %zu samples lost, %zu repeated, %zu dropouts (%zu silent samples), "
                "%zu unmatched; the last of them %.3f s into the stream; the first %zu samples missed by the "
                "monitor at the start, the last %zu never heard\n",
                c.lost, c.repeated, c.dropouts, c.dropoutSamples, c.unmatched, double(c.lastGlitchAt) / Rate,
                c.startLoss, c.endLoss);
    const int64_t sampleDrift = int64_t(c.matched + c.startLoss + c.lost + c.endLoss) - int64_t(c.repeated)
        - int64_t(blocks * BlockSamples);
    std::printf("drift: %lld samples against the sample count\n", static_cast<long long>(sampleDrift));

    // Each report against the moment the next block began to be heard.
    std::vector<double> offsetMs;
    size_t at = 0;
    for (size_t k = 0; k + 1 < blocks; ++k) {
        const size_t next = findSample(rec, streamSeed, (k + 1) * BlockSamples, at);
        if (next == rec.size())
            continue;
        at = next;
        offsetMs.push_back(double(doneNs[k] - recorder.playedAtNs(next)) / 1e6);
    }
    std::vector<double> sorted = offsetMs;
    std::sort(sorted.begin(), sorted.end());
    if (!sorted.empty())
        std::printf("block reported after the next one was heard: median %+.1f ms, 1st percentile %+.1f ms, "
                    "99th %+.1f ms, from %+.1f to %+.1f ms (%zu blocks)\n",
                    median(sorted), sorted[sorted.size() / 100], sorted[sorted.size() * 99 / 100], sorted.front(),
                    sorted.back(), sorted.size());

    const auto heardAfterCut = [&](const std::vector<CutTrial>& trials) {
        std::vector<double> ms;
        for (const CutTrial& t : trials)
            ms.push_back(double(recorder.playedAtNs(heardUntil(rec, t.seed, BlockSamples)) - t.atNs) / 1e6);
        return ms;
    };
    const std::vector<double> resetMs = heardAfterCut(resets);
    const std::vector<double> volumeMs = heardAfterCut(volumes);
    std::printf("reset to silence: median %.1f ms, max %.1f ms; volume change heard after median %.1f ms, max %.1f ms "
                "(10 trials each)\n",
                median(resetMs), largest(resetMs), median(volumeMs), largest(volumeMs));
    const auto dueAfterCut = [&](const std::vector<CutTrial>& trials) {
        std::vector<double> ms;
        for (const CutTrial& t : trials) {
            const size_t from = findSample(rec, t.seed, BlockSamples);
            const size_t last = heardUntil(rec, t.seed, BlockSamples);
            if (from == rec.size() || last <= from)
                continue;
            ms.push_back(double(t.secondDueNs + int64_t(last - from) * 1000000000 / Rate - t.atNs) / 1e6);
        }
        return ms;
    };
    const std::vector<double> resetDueMs = dueAfterCut(resets);
    const std::vector<double> volumeDueMs = dueAfterCut(volumes);
    std::printf("by the stream's own clock, the last sound heard after a reset was due median %.1f ms, max %.1f ms "
                "after the call; after a volume change, median %.1f ms, max %.1f ms\n",
                median(resetDueMs), largest(resetDueMs), median(volumeDueMs), largest(volumeDueMs));
    // By the recorder's clock, and by the stream's: the block is reported when its last
    // sample has been heard, so its first was due a block's length before.
    std::vector<double> heardMs, dueMs;
    for (const OpenTrial& t : opens) {
        for (uint64_t i = 0; i < Rate / 20; ++i) {
            const size_t k = findSample(rec, t.seed, i);
            if (k == rec.size())
                continue;
            heardMs.push_back(double(recorder.playedAtNs(k) - int64_t(i) * 1000000000 / Rate - t.atNs) / 1e6);
            break;
        }
        dueMs.push_back(double(t.reportedNs - int64_t(Rate / 10) * 1000000000 / Rate - t.atNs) / 1e6);
    }
    std::printf("open to first sample: at the server median %.2f ms, max %.2f ms; heard median %.1f ms, max %.1f ms; "
                "due by the stream's clock median %.1f ms, max %.1f ms; open()+write() call median %.2f ms\n",
                median(toServerMs), largest(toServerMs), median(heardMs), largest(heardMs), median(dueMs),
                largest(dueMs), median(callMs));
    for (const StallTrial& t : stalls) {
        // A block heard before the program ran again is reported once it does, late by
        // design; every other block's report is to keep to its sound.
        std::vector<double> afterMs;
        size_t heardDuring = 0;
        size_t at = 0;
        for (size_t k = 0; k < t.count; ++k) {
            const size_t last = findSample(rec, t.seed, (k + 1) * t.blockSamples - 3, at);
            if (last == rec.size())
                continue;
            at = last;
            const int64_t endNs = recorder.playedAtNs(last + 3);
            if (endNs < t.resumedNs)
                ++heardDuring;
            else
                afterMs.push_back(double(t.doneNs[k] - endNs) / 1e6);
        }
        std::sort(afterMs.begin(), afterMs.end());
        if (afterMs.empty()) {
            std::printf("after %s: no block found in the recording\n", t.what);
            continue;
        }
        const auto outside = size_t(
            std::count_if(afterMs.begin(), afterMs.end(), [](double ms) { return std::abs(ms) > 10; }));
        std::printf("after %s: %zu blocks heard during the stall, reported on waking; the %zu heard after it "
                    "reported median %+.1f ms, from %+.1f to %+.1f ms after their end was heard, %zu of them "
                    "beyond 10 ms\n",
                    t.what, heardDuring, afterMs.size(), median(afterMs), afterMs.front(), afterMs.back(), outside);
    }
    std::printf("processor while playing: %.2f s per minute (%.2f %% of a core), %lld wake-ups a second\n",
                playing.cpuSeconds * 60, playing.cpuSeconds * 100, static_cast<long long>(playing.wakeups));
    if (serverBeforePlaying >= 0)
        std::printf("sound server's processes (the recorder's share included): %.2f %% of a core while playing, "
                    "%.2f %% while closed\n",
                    serverPlaying * 100, serverClosed * 100);
    std::printf("idle: %lld wake-ups a second before any output was open, %lld with one open and nothing queued, "
                "%lld after it played and was closed\n",
                static_cast<long long>(neverOpenIdle.wakeups), static_cast<long long>(openIdle.wakeups),
                static_cast<long long>(closedIdle.wakeups));
    const long recorderKiB = long(recorder.bufferBytes() / 1024);
    std::printf("resident memory, the recorder's buffer left out: %ld KiB (%ld KiB anonymous) after 1 min, %ld KiB "
                "(%ld KiB anonymous) at the end\n",
                afterMinute.total - recorderKiB, afterMinute.anonymous - recorderKiB, atEnd.total - recorderKiB,
                atEnd.anonymous - recorderKiB);
    return 0;
}
