#pragma once

#include <QObject>

class QWidget;

namespace tactavo {

class NumericEntry;
class PanelInput;

// The windows the front panel's buttons show and hide; they exist for the whole run.
struct CompanionWindows {
    QWidget* about = nullptr;
    QWidget* beatDisplay = nullptr;
    QWidget* manual = nullptr;
    QWidget* practice = nullptr;
};

// What the panel's input asks of the windows: the manual, About, the big beat display
// and switching off; and what the panel's menu asks beside them: the Practice window.
class WindowRequests : public QObject {
    Q_OBJECT
public:
    // window is the panel's, which the big display moves out of its way and which
    // keeps the keyboard, to entry's box while it is open.
    WindowRequests(QWidget& window, NumericEntry& entry, PanelInput& input);

    void setCompanions(const CompanionWindows& companions) { companions_ = companions; }

    void showManual();
    void showAbout();
    void showPractice();
    bool beatDisplayShown() const;

private:
    void toggleBeatDisplay();
    void switchOff();

    QWidget& window_;
    NumericEntry& entry_;
    CompanionWindows companions_;
};

} // namespace tactavo
