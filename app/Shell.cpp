#include "app/Shell.h"

#include "app/AboutWindow.h"
#include "app/BeatDisplayWindow.h"
#include "app/ManualWindow.h"
#include "app/PracticeWindow.h"
#include "audio/AudioOutputError.h"
#include "audio/OutputDevice.h"
#include "ui/MainWindow.h"

#include <string>

namespace tactavo {

namespace {

// The output opens once the main window is built, before the loop starts; when it
// cannot, the start ends with the output's two lines and, where the system said why, its
// own words on a third, so the user can tell what is missing.
std::unique_ptr<MainWindow> buildMainWindow(OutputDevice& device, Metronome& metronome, PanelInput& input)
{
    try {
        auto window = std::make_unique<MainWindow>(metronome, input);
        metronome.switchOn();
        return window;
    } catch (const AudioOutputError& error) {
        const std::string cause = device.failureCause();
        if (cause.empty())
            throw;
        throw AudioOutputError(std::string(error.what()) + "\r\n" + cause);
    }
}

} // namespace

Shell::Shell(OutputDevice& device)
    : metronome_(device),
      mainWindow_(buildMainWindow(device, metronome_, input_)),
      aboutWindow_(std::make_unique<AboutWindow>(mainWindow_.get())),
      beatDisplayWindow_(std::make_unique<BeatDisplayWindow>(metronome_.beatDigit(), mainWindow_.get())),
      manualWindow_(std::make_unique<ManualWindow>(mainWindow_.get())),
      practiceWindow_(std::make_unique<PracticeWindow>(metronome_, mainWindow_.get(), manualWindow_.get()))
{
    mainWindow_->setCompanions(
        {aboutWindow_.get(), beatDisplayWindow_.get(), manualWindow_.get(), practiceWindow_.get()});
}

Shell::~Shell()
{
    practiceWindow_.reset();
    manualWindow_.reset();
    beatDisplayWindow_.reset();
    aboutWindow_.reset();
    mainWindow_.reset();
}

void Shell::showMainWindow()
{
    mainWindow_->centreOnScreen();
    mainWindow_->show();
}

} // namespace tactavo
