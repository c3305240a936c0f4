#include "ClickTrack.h"
#include "PrivateServer.h"
#include "SoundTestSupport.h"
#include "audio/PulseDevice.h"
#include "engine/Metronome.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

namespace tactavo {
namespace {

constexpr size_t Rate = 44100;
// The default tempo, 100 BPM: one beat in samples.
constexpr size_t Beat = Rate * 60 / 100;
// A sink's monitor misses the first milliseconds of a stream: its first click may be
// heard up to this much late.
constexpr size_t StartLoss = Rate * 20 / 1000;

// Clicks a beat apart to the sample, but for the first one's late start.
void expectBeats(const std::vector<Click>& clicks, const char* when)
{
    for (size_t i = 1; i < clicks.size(); ++i) {
        const size_t interval = clicks[i].onset - clicks[i - 1].onset;
        if (i == 1) {
            EXPECT_LE(interval, Beat) << when;
            EXPECT_GE(interval, Beat - StartLoss) << when;
        } else {
            EXPECT_EQ(interval, Beat) << when << ", beat " << i;
        }
    }
}

// The server dies while the metronome plays and comes back: the beat goes on by itself,
// in the mode the switch shows, at its tempo to the sample, and the reference tone
// likewise, without the player touching anything.
TEST(MetronomeOnALostServer, TheBeatAndTheToneComeBackByThemselves)
{
    PrivateServer server;
    ASSERT_TRUE(server.start());
    auto recorder = std::make_unique<Recorder>(ProbeSink, server.control());
    ASSERT_TRUE(recorder->start()) << recorder->error().toStdString();
    ASSERT_TRUE(PulseDevice::instance().reachable());
    Metronome metronome(PulseDevice::instance());
    metronome.switchOn();
    metronome.setMode(Mode::Start);
    pumpFor(2000);
    const std::vector<Click> before = findClicks(recorder->stop());
    ASSERT_GE(before.size(), 3u);
    expectBeats(before, "before");

    // Gone for a while, then back: the recorders run before the program can connect,
    // so they hear its first click.
    const auto restart = [&](double& backAtMs) {
        server.kill();
        pumpFor(1000);
        recorder = server.startRecorded(&backAtMs);
        ASSERT_TRUE(recorder);
        pumpFor(2500);
    };
    double backAtMs = 0;
    restart(backAtMs);
    const std::vector<Click> after = findClicks(recorder->stop());
    EXPECT_EQ(metronome.mode(), Mode::Start);
    ASSERT_GE(after.size(), 3u) << "the beat did not come back";
    expectBeats(after, "after");
    const double clickAfterMs = double(after.front().onset) * 1000 / Rate - backAtMs;
    EXPECT_LT(clickAfterMs, 1000) << "the beat took too long to come back";
    std::cout << "first click " << clickAfterMs << " ms after the server took connections again\n";
    RecordProperty("ms_from_server_back_to_click", std::to_string(clickAfterMs));

    metronome.setMode(Mode::A440);
    pumpFor(500);
    restart(backAtMs);
    const std::vector<int16_t> tone = recorder->stop();
    size_t first = 0;
    while (first < tone.size() && tone[first] == 0)
        ++first;
    ASSERT_GT(tone.size(), first + Rate) << "the tone did not come back";
    EXPECT_NEAR(toneFrequency(tone, first, tone.size() - Rate / 10), 440.0, 1.0);
    EXPECT_LT(double(first) * 1000 / Rate - backAtMs, 1000) << "the tone took too long to come back";
    metronome.setMode(Mode::Stop);
}

} // namespace
} // namespace tactavo
