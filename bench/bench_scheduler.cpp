// Plays the click track through the real device into the sound server and measures,
// from a recording of the sink's monitor, how exactly the beats land:
//   bench_scheduler [seconds per tempo = 300]
// Needs a running sound server with a null sink "probe" (scripts/sound-server.sh start,
// then eval "$(scripts/sound-server.sh env)").
#include "Onsets.h"
#include "audio/OutputDevice.h"
#include "engine/Metronome.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace tactavo;

namespace {

void pumpFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(5, atoi(argv[1])) : 300;
    const int tempos[] = {41, 100, 320};

    QTemporaryDir dir;
    const QString file = dir.filePath("bench.raw");
    QProcess parec;
    parec.start("parec",
                {"--device=probe.monitor", "--format=s16le", "--rate=44100", "--channels=1", "--latency-msec=10",
                 "--raw", file});
    if (!parec.waitForStarted()) {
        std::fprintf(stderr, "parec did not start\n");
        return 1;
    }
    pumpFor(1500);

    qputenv("PULSE_SINK", "probe");
    Metronome metronome(outputDevice());
    try {
        metronome.switchOn();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }

    std::vector<double> startMs, stopMs;
    for (const int tempo : tempos) {
        metronome.setTempo(tempo);
        QElapsedTimer timer;
        timer.start();
        metronome.setMode(Mode::Start);
        startMs.push_back(timer.nsecsElapsed() / 1e6);
        pumpFor(seconds * 1000);
        timer.restart();
        metronome.setMode(Mode::Stop);
        stopMs.push_back(timer.nsecsElapsed() / 1e6);
        pumpFor(3000);
    }
    parec.terminate();
    parec.waitForFinished();

    QFile raw(file);
    if (!raw.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no recording\n");
        return 1;
    }
    const QByteArray bytes = raw.readAll();
    std::vector<int16_t> samples(size_t(bytes.size()) / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);

    // The three runs are separated by 3 s of silence: split at the long gaps.
    const std::vector<size_t> all = onsets(samples, 0, samples.size());
    size_t run = 0;
    std::vector<std::vector<size_t>> runs(1);
    for (size_t i = 0; i < all.size(); ++i) {
        if (i > 0 && all[i] - all[i - 1] > 44100 * 5 / 2 && run + 1 < std::size(tempos)) {
            ++run;
            runs.emplace_back();
        }
        runs[run].push_back(all[i]);
    }

    // A sink's monitor misses the first milliseconds of a stream that starts while the sink
    // runs, so each run's first interval is left out.
    std::printf("%-6s %-8s %-10s %-14s %-14s\n", "BPM", "beats", "expected", "min interval", "max interval");
    for (size_t r = 0; r < runs.size(); ++r) {
        const size_t expected = size_t(beatBytesForTempo(tempos[r]) / 2);
        size_t low = SIZE_MAX, high = 0;
        for (size_t i = 2; i < runs[r].size(); ++i) {
            low = std::min(low, runs[r][i] - runs[r][i - 1]);
            high = std::max(high, runs[r][i] - runs[r][i - 1]);
        }
        std::printf("%-6d %-8zu %-10zu %-14zu %-14zu\n", tempos[r], runs[r].size(), expected, low, high);
    }
    std::printf("Start handler (prepare, open, prime): median %.2f ms, max %.2f ms\n", median(startMs),
                *std::max_element(startMs.begin(), startMs.end()));
    std::printf("Stop handler (close, discard queue):   median %.2f ms, max %.2f ms\n", median(stopMs),
                *std::max_element(stopMs.begin(), stopMs.end()));
    return 0;
}
