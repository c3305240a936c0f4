#include "TactavoApplication.h"
#include "VirtualWaveOut.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TactavoApplication app(argc, argv);
    // The windows' outputs open on a device the tests control, never on the sound card.
    VirtualWaveOut device;
    setWaveOutDriver(&device);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
