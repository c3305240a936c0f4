#pragma once

#include "ui/PanelWidgets.h"
#include "ui/WindowRequests.h"

#include <QWidget>

namespace tactavo {

class KeyboardControl;
class Metronome;
class NumericEntry;
class PanelInput;
class PanelMenu;

// The front panel: a frameless window with a 1-pixel border around the panel
// picture, every control laid over it at its place, dragged by the panel itself. It
// builds and places the controls and shows the metronome's panel; what the controls
// do is the panel input's.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // The metronome and its input must outlive the window.
    MainWindow(const Metronome& metronome, PanelInput& input);

    const PanelWidgets& widgets() const { return widgets_; }
    void setCompanions(const CompanionWindows& companions);
    NumericEntry& entry() { return *entry_; }
    KeyboardControl& keyboard() { return *keyboard_; }
    PanelMenu& menu() { return *menu_; }
    // Where the panel opens (centred on the desktop); its top-left stays on the screen's
    // available area all the same.
    void centreOnScreen();
    // Where the panel's keys go: the number box while it is open, else the panel itself.
    QWidget& keyboardTarget();
    // Makes the panel the window the keys go to again.
    void reclaimKeyboard();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void buildPanel(const Metronome& metronome);

    PanelWidgets widgets_;
    QWidget* client_ = nullptr;
    NumericEntry* entry_ = nullptr;
    KeyboardControl* keyboard_ = nullptr;
    WindowRequests* requests_ = nullptr;
    PanelMenu* menu_ = nullptr;
};

} // namespace tactavo
