#include "DeviceOutputFixture.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <chrono>
#include <thread>

namespace tactavo {

namespace {

// A sound server of this test's own, with the one null sink the recorder listens to,
// that the test can kill and start again.
class PrivateServer {
public:
    PrivateServer()
    {
        QDir(dir_.path()).mkpath("home");
        QDir(dir_.path()).mkpath("run");
        // Everything in this process, and the recorder it starts, reaches this server.
        qputenv("PULSE_SERVER", ("unix:" + socket()).toUtf8());
    }
    ~PrivateServer() { kill(); }

    bool start()
    {
        QFile::remove(socket());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir_.filePath("home"));
        env.insert("XDG_RUNTIME_DIR", dir_.filePath("run"));
        daemon_.setProcessEnvironment(env);
        daemon_.start("pulseaudio", { "--daemonize=no", "-n", "--exit-idle-time=-1", "--log-target=stderr",
                                        QString("--load=module-null-sink sink_name=") + ProbeSink + " rate=44100",
                                        "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket() });
        return daemon_.waitForStarted(5000) && pumpUntil([this] { return QFile::exists(socket()); }, 10000);
    }
    // As a crash would: no goodbye to the clients.
    void kill()
    {
        if (daemon_.state() == QProcess::NotRunning)
            return;
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }

private:
    QString socket() const { return dir_.filePath("native"); }

    QTemporaryDir dir_;
    QProcess daemon_;
};

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

// The server goes away while the output plays, and comes back: nothing hangs or spins
// meanwhile, an open fails with its message while there is no server, and once the
// server is back the next open plays again.
TEST(ServerFaults, PlayingOutlivesTheServerAndTheNextOpenPlaysOnceItIsBack)
{
    PrivateServer server;
    ASSERT_TRUE(server.start());
    auto recorder = std::make_unique<Recorder>();
    ASSERT_TRUE(recorder->start()) << recorder->error().toStdString();
    ASSERT_TRUE(PulseDevice::instance().Reachable());
    setOutputDevice(&PulseDevice::instance());

    AudioOutput out;
    out.SetFormat(metronomeFormat());
    size_t reported = 0;
    out.OnAudioPlayed = [&](QObject*, const uint8_t*, int32_t) { ++reported; };
    const auto signal = noise(Rate * 4, 21);
    const auto writeSeconds = [&](size_t from, size_t seconds) {
        for (size_t s = from; s < from + seconds; ++s)
            out.Write(signal.data() + s * Rate, int32_t(Rate * 2));
    };
    out.Open();
    writeSeconds(0, 2);
    ASSERT_TRUE(pumpUntil([&] { return reported == 1; }, 5000));

    server.kill();
    recorder.reset();
    pumpFor(200);
    writeSeconds(2, 1);  // queued at a stream that is gone: taken, never reported
    const double before = processorSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_LT(processorSeconds() - before, 0.2) << "the program spins while the server is gone";
    pumpFor(200);
    EXPECT_EQ(reported, 1u);
    out.Close();
    try {
        out.Open();
        FAIL() << "opened with no server";
    } catch (const AudioOutputError& e) {
        EXPECT_EQ(std::string(e.what()).substr(0, 38), "Error opening audio device for output.");
    }

    ASSERT_TRUE(server.start());
    recorder = std::make_unique<Recorder>();
    ASSERT_TRUE(recorder->start()) << recorder->error().toStdString();
    reported = 0;
    out.Open();
    writeSeconds(3, 1);
    ASSERT_TRUE(pumpUntil([&] { return reported == 1; }, 5000));
    const std::vector<int16_t> last(signal.begin() + 3 * Rate, signal.end());
    const Alignment heard = align(recorder->stop(), last);
    ASSERT_EQ(heard.segments.size(), 1u) << describe(heard);
    EXPECT_LE(heard.segments[0].referenceAt, StartLoss);
    EXPECT_EQ(heard.segments[0].referenceAt + heard.segments[0].length, last.size());
    out.Close();
    setOutputDevice(nullptr);
}

// The desktop suspends the sink (as it does when the device is idle or taken away) and
// resumes it: the output goes on from where it was. The server drops what its device had
// rendered ahead when it suspends (a few milliseconds); nothing is heard twice.
TEST(ServerFaults, ASuspendedSinkPlaysOnFromWhereItStopped)
{
    PrivateServer server;
    ASSERT_TRUE(server.start());
    Recorder recorder;
    ASSERT_TRUE(recorder.start()) << recorder.error().toStdString();
    ASSERT_TRUE(PulseDevice::instance().Reachable());
    setOutputDevice(&PulseDevice::instance());

    AudioOutput out;
    out.SetFormat(metronomeFormat());
    size_t reported = 0;
    out.OnAudioPlayed = [&](QObject*, const uint8_t*, int32_t) {
        if (++reported == 1) {
            QProcess::execute("pactl", { "suspend-sink", ProbeSink, "1" });
            pumpFor(1000);
            QProcess::execute("pactl", { "suspend-sink", ProbeSink, "0" });
        }
    };
    const auto signal = noise(Rate * 3, 22);
    out.Open();
    for (size_t s = 0; s < 6; ++s)
        out.Write(signal.data() + s * Rate / 2, int32_t(Rate));
    ASSERT_TRUE(pumpUntil([&] { return reported == 6; }, 15000));
    const Alignment heard = align(recorder.stop(), signal);
    ASSERT_FALSE(heard.segments.empty());
    EXPECT_LE(heard.segments.front().referenceAt, StartLoss);
    for (size_t i = 1; i < heard.segments.size(); ++i) {
        const size_t end = heard.segments[i - 1].referenceAt + heard.segments[i - 1].length;
        EXPECT_GE(heard.segments[i].referenceAt, end) << describe(heard);
        EXPECT_LE(heard.segments[i].referenceAt, end + 2 * FlushCut) << describe(heard);
    }
    EXPECT_EQ(heard.segments.back().referenceAt + heard.segments.back().length, signal.size()) << describe(heard);
    EXPECT_EQ(heard.unmatched, 0u) << describe(heard);
    out.Close();
    setOutputDevice(nullptr);
}

} // namespace tactavo
