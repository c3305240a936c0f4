#include "MetronomeFormat.h"
#include "audio/AudioMessages.h"
#include "audio/AudioOutput.h"
#include "audio/AudioOutputError.h"
#include "audio/PulseDevice.h"

#include <QtGlobal>
#include <gtest/gtest.h>

#include <string>

namespace tactavo {

// PULSE_SINK names a sink the server does not have: PulseAudio refuses the stream, and
// the open fails with the server's words for why as the device's cause, which the start
// gives the user below the open's two lines, as for a sound card that fails to open.
// PipeWire's pulse server plays such a stream on the default sink. The client library
// reads PULSE_SINK when it connects, so the test sets it first (ctest runs each test in
// a process of its own).
TEST(RefusedStream, AnOpenTheServerRefusesGivesTheServersWordsForWhy)
{
    qputenv("PULSE_SINK", "no-such-sink");
    PulseDevice& device = PulseDevice::instance();
    ASSERT_TRUE(device.reachable()) << "no sound server";
    setOutputDevice(&device);
    AudioOutput out;
    out.setFormat(metronomeFormat());
    std::string message;
    try {
        out.open();
    } catch (const AudioOutputError& e) {
        message = e.what();
    }
    setOutputDevice(nullptr);
    if (qgetenv("TACTAVO_SOUND_SERVER") == "pipewire") {
        EXPECT_TRUE(out.active()) << message;
        return;
    }
    EXPECT_FALSE(out.active());
    EXPECT_EQ(message,
              std::string(AudioMessages::openOutput)
                  + "\r\nA suitable driver is not available to provide valid format selections.");
    EXPECT_EQ(device.failureCause(), "No such entity");
}

} // namespace tactavo
