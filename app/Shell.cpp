#include "Shell.h"

#include "AboutWindow.h"
#include "BeatDisplayWindow.h"
#include "MainWindow.h"
#include "ManualWindow.h"

Shell::Shell()
    : mainWindow_(std::make_unique<MainWindow>()),
      aboutWindow_(std::make_unique<AboutWindow>(mainWindow_.get())),
      beatDisplayWindow_(std::make_unique<BeatDisplayWindow>(mainWindow_->metronome().beatDigit, mainWindow_.get())),
      manualWindow_(std::make_unique<ManualWindow>())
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
