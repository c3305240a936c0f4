#pragma once

#include "Recorder.h"
#include "SoundTestSupport.h"
#include "audio/AlsaDevice.h"
#include "audio/AudioOutput.h"
#include "audio/AudioOutputError.h"
#include "audio/PulseDevice.h"

#include <QtGlobal>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <vector>

namespace tactavo {

inline constexpr size_t Rate = 44100;
// How long a reset or a volume change may take to be heard: a few periods, with room
// for a busy machine.
inline constexpr size_t Slack = Rate * 150 / 1000;
// A null sink's monitor misses the first few milliseconds of a stream that starts while
// the sink runs (a stream played with pacat loses them too): a recording may begin up
// to this far into what was written after an open or a restart.
inline constexpr size_t StartLoss = Rate * 20 / 1000;
// A flush right after a block was reported may still cut the last rendered fraction of
// a period from the monitor.
inline constexpr size_t FlushCut = Rate * 10 / 1000;

// The sound server the tests play into, as scripts/sound-server.sh and ctest name it.
inline bool onPipeWire()
{
    return qgetenv("TACTAVO_SOUND_SERVER") == "pipewire";
}

// PipeWire's pulse server (0.3.65) keeps the end of a stream that runs dry, the part that
// does not fill one period of its graph, until more follows; PulseAudio plays it out. The
// stream follows it with silence once the server says so, and it is heard, but after a
// period's gap. A beat never runs dry while it plays, but a test that listens for the
// last samples of what it wrote without that gap follows them there at once with a
// little silence, longer than any period the graph runs (2048 frames at most). Answers
// the reports that adds after the test's own: none, or the silence's.
inline std::vector<int32_t> letTheEndOut(AudioOutput& out)
{
    if (!onPipeWire())
        return {};
    static const std::vector<uint8_t> silence(Rate / 10 * 2);
    out.write(silence.data(), int32_t(silence.size()));
    return {int32_t(silence.size())};
}

inline std::vector<int32_t> followedBy(std::vector<int32_t> reports, const std::vector<int32_t>& more)
{
    reports.insert(reports.end(), more.begin(), more.end());
    return reports;
}

inline std::vector<int16_t> scaled(const std::vector<int16_t>& samples, uint32_t level)
{
    std::vector<int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        out[i] = int16_t(int64_t(samples[i]) * level / 65535);
    return out;
}

// Every test runs on both devices: the sound server's own, and ALSA's, the fallback
// where no server runs (here it reaches the same server through its plugin).
enum class Device { Server, Alsa };

inline void PrintTo(Device device, std::ostream* os)
{
    *os << (device == Device::Server ? "the sound server's device" : "the ALSA device");
}

// The whole of reference, heard in one piece (but for the start a monitor misses).
inline void expectHeardWhole(const Alignment& heard, const std::vector<int16_t>& reference)
{
    ASSERT_EQ(heard.segments.size(), 1u) << describe(heard);
    EXPECT_LE(heard.segments[0].referenceAt, StartLoss) << describe(heard);
    EXPECT_EQ(heard.segments[0].referenceAt + heard.segments[0].length, reference.size()) << describe(heard);
    EXPECT_EQ(heard.unmatched, 0u) << describe(heard);
}

// An output on the device under test, whose reports the test collects.
class OutputOnDevice : public ::testing::TestWithParam<Device> {
protected:
    void TearDown() override
    {
        out.close();
        setOutputDevice(nullptr);
    }

    // The device under test plays on the server this process reaches from now on.
    void useDevice()
    {
        if (GetParam() == Device::Server) {
            ASSERT_TRUE(PulseDevice::instance().reachable()) << "no sound server";
            setOutputDevice(&PulseDevice::instance());
        } else {
            setOutputDevice(&AlsaDevice::instance());
        }
    }

    // From now on each report is added to reported, and then onPlayed runs.
    void collectReports()
    {
        out.onAudioPlayed = [this](QObject*, const uint8_t*, int32_t size) {
            reported.push_back(size);
            if (onPlayed)
                onPlayed();
        };
    }

    AudioOutput out;
    std::vector<int32_t> reported;
    std::function<void()> onPlayed;
};

class DeviceOutput : public OutputOnDevice {
protected:
    void SetUp() override
    {
        // The recorder first: it chooses the sink this process plays into.
        ASSERT_TRUE(recorder.start()) << recorder.error().toStdString();
        ASSERT_NO_FATAL_FAILURE(useDevice());
        out.setFormat(metronomeFormat());
        warmUp();
        collectReports();
    }

    void TearDown() override
    {
        out.close();
        outputDevice().setVolume(defaultDevice, OutputVolume{});
        OutputOnDevice::TearDown();
    }

    // The sink settles its latency when a playback stream first starts after the
    // recorder connected; a short silent block lets that happen before the test's own.
    void warmUp()
    {
        bool done = false;
        out.onAudioPlayed = [&](QObject*, const uint8_t*, int32_t) { done = true; };
        const std::vector<uint8_t> silence(Rate / 5 * 2);
        out.open();
        out.write(silence.data(), int32_t(silence.size()));
        pumpUntil([&] { return done; }, 5000);
        out.close();
    }

    // Writes samples [from, from + count) of source as one block, with an odd byte
    // after them when asked.
    void writeBlock(const std::vector<int16_t>& source, size_t from, size_t count, bool oddByte = false)
    {
        std::vector<uint8_t> bytes(count * 2 + (oddByte ? 1 : 0), 0x7F);
        std::memcpy(bytes.data(), source.data() + from, count * 2);
        out.write(bytes.data(), int32_t(bytes.size()));
    }

    void writeBlocks(const std::vector<int16_t>& source, const std::vector<size_t>& sizes, bool oddBytes = false)
    {
        size_t at = 0;
        for (size_t size : sizes) {
            writeBlock(source, at, size, oddBytes);
            at += size;
        }
    }

    bool waitForReports(size_t count, int timeoutMs = 15000)
    {
        return pumpUntil([&] { return reported.size() >= count; }, timeoutMs);
    }

    Recorder recorder;
};

} // namespace tactavo
