#include "DeviceOutputFixture.h"
#include "PrivateServer.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>

#include <sys/resource.h>

#include <chrono>
#include <iostream>
#include <thread>

namespace tactavo {

namespace {

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// How often the threads of this process have given up or lost the processor: each
// wake-up of a sleeping thread is one.
long contextSwitches()
{
    long total = 0;
    QDirIterator tasks("/proc/self/task", QDir::Dirs | QDir::NoDotAndDotDot);
    while (tasks.hasNext()) {
        QFile status(tasks.next() + "/status");
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                total += line.split(':')[1].trimmed().toLong();
        }
    }
    return total;
}

// Blocks of noise of slightly different lengths, so that each report tells which block
// it is; together they are the reference a recording is placed in.
struct NoiseBlocks {
    NoiseBlocks(size_t count, size_t samples, uint32_t seed)
    {
        for (size_t i = 0; i < count; ++i) {
            starts.push_back(reference.size());
            sizes.push_back(int32_t((samples + i) * 2));
            const auto block = noise(samples + i, seed + uint32_t(i));
            reference.insert(reference.end(), block.begin(), block.end());
        }
    }
    void write(AudioOutput& out, size_t i) const { out.write(reference.data() + starts[i], sizes[i]); }
    // The reports of blocks first to last, in order.
    std::vector<int32_t> reported(size_t first, size_t last) const
    {
        return {sizes.begin() + ptrdiff_t(first), sizes.begin() + ptrdiff_t(last) + 1};
    }

    std::vector<int16_t> reference;
    std::vector<size_t> starts;
    std::vector<int32_t> sizes;
};

// What was heard runs on from segment to segment: nothing twice, nothing left out but
// the few milliseconds a flush may cut.
void expectContinuous(const Alignment& heard)
{
    for (size_t i = 1; i < heard.segments.size(); ++i) {
        const size_t end = heard.segments[i - 1].referenceAt + heard.segments[i - 1].length;
        EXPECT_GE(heard.segments[i].referenceAt, end) << describe(heard);
        EXPECT_LE(heard.segments[i].referenceAt, end + 2 * FlushCut) << describe(heard);
    }
}

// The device under test is chosen once the test's server has started (useDevice).
class ServerFaults : public OutputOnDevice {
protected:
    void SetUp() override
    {
        out.setFormat(metronomeFormat());
        collectReports();
    }

    PrivateServer server;
};

} // namespace

// The server dies while the output plays and comes back: meanwhile the program sleeps
// and reports nothing; once it is back the output plays on by itself from the start of
// the first block it had not reported, and every block is reported once, in order.
TEST_P(ServerFaults, TheOutputPlaysOnByItselfOnceTheServerIsBack)
{
    ASSERT_TRUE(server.start());
    auto recorder = std::make_unique<Recorder>(ProbeSink, server.control());
    ASSERT_TRUE(recorder->start()) << recorder->error().toStdString();
    useDevice();
    const NoiseBlocks blocks(5, Rate / 2, 21);
    out.open();
    for (size_t i = 0; i < 4; ++i)
        blocks.write(out, i);
    ASSERT_TRUE(pumpUntil([&] { return reported.size() == 1; }, 5000));

    server.kill();
    recorder.reset();
    pumpFor(300);
    blocks.write(out, 4); // queued while the server is away: played once it is back
    const auto end = letTheEndOut(out);
    const long switches = contextSwitches();
    const double processor = processorSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double wakeUps = double(contextSwitches() - switches) / 2;
    EXPECT_LT(processorSeconds() - processor, 0.1) << "the program spins while the server is gone";
    EXPECT_LT(wakeUps, 40) << "the program polls while the server is gone";
    pumpFor(200);
    EXPECT_EQ(reported, blocks.reported(0, 0));

    double backAtMs = 0;
    recorder = server.startRecorded(&backAtMs);
    ASSERT_TRUE(recorder);
    ASSERT_TRUE(pumpUntil([&] { return reported.size() == 5 + end.size(); }, 10000)) << reported.size() << " reported";
    EXPECT_EQ(reported, followedBy(blocks.reported(0, 4), end));
    const Alignment heard = align(recorder->stop(), blocks.reference);
    ASSERT_FALSE(heard.segments.empty()) << describe(heard);
    EXPECT_GE(heard.segments.front().referenceAt, blocks.starts[1]) << describe(heard);
    EXPECT_LE(heard.segments.front().referenceAt, blocks.starts[1] + StartLoss) << describe(heard);
    expectContinuous(heard);
    EXPECT_EQ(heard.segments.back().referenceAt + heard.segments.back().length, blocks.reference.size())
        << describe(heard);
    EXPECT_EQ(heard.unmatched, 0u) << describe(heard);
    const double soundAfterMs = double(heard.firstSound) * 1000 / Rate - backAtMs;
    std::cout << "wake-ups while the server is gone: " << wakeUps << "/s; heard again " << soundAfterMs
              << " ms after the server took connections again\n";
    RecordProperty("wake_ups_per_second_while_gone", std::to_string(wakeUps));
    RecordProperty("ms_from_server_back_to_sound", std::to_string(soundAfterMs));
}

// The desktop's default output changes while the output plays (headphones plugged
// in): the stream moves to the new sink and plays on there, with no more lost or
// doubled than a few milliseconds, and every block is reported once, in order.
TEST_P(ServerFaults, TheOutputFollowsTheDefaultSinkToAnother)
{
    ASSERT_TRUE(server.start(true, {ProbeSink, "second"}));
    Recorder first(ProbeSink, server.control());
    Recorder second("second", server.control());
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(first.start()) << first.error().toStdString();
    const double firstFromMs = double(clock.elapsed());
    ASSERT_TRUE(second.start()) << second.error().toStdString();
    const double secondFromMs = double(clock.elapsed());
    useDevice();
    const NoiseBlocks blocks(8, Rate / 2, 31);
    onPlayed = [&] {
        if (reported.size() == 2)
            server.pactl({"set-default-sink", "second"});
    };
    out.open();
    for (size_t i = 0; i < 8; ++i)
        blocks.write(out, i);
    const auto end = letTheEndOut(out);
    ASSERT_TRUE(pumpUntil([&] { return reported.size() == 8 + end.size(); }, 15000)) << reported.size() << " reported";
    EXPECT_EQ(reported, followedBy(blocks.reported(0, 7), end));

    const Alignment before = align(first.stop(), blocks.reference);
    const Alignment after = align(second.stop(), blocks.reference);
    ASSERT_FALSE(before.segments.empty()) << describe(before);
    ASSERT_FALSE(after.segments.empty()) << "nothing reached the new default sink";
    EXPECT_LE(before.segments.front().referenceAt, StartLoss) << describe(before);
    expectContinuous(before);
    expectContinuous(after);
    const Segment& last = before.segments.back();
    const Segment& next = after.segments.front();
    const size_t leftAt = last.referenceAt + last.length;
    // A move skips or repeats what the old sink had rendered ahead (a few milliseconds
    // here): far less than the shortest beat, 187 ms.
    const size_t moveCut = Rate * 50 / 1000;
    EXPECT_GE(next.referenceAt + moveCut, leftAt) << describe(before) << describe(after);
    EXPECT_LE(next.referenceAt, leftAt + moveCut) << describe(before) << describe(after);
    EXPECT_EQ(after.segments.back().referenceAt + after.segments.back().length, blocks.reference.size())
        << describe(after);
    EXPECT_EQ(before.unmatched + after.unmatched, 0u) << describe(before) << describe(after);
    // The two recordings started at known times: where the sound left the first sink
    // and reached the second, on one clock (to within the recorders' own latency).
    const double gapMs = (secondFromMs + double(next.recordedAt) * 1000 / Rate)
        - (firstFromMs + double(last.recordedAt + last.length) * 1000 / Rate);
    std::cout << "moved to the new sink: " << (double(next.referenceAt) - double(leftAt)) * 1000 / Rate
              << " ms of sound skipped, silent for about " << gapMs << " ms\n";
    RecordProperty("ms_silent_at_sink_switch", std::to_string(gapMs));
}

INSTANTIATE_TEST_SUITE_P(, ServerFaults, ::testing::Values(Device::Server, Device::Alsa),
                         [](const auto& info) { return info.param == Device::Server ? "Server" : "Alsa"; });

// An open while the server is away (after it had answered) does not fail and does not
// keep the caller waiting: the stream waits for the server. Closing it meanwhile
// discards its blocks at once, and the next open plays its own blocks, and only them,
// once the server is back.
TEST(ServerEvents, AnOpenWhileTheServerIsAwayPlaysOnceItIsBack)
{
    PrivateServer server;
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(PulseDevice::instance().reachable());
    setOutputDevice(&PulseDevice::instance());
    server.kill();
    pumpFor(300);

    AudioOutput out;
    out.setFormat(metronomeFormat());
    std::vector<int32_t> reported;
    out.onAudioPlayed = [&](QObject*, const uint8_t*, int32_t size) { reported.push_back(size); };
    const NoiseBlocks discarded(2, Rate / 2, 41);
    const NoiseBlocks played(3, Rate / 2, 51);
    QElapsedTimer call;
    call.start();
    out.open();
    discarded.write(out, 0);
    discarded.write(out, 1);
    out.close();
    EXPECT_LT(call.elapsed(), 1000) << "an open or close waits for the server";
    out.open();
    for (size_t i = 0; i < 3; ++i)
        played.write(out, i);
    const auto end = letTheEndOut(out);
    pumpFor(300);
    EXPECT_TRUE(reported.empty());

    const auto recorder = server.startRecorded();
    ASSERT_TRUE(recorder);
    ASSERT_TRUE(pumpUntil([&] { return reported.size() == 3 + end.size(); }, 10000)) << reported.size() << " reported";
    EXPECT_EQ(reported, followedBy(played.reported(0, 2), end));
    const Alignment heard = align(recorder->stop(), played.reference);
    // Whole, and nothing of the discarded blocks.
    expectHeardWhole(heard, played.reference);
    out.close();
    setOutputDevice(nullptr);
}

// An output closed before the server went away opens again once it is back (the
// stream kept for it went with the server) and plays its new blocks whole, reported once.
TEST(ServerEvents, AnOutputClosedBeforeARestartPlaysAfterIt)
{
    PrivateServer server;
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(PulseDevice::instance().reachable());
    setOutputDevice(&PulseDevice::instance());

    AudioOutput out;
    out.setFormat(metronomeFormat());
    std::vector<int32_t> reported;
    out.onAudioPlayed = [&](QObject*, const uint8_t*, int32_t size) { reported.push_back(size); };
    const NoiseBlocks first(1, Rate / 5, 61);
    out.open();
    first.write(out, 0);
    ASSERT_TRUE(pumpUntil([&] { return reported.size() == 1; }, 10000));
    out.close();
    reported.clear();

    server.kill();
    pumpFor(300);
    const auto recorder = server.startRecorded();
    ASSERT_TRUE(recorder);
    ASSERT_TRUE(PulseDevice::instance().reachable());
    const NoiseBlocks played(3, Rate / 2, 71);
    out.open();
    for (size_t i = 0; i < 3; ++i)
        played.write(out, i);
    const auto end = letTheEndOut(out);
    ASSERT_TRUE(pumpUntil([&] { return reported.size() == 3 + end.size(); }, 10000)) << reported.size() << " reported";
    EXPECT_EQ(reported, followedBy(played.reported(0, 2), end));
    const Alignment heard = align(recorder->stop(), played.reference);
    expectHeardWhole(heard, played.reference);
    out.close();
    setOutputDevice(nullptr);
}

// The desktop suspends the sink (as it does when the device is idle or taken away) and
// resumes it: the output goes on from where it was. The server drops what its device had
// rendered ahead when it suspends (a few milliseconds); nothing is heard twice.
TEST(ServerEvents, ASuspendedSinkPlaysOnFromWhereItStopped)
{
    PrivateServer server;
    ASSERT_TRUE(server.start());
    Recorder recorder(ProbeSink, server.control());
    ASSERT_TRUE(recorder.start()) << recorder.error().toStdString();
    ASSERT_TRUE(PulseDevice::instance().reachable());
    setOutputDevice(&PulseDevice::instance());

    AudioOutput out;
    out.setFormat(metronomeFormat());
    size_t reported = 0;
    out.onAudioPlayed = [&](QObject*, const uint8_t*, int32_t) {
        if (++reported == 1) {
            server.pactl({"suspend-sink", ProbeSink, "1"});
            pumpFor(1000);
            server.pactl({"suspend-sink", ProbeSink, "0"});
        }
    };
    const auto signal = noise(Rate * 3, 22);
    out.open();
    for (size_t s = 0; s < 6; ++s)
        out.write(signal.data() + s * Rate / 2, int32_t(Rate));
    ASSERT_TRUE(pumpUntil([&] { return reported == 6; }, 15000));
    const Alignment heard = align(recorder.stop(), signal);
    ASSERT_FALSE(heard.segments.empty());
    EXPECT_LE(heard.segments.front().referenceAt, StartLoss);
    expectContinuous(heard);
    EXPECT_EQ(heard.segments.back().referenceAt + heard.segments.back().length, signal.size()) << describe(heard);
    EXPECT_EQ(heard.unmatched, 0u) << describe(heard);
    out.close();
    setOutputDevice(nullptr);
}

} // namespace tactavo
