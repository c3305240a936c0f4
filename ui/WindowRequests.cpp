#include "ui/WindowRequests.h"

#include "engine/input/PanelInput.h"
#include "ui/FramePlacement.h"
#include "ui/NumericEntry.h"

#include <QCoreApplication>
#include <QDialog>
#include <QWidget>

namespace tactavo {

WindowRequests::WindowRequests(QWidget& window, NumericEntry& entry, PanelInput& input)
    : QObject(&window), window_(window), entry_(entry)
{
    connect(&input, &PanelInput::manualWanted, this, &WindowRequests::showManual);
    connect(&input, &PanelInput::aboutWanted, this, &WindowRequests::showAbout);
    connect(&input, &PanelInput::beatDisplayToggleWanted, this, &WindowRequests::toggleBeatDisplay);
    connect(&input, &PanelInput::switchOffWanted, this, &WindowRequests::switchOff);
}

namespace {

void bringUp(QWidget* window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void WindowRequests::showManual()
{
    bringUp(companions_.manual);
}

void WindowRequests::showPractice()
{
    bringUp(companions_.practice);
}

bool WindowRequests::beatDisplayShown() const
{
    return companions_.beatDisplay && companions_.beatDisplay->isVisible();
}

// The back of the device, until it is dismissed.
void WindowRequests::showAbout()
{
    if (auto* about = qobject_cast<QDialog*>(companions_.about))
        about->exec();
}

// Opening the big display moves the panel out of its way, to the screen's top-right
// corner, and keeps the keyboard where it was being used.
void WindowRequests::toggleBeatDisplay()
{
    QWidget* display = companions_.beatDisplay;
    if (!display)
        return;
    if (display->isVisible()) {
        display->hide();
        return;
    }
    display->show();
    moveToTopRightCorner(window_);
    entry_.reclaimKeyboard();
}

// Every window is put away and the program ends.
void WindowRequests::switchOff()
{
    window_.hide();
    for (QWidget* other : {companions_.beatDisplay, companions_.manual, companions_.practice})
        if (other)
            other->hide();
    QCoreApplication::quit();
}

} // namespace tactavo
