// Streams beat-sized blocks through the real device into the sound server's null sink
// "probe" (the one only measurements play into, see scripts/sound-server.sh) while parec
// records its monitor, then prints what a listener got: gaps or
// overlaps between blocks, drift, reset-to-silence and open-to-first-sample times,
// CPU per minute of playing and resident memory.
//
//   scripts/sound-server.sh start; eval "$(scripts/sound-server.sh env)"
//   build/bench/bench_audio_stream [minutes]      (default 10)

#include "AlsaWaveOut.h"
#include "TkaAudioOut.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Rate = 44100;
constexpr size_t BlockSamples = 26460;  // 52920 bytes: one beat at 100 BPM
constexpr int Primed = 5;               // blocks kept queued, as the scheduler does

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

int64_t nowNs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.nsecsElapsed();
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

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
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
    size_t startLoss = 0;  // samples the monitor missed at the very start
    size_t matched = 0;
    size_t lost = 0;       // written samples never heard
    size_t repeated = 0;   // samples heard twice
    size_t dropouts = 0;   // silences inside the stream
    size_t dropoutSamples = 0;
    size_t unmatched = 0;
    size_t lastGlitchAt = 0;  // stream index of the last discontinuity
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
        c.lastGlitchAt = size_t(index);
        if (rec[k] == 0) {
            ++c.dropouts;
            while (k < rec.size() && rec[k] == 0) {
                ++k;
                ++c.dropoutSamples;
            }
            continue;
        }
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

// Consecutive recorded samples equal to the signal from `from` on, wherever it starts.
size_t heardFrom(const std::vector<int16_t>& rec, uint64_t seed, uint64_t from)
{
    for (size_t k = 0; k + 2 < rec.size(); ++k) {
        if (!matchesAt(rec, k, seed, int64_t(from)))
            continue;
        size_t n = 0;
        while (k + n < rec.size() && rec[k + n] == sampleAt(seed, from + n))
            ++n;
        return n;
    }
    return 0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("PULSE_SINK", "probe");
    QCoreApplication app(argc, argv);
    const double minutes = argc > 1 ? std::atof(argv[1]) : 10.0;
    const size_t blocks = size_t(std::ceil(minutes * 60 * Rate / double(BlockSamples)));

    QTemporaryDir dir;
    const QString recording = dir.filePath("monitor.raw");
    QProcess parec;
    parec.setStandardOutputFile(recording);
    parec.start("parec", { "--device=probe.monitor", "--format=s16le",
                             "--rate=44100", "--channels=1", "--latency-msec=10", "--raw" });
    if (!parec.waitForStarted(5000)) {
        std::fprintf(stderr, "parec did not start; start the sound server and eval its env first\n");
        return 1;
    }
    // A fresh null sink can hold a new stream back for a second or two: wait for the
    // recording to flow, then let it settle.
    const int64_t giveUp = nowNs() + 5000000000;
    pumpUntil([&] { return QFile(recording).size() > 0 || nowNs() > giveUp; });
    pumpFor(1000);
    if (parec.state() != QProcess::Running || QFile(recording).size() == 0) {
        std::fprintf(stderr, "parec records nothing; start the sound server and eval its env first\n");
        return 1;
    }

    TkaAudioOut out;
    TkaWaveFormat format;
    format.SetChannels(1);
    format.SetSamplesPerSec(Rate);
    format.SetAvgBytesPerSec(2 * Rate);
    format.SetBlockAlign(2);
    format.SetBitsPerSample(16);
    out.SetFormat(format);
    std::function<void()> onPlayed;
    out.OnAudioPlayed = [&](QObject*, const uint8_t*, int32_t) { onPlayed(); };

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
        out.Write(buffer.data(), int32_t(BlockSamples * 2));
        ++written;
    };
    onPlayed = [&] {
        doneNs[reports++] = nowNs();
        if (reports == size_t(60 * Rate / BlockSamples))
            afterMinute = resident();
        if (written < blocks)
            writeNext();
    };
    const double cpuBefore = cpuSeconds();
    out.Open();
    for (int i = 0; i < Primed && written < blocks; ++i)
        writeNext();
    pumpUntil([&] { return reports == blocks; });
    const double cpuPerMinute = (cpuSeconds() - cpuBefore) / minutes;
    const Resident atEnd = resident();
    out.Close();
    pumpFor(500);

    // Reset: close 200 ms into a block and see how much of it was still heard.
    struct ResetTrial {
        uint64_t seed;
        double sinceDoneMs;
    };
    std::vector<ResetTrial> resets;
    for (uint64_t t = 0; t < 10; ++t) {
        const uint64_t seed = 100 + t;
        int64_t firstDone = 0;
        bool closed = false;
        onPlayed = [&] {
            if (firstDone != 0)
                return;
            firstDone = nowNs();
            QTimer::singleShot(200, [&] {
                resets.push_back({ seed, double(nowNs() - firstDone) / 1e6 });
                out.Close();
                closed = true;
            });
        };
        out.Open();
        for (uint64_t b = 0; b < 3; ++b) {
            const auto block = makeBlock(seed, b * BlockSamples, BlockSamples);
            out.Write(block.data(), int32_t(BlockSamples * 2));
        }
        pumpUntil([&] { return closed; });
        pumpFor(300);
    }

    // Reopen: how soon the first block written after an open reaches the server.
    std::vector<double> toServerMs, callMs;
    for (int t = 0; t < 20; ++t) {
        bool done = false;
        onPlayed = [&] { done = true; };
        const auto block = makeBlock(200 + uint64_t(t), 0, Rate / 10);
        const int64_t start = nowNs();
        out.Open();
        out.Write(block.data(), int32_t(block.size() * 2));
        callMs.push_back(double(nowNs() - start) / 1e6);
        pumpUntil([&] { return done; });
        toServerMs.push_back(double(AlsaWaveOut::instance().OpenToFirstWriteNs(out.WaveOut())) / 1e6);
        out.Close();
        pumpFor(100);
    }

    pumpFor(300);
    parec.terminate();
    parec.waitForFinished(5000);
    QFile file(recording);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    std::vector<int16_t> rec(size_t(bytes.size()) / 2);
    std::memcpy(rec.data(), bytes.data(), rec.size() * 2);

    const Continuity c = follow(rec, streamSeed, blocks * BlockSamples);
    std::printf("streamed %.1f min: %zu blocks of %zu bytes, %zu samples\n", minutes, blocks, BlockSamples * 2,
        blocks * BlockSamples);
    if (!c.found) {
        std::printf("the stream was not found in the recording\n");
        return 1;
    }
    std::printf("gap/overlap between blocks: %zu samples lost, %zu repeated, %zu dropouts (%zu silent samples), "
                "%zu unmatched; the last of them %.3f s into the stream; the first %zu samples missed by the "
                "monitor at the start\n",
        c.lost, c.repeated, c.dropouts, c.dropoutSamples, c.unmatched, double(c.lastGlitchAt) / Rate, c.startLoss);
    const int64_t sampleDrift = int64_t(c.matched + c.startLoss + c.lost) - int64_t(c.repeated)
        - int64_t(blocks * BlockSamples);
    // The clock of the block reports against the sample count, from the second report
    // on: the first one also carries the start-up latency of the stream.
    const double period = double(BlockSamples) / Rate;
    const double expectedSpan = double(blocks - 2) * period;
    const double actualSpan = double(doneNs.back() - doneNs[1]) / 1e9;
    double jitter = 0;
    for (size_t k = 1; k < doneNs.size(); ++k) {
        const double expected = double(doneNs[1]) / 1e9 + double(k - 1) * period;
        jitter = std::max(jitter, std::abs(double(doneNs[k]) / 1e9 - expected));
    }
    const double firstLate = (double(doneNs[0]) / 1e9) - (double(doneNs[1]) / 1e9 - period);
    std::printf("drift: %lld samples against the sample count; block reports %+.2f ms over %.1f s, largest "
                "deviation %.2f ms; the first report %+.1f ms off (stream start)\n",
        static_cast<long long>(sampleDrift), (actualSpan - expectedSpan) * 1e3, expectedSpan, jitter * 1e3,
        firstLate * 1e3);
    std::vector<double> resetMs;
    for (const ResetTrial& r : resets)
        resetMs.push_back(double(heardFrom(rec, r.seed, BlockSamples)) * 1e3 / Rate - r.sinceDoneMs);
    std::printf("reset to silence: median %.1f ms, max %.1f ms (%zu trials)\n", median(resetMs),
        *std::max_element(resetMs.begin(), resetMs.end()), resetMs.size());
    std::printf("open to first sample at the server: median %.2f ms, max %.2f ms; Open()+Write() call median %.2f ms\n",
        median(toServerMs), *std::max_element(toServerMs.begin(), toServerMs.end()), median(callMs));
    std::printf("CPU: %.2f s per minute of playing\n", cpuPerMinute);
    std::printf("resident memory: %ld KiB (%ld KiB anonymous) after 1 min, %ld KiB (%ld KiB anonymous) at the end\n",
        afterMinute.total, afterMinute.anonymous, atEnd.total, atEnd.anonymous);
    return 0;
}
