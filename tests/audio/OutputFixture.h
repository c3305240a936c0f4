#pragma once

#include "MetronomeFormat.h"
#include "audio/AudioOutput.h"
#include "support/VirtualDevice.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tactavo {

// A block of size bytes, each byte different from its neighbours and from other seeds.
inline std::vector<uint8_t> block(size_t size, uint8_t seed)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = uint8_t(seed * 31 + i * 7);
    return bytes;
}

// An output on the virtual device, recording what it reports played and its events.
class OutputFixture : public ::testing::Test {
protected:
    OutputFixture()
    {
        setOutputDevice(&device);
        out.setFormat(metronomeFormat());
        out.onAudioPlayed = [this](QObject* sender, const uint8_t* data, int32_t size) {
            EXPECT_EQ(sender, &out);
            played.emplace_back(data, data + size);
            addresses.push_back(data);
        };
    }
    ~OutputFixture() override { setOutputDevice(nullptr); }

    void write(const std::vector<uint8_t>& bytes) { out.write(bytes.data(), int32_t(bytes.size())); }

    // Lets the device's reports reach the output, as the event loop would.
    static void deliver()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Plays frames on the device and delivers what finished.
    void play(uint32_t frames)
    {
        device.advance(frames);
        deliver();
    }

    VirtualDevice::Stream& stream() { return *device.streams().back(); }
    size_t queuedAtDevice() { return device.streams().empty() ? 0 : stream().queue.size(); }

    VirtualDevice device;
    AudioOutput out;
    std::vector<std::vector<uint8_t>> played;
    std::vector<const uint8_t*> addresses;
};

} // namespace tactavo
