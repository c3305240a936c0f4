#pragma once

#include <QMenu>
#include <QObject>
#include <QPoint>

class QAction;
class QWidget;

namespace tactavo {

class NumericEntry;
class PanelInput;
class SkinWidget;
class WindowRequests;

// The front panel's context menu: the Practice window, the windows the panel's buttons
// open (the manual, the big beat display, About) and Quit, which does what the off button
// does. A right click on the panel picture opens it where the pointer is (the panel's
// drag tells a click from a drag, as the panel is dragged by any button). The panel's keys
// open it too (popUpFromKeyboard). While a number is being typed it stays shut: the
// panel then serves the number box only.
class PanelMenu : public QObject {
    Q_OBJECT
public:
    // picture is the panel picture of window, the panel's window.
    PanelMenu(QWidget& window, SkinWidget& picture, const NumericEntry& entry, WindowRequests& requests,
              PanelInput& input);

    QMenu& menu() { return menu_; }
    // Opens the menu at a point of the screen.
    void popUp(QPoint global);
    // Opens it over the panel, for the keys that ask for it.
    void popUpFromKeyboard();

private:
    SkinWidget& picture_;
    const NumericEntry& entry_;
    QMenu menu_;
    QAction* beatDisplay_ = nullptr;
};

} // namespace tactavo
