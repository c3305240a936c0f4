#pragma once

#include "PointerEvents.h"
#include "engine/Metronome.h"
#include "engine/input/PanelInput.h"
#include "support/VirtualDevice.h"
#include "ui/MainWindow.h"

#include <gtest/gtest.h>
#include <memory>

namespace tactavo {

// The main window on the virtual device, built as the program builds it: the metronome
// and its input, the window over them, then the output switched on. Its outputs open
// where the test controls what plays and when.
class PanelFixture : public ::testing::Test {
protected:
    PanelFixture() { rebuild(); }

    // A fresh panel on the same device, from the start-up settings.
    void rebuild()
    {
        window.reset();
        panelInput.reset();
        engine.reset();
        engine = std::make_unique<Metronome>(device);
        panelInput = std::make_unique<PanelInput>(*engine);
        window = std::make_unique<MainWindow>(*engine, *panelInput);
        engine->switchOn();
    }

    Metronome& metronome() { return *engine; }
    PanelInput& input() { return *panelInput; }
    const PanelWidgets& widgets() { return window->widgets(); }
    const Settings& settings() { return engine->settings(); }
    const FrontPanel& panel() { return engine->panel(); }
    Mode mode() { return engine->mode(); }

    VirtualDevice device;
    std::unique_ptr<Metronome> engine;
    std::unique_ptr<PanelInput> panelInput;
    std::unique_ptr<MainWindow> window;
};

} // namespace tactavo
