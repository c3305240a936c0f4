#pragma once

#include "engine/Ranges.h"

#include <QObject>
#include <QVariant>
#include <vector>

class QWidget;

namespace tactavo {

class Counter;
class CounterView;
class Indicator;
class MainWindow;
class Metronome;
class PictureButton;

// The panel as a screen reader sees it: every control named with the panel's own
// words and given its role (buttons, sliders for the switch and the rockers, static
// text for the LCD readouts with what they show), the captions that Auto mode changes
// renamed with it, and a value change reported whenever the engine changes what a
// control shows. What a user does through assistive technology goes through the same
// pointer and key paths as a click or a typed number.
class PanelAccessibility : public QObject {
    Q_OBJECT
public:
    PanelAccessibility(MainWindow& window, Metronome& metronome);

private:
    void describeWindow();
    void describeReadouts();
    void describeCounter(CounterView* view, const Counter& counter, const char* name, const char* description,
                         ValueRange range);
    void describeButtons();
    void describeLargeButton(PictureButton* button, const char* upKey, const char* downKey);
    void describeRockers();
    void describeModeSwitch();
    void nameForMode();
    // Reports a change of control's value whenever model changes what it shows.
    void reportChanges(QWidget* control, const Indicator& model);
    // A number typed into the counter's entry box and committed with Enter.
    void typeInto(CounterView* view, int value);

    MainWindow& window_;
    Metronome& metronome_;
    struct Reported {
        QWidget* control;
        QVariant last;
    };
    std::vector<Reported> reported_;
};

} // namespace tactavo
