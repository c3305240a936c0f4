#pragma once

#include "engine/Metronome.h"
#include "engine/input/PanelInput.h"

#include <memory>

namespace tactavo {

class AboutWindow;
class BeatDisplayWindow;
class MainWindow;
class ManualWindow;
class OutputDevice;
class PracticeWindow;

// The metronome and what the panel's controls mean, then the program's windows over
// them, created once in this order and destroyed in reverse when the shell goes: the
// main window, then the About, big beat display, manual and Practice windows, which start
// hidden and are only ever hidden and shown again.
class Shell {
public:
    // The metronome plays on device, which must outlive the shell.
    explicit Shell(OutputDevice& device);
    ~Shell();

    Metronome& metronome() { return metronome_; }
    MainWindow& mainWindow() { return *mainWindow_; }
    AboutWindow& aboutWindow() { return *aboutWindow_; }
    BeatDisplayWindow& beatDisplayWindow() { return *beatDisplayWindow_; }
    ManualWindow& manualWindow() { return *manualWindow_; }
    PracticeWindow& practiceWindow() { return *practiceWindow_; }

    // Centres the main window and shows it: the moment the loop may start.
    void showMainWindow();

private:
    Metronome metronome_;
    PanelInput input_{metronome_};
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<AboutWindow> aboutWindow_;
    std::unique_ptr<BeatDisplayWindow> beatDisplayWindow_;
    std::unique_ptr<ManualWindow> manualWindow_;
    std::unique_ptr<PracticeWindow> practiceWindow_;
};

} // namespace tactavo
