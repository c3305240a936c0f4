#include "ui/WindowRequests.h"

#include "engine/input/PanelInput.h"
#include "ui/MainWindow.h"

#include <QCoreApplication>
#include <QDialog>

namespace tactavo {

WindowRequests::WindowRequests(MainWindow& window, PanelInput& input) : QObject(&window), window_(window)
{
    connect(&input, &PanelInput::manualWanted, this, &WindowRequests::showManual);
    connect(&input, &PanelInput::aboutWanted, this, &WindowRequests::showAbout);
    connect(&input, &PanelInput::beatDisplayToggleWanted, this, &WindowRequests::toggleBeatDisplay);
    connect(&input, &PanelInput::switchOffWanted, this, &WindowRequests::switchOff);
}

void WindowRequests::showManual()
{
    if (QWidget* manual = window_.companions().manual) {
        manual->show();
        manual->raise();
        manual->activateWindow();
    }
}

// The back of the device, until it is dismissed.
void WindowRequests::showAbout()
{
    if (auto* about = qobject_cast<QDialog*>(window_.companions().about))
        about->exec();
}

// Opening the big display moves the panel out of its way, to the screen's top-right
// corner, and keeps the keyboard where it was being used.
void WindowRequests::toggleBeatDisplay()
{
    QWidget* display = window_.companions().beatDisplay;
    if (!display)
        return;
    if (display->isVisible()) {
        display->hide();
        return;
    }
    display->show();
    window_.moveToTopRightCorner();
    window_.reclaimKeyboard();
}

// Every window is put away and the program ends.
void WindowRequests::switchOff()
{
    window_.hide();
    const CompanionWindows& companions = window_.companions();
    for (QWidget* other : {companions.beatDisplay, companions.manual})
        if (other)
            other->hide();
    QCoreApplication::quit();
}

} // namespace tactavo
