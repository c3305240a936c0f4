/*
 * Builds the panel's menu once and shows it at a given point. Window requests go to
 * WindowRequests, while the beat display and Quit activate the same controls as the panel's own
 * buttons.
 */
#include "ui/PanelMenu.h"

#include "engine/input/PanelInput.h"
#include "ui/NumericEntry.h"
#include "ui/SkinWidget.h"
#include "ui/WindowRequests.h"

namespace tactavo {

PanelMenu::PanelMenu(QWidget& window, SkinWidget& picture, const NumericEntry& entry, WindowRequests& requests,
                     PanelInput& input)
    : QObject(&window), picture_(picture), entry_(entry), menu_(&window)
{
    menu_.setTitle(QStringLiteral("Tactavo"));
    menu_.setAccessibleName(QStringLiteral("Tactavo menu"));
    menu_.addAction(QStringLiteral("&Practice\u2026"), &requests, &WindowRequests::showPractice);
    menu_.addAction(QStringLiteral("&Manual"), &requests, &WindowRequests::showManual);
    beatDisplay_ = menu_.addAction(QStringLiteral("&Big beat display"), &input,
                                   [&input] { input.activate(PanelControl::Visual); });
    beatDisplay_->setCheckable(true);
    menu_.addAction(QStringLiteral("&About"), &requests, &WindowRequests::showAbout);
    menu_.addSeparator();
    menu_.addAction(QStringLiteral("&Quit"), &input, [&input] { input.activate(PanelControl::Off); });
    // A checkable action flips its own mark when chosen, so the mark is set from the real state
    // each time the menu is about to show.
    connect(&menu_, &QMenu::aboutToShow, this,
            [this, &requests] { beatDisplay_->setChecked(requests.beatDisplayShown()); });
}

void PanelMenu::popUp(QPoint global)
{
    // A request made while the number box is open is dropped, not put off.
    if (!entry_.open())
        menu_.popup(global);
}

// In the middle of the panel's upper part, as no control has the keyboard to open it at.
void PanelMenu::popUpFromKeyboard()
{
    // A picture 400 wide and 200 high gives the point (200, 50), which is then mapped to the
    // screen.
    popUp(picture_.mapToGlobal(QPoint(picture_.width() / 2, picture_.height() / 4)));
}

} // namespace tactavo
