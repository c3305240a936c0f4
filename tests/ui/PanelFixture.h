#pragma once

#include "MainWindow.h"
#include "PointerEvents.h"
#include "VirtualWaveOut.h"

#include <gtest/gtest.h>
#include <memory>

// The main window on the virtual device: its output opens where the test controls
// what plays and when.
class PanelFixture : public ::testing::Test {
protected:
    PanelFixture()
    {
        setWaveOutDriver(&device);
        window = std::make_unique<MainWindow>();
    }
    ~PanelFixture() override
    {
        window.reset();
        setWaveOutDriver(nullptr);
    }

    Metronome& metronome() { return window->metronome(); }
    EngineState& state() { return window->metronome().state; }
    FrontPanel& panel() { return window->metronome().panel; }
    int mode() { return window->metronome().panel.VrSwitch1.Offset(); }

    VirtualWaveOut device;
    std::unique_ptr<MainWindow> window;
};
