#pragma once

#include "PointerEvents.h"
#include "support/VirtualDevice.h"
#include "ui/MainWindow.h"

#include <gtest/gtest.h>
#include <memory>

namespace tactavo {

// The main window on the virtual device: its outputs open where the test controls
// what plays and when.
class PanelFixture : public ::testing::Test {
protected:
    PanelFixture() : window(std::make_unique<MainWindow>(device)) {}

    Metronome& metronome() { return window->metronome(); }
    const Settings& settings() { return window->metronome().settings(); }
    const FrontPanel& panel() { return window->metronome().panel(); }
    Mode mode() { return window->metronome().mode(); }

    VirtualDevice device;
    std::unique_ptr<MainWindow> window;
};

} // namespace tactavo
