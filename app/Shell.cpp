#include "app/Shell.h"

#include "app/AboutWindow.h"
#include "app/BeatDisplayWindow.h"
#include "app/ManualWindow.h"
#include "ui/MainWindow.h"

namespace tactavo {

Shell::Shell(OutputDevice& device)
    : mainWindow_(std::make_unique<MainWindow>(device)),
      aboutWindow_(std::make_unique<AboutWindow>(mainWindow_.get())),
      beatDisplayWindow_(std::make_unique<BeatDisplayWindow>(mainWindow_->metronome().beatDigit(), mainWindow_.get())),
      manualWindow_(std::make_unique<ManualWindow>(mainWindow_.get()))
{
    mainWindow_->setCompanions({aboutWindow_.get(), beatDisplayWindow_.get(), manualWindow_.get()});
}

Shell::~Shell()
{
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
