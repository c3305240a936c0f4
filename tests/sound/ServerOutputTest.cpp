#include "DeviceOutputFixture.h"

#include <QProcess>
#include <QRegularExpression>

#include <chrono>
#include <csignal>
#include <unistd.h>

namespace tactavo {

namespace {

QString pactl(const QStringList& arguments)
{
    QProcess process;
    process.start("pactl", arguments);
    process.waitForFinished(5000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The properties of the sink input whose media.name is name, as "key = value" lines.
QString sinkInputProperties(const QString& name)
{
    for (const QString& input : pactl({"list", "sink-inputs"}).split("Sink Input #")) {
        if (input.contains("media.name = \"" + name + "\""))
            return input;
    }
    return {};
}

// Every thread of this process stops for ms milliseconds, as on a machine too busy to
// schedule the program; a shell started beforehand lets it go on.
void stallWholeProgram(int ms)
{
    QProcess::startDetached("sh", {"-c", QString("sleep %1; kill -CONT %2").arg(ms / 1000.0).arg(getpid())});
    raise(SIGSTOP);
}

} // namespace

// What only the sound server's device promises: a deep buffer at the server, and the
// program shown properly in the desktop's mixer.
class ServerOutput : public DeviceOutput {};

TEST_P(ServerOutput, AProgramStalledForHalfASecondIsNotHeard)
{
    const size_t half = Rate / 2;
    const auto signal = noise(6 * half, 11);
    onPlayed = [&] {
        if (reported.size() == 1)
            stallWholeProgram(500);
    };
    out.open();
    writeBlocks(signal, std::vector<size_t>(6, half));
    const auto end = letTheEndOut(out);
    ASSERT_TRUE(waitForReports(6 + end.size()));
    expectHeardWhole(align(recorder.stop(), signal), signal);
}

// Stopped for longer than the server holds, the stream runs dry and the beat goes on
// later. The blocks heard during the stall are reported as soon as the program runs
// again; each one written after it no sooner than it can have been heard, its length
// after the one before it, from the moment it was written. Late reports on a busy
// machine pass; a report ahead of the sound does not.
TEST_P(ServerOutput, AfterAStallLongerThanTheServerHoldsNoBlockIsReportedBeforeItIsHeard)
{
    using Clock = std::chrono::steady_clock;
    const size_t quarter = Rate / 4;
    const size_t total = 14;
    const auto signal = noise(total * quarter, 14);
    size_t written = 0;
    const auto writeNext = [&] {
        writeBlock(signal, written * quarter, quarter);
        if (++written == total)
            letTheEndOut(out);
    };
    std::vector<Clock::time_point> reportedAt;
    Clock::time_point resumed;
    onPlayed = [&] {
        reportedAt.push_back(Clock::now());
        if (reportedAt.size() == 1) {
            stallWholeProgram(1500);
            resumed = Clock::now();
        }
        if (written < total)
            writeNext();
    };
    out.open();
    while (written < 5)
        writeNext();
    ASSERT_TRUE(waitForReports(total));
    // Blocks 1 to 4 were queued when the first report stopped the program; block 5 and
    // every one after it were written once it ran again.
    const auto blockLength = std::chrono::milliseconds(250);
    for (size_t k = 5; k < total; ++k)
        EXPECT_GE(reportedAt[k] - resumed, int(k - 4) * blockLength - std::chrono::milliseconds(20)) << "block " << k;
}

// Nothing written after a block that does not fill the graph's last period: PipeWire
// keeps that part back until more comes, and the stream follows it with silence so that
// it is heard, and reported, all the same.
TEST_P(ServerOutput, ABlockWithNothingAfterItIsHeardToItsEnd)
{
    const auto signal = noise(Rate / 10 + 317, 15);
    out.open();
    writeBlock(signal, 0, signal.size());
    ASSERT_TRUE(waitForReports(1));
    pumpFor(200);
    const Alignment heard = align(recorder.stop(), signal);
    ASSERT_FALSE(heard.segments.empty()) << describe(heard);
    EXPECT_LE(heard.segments.front().referenceAt, StartLoss) << describe(heard);
    EXPECT_EQ(heard.segments.back().referenceAt + heard.segments.back().length, signal.size()) << describe(heard);
    EXPECT_EQ(heard.unmatched, 0u) << describe(heard);
}

TEST_P(ServerOutput, TheMixerShowsWhatPlaysAndTheProgramsVolumeNeverMovesTheSinks)
{
    const QString sinkVolume = pactl({"get-sink-volume", ProbeSink});
    ASSERT_TRUE(sinkVolume.contains('%')) << sinkVolume.toStdString();
    const auto signal = noise(Rate * 2, 12);
    out.setStreamName("Click track");
    out.open();
    writeBlock(signal, 0, signal.size());
    ASSERT_TRUE(pumpUntil([] { return !sinkInputProperties("Click track").isEmpty(); }, 2000));
    const QString properties = sinkInputProperties("Click track");
    for (const QString& expected : {QStringLiteral("application.name = \"Tactavo\""),
                                    QStringLiteral("application.icon_name = \"%1\"").arg(TACTAVO_APP_ID),
                                    QStringLiteral("media.role = \"production\"")})
        EXPECT_TRUE(properties.contains(expected)) << expected.toStdString() << " in\n" << properties.toStdString();

    outputDevice().setVolume(defaultDevice, OutputVolume{0x4000, 0x4000});
    pumpFor(200);
    EXPECT_EQ(pactl({"get-sink-volume", ProbeSink}), sinkVolume);
    // The stream's own volume on the server stays at full too: the level is in the samples.
    const QRegularExpression full(R"(\n\s*Volume: mono: 65536 / 100%)");
    EXPECT_TRUE(full.match(sinkInputProperties("Click track")).hasMatch())
        << sinkInputProperties("Click track").toStdString();
}

// PipeWire's graph runs in periods of the shortest latency its playing streams ask,
// rounded down to a power of two frames, and takes back nothing it has taken: the
// stream asks a latency of 512 frames' periods (11.6 ms at 44.1 kHz, 10.7 at 48) so
// that a stop or a volume change is heard within one. PulseAudio rewinds instead.
TEST_P(ServerOutput, OnPipeWireThePlayingStreamAsksForPeriodsOf512Frames)
{
    if (!pactl({"info"}).contains("PipeWire"))
        GTEST_SKIP() << "PulseAudio takes back what its sink rendered ahead: no period to ask";
    const auto signal = noise(Rate, 13);
    out.setStreamName("Click track");
    out.open();
    writeBlock(signal, 0, signal.size());
    ASSERT_TRUE(pumpUntil([] { return !sinkInputProperties("Click track").isEmpty(); }, 2000));
    const QString properties = sinkInputProperties("Click track");
    const QRegularExpressionMatch latency =
        QRegularExpression(R"re(node\.latency = "(\d+)/(\d+)")re").match(properties);
    ASSERT_TRUE(latency.hasMatch()) << properties.toStdString();
    const double frames = latency.captured(1).toDouble();
    const double rate = latency.captured(2).toDouble();
    for (const double graphRate : {44100.0, 48000.0}) {
        EXPECT_GE(frames / rate * graphRate, 512) << graphRate;
        EXPECT_LT(frames / rate * graphRate, 1024) << graphRate;
    }
}

INSTANTIATE_TEST_SUITE_P(, ServerOutput, ::testing::Values(Device::Server),
                         [](const auto&) { return std::string("Server"); });

} // namespace tactavo
