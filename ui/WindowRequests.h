#pragma once

#include <QObject>

namespace tactavo {

class MainWindow;
class PanelInput;

// What the panel's input asks of the windows: the manual, About, the big beat display
// and switching off.
class WindowRequests : public QObject {
    Q_OBJECT
public:
    WindowRequests(MainWindow& window, PanelInput& input);

private:
    void showManual();
    void showAbout();
    void toggleBeatDisplay();
    void switchOff();

    MainWindow& window_;
};

} // namespace tactavo
