#pragma once

#include "engine/Ranges.h"
#include "engine/input/PanelControl.h"
#include "ui/PanelWidgets.h"

#include <QObject>
#include <QVariant>
#include <vector>

class QWidget;

namespace tactavo {

class Counter;
class CounterView;
class Indicator;
class Metronome;
class NumericEntry;
class PanelInput;
class PictureButton;

// The panel as a screen reader sees it: every control named with the panel's own
// words and given its role (buttons, sliders for the switch and the rockers, static
// text for the LCD readouts with what they show), the captions that Auto mode changes
// renamed with it, and a value change reported whenever the engine changes what a
// control shows. What a user does through assistive technology is done by the panel's
// input, as a click, a key or a typed number would have it done.
class PanelAccessibility : public QObject {
    Q_OBJECT
public:
    // window is the panel's, widgets its controls; a number given to a counter puts
    // entry's box away.
    PanelAccessibility(QWidget& window, const PanelWidgets& widgets, const Metronome& metronome, PanelInput& input,
                       NumericEntry& entry);

private:
    void describeWindow();
    void describeReadouts();
    void describeCounter(CounterView* view, PanelControl control, const Counter& counter, const char* name,
                         const char* description, ValueRange range);
    void describeButtons();
    void describeLargeButton(PictureButton* button, PanelControl control);
    void describeRockers();
    void describeModeSwitch();
    void nameForMode();
    // Reports a change of control's value whenever model changes what it shows.
    void reportChanges(QWidget* control, const Indicator& model);
    // A number typed into the counter and committed, where the counter takes one now.
    void typeInto(PanelControl counter, int value);

    QWidget& window_;
    const PanelWidgets widgets_;
    const Metronome& metronome_;
    PanelInput& input_;
    NumericEntry& entry_;
    struct Reported {
        QWidget* control;
        QVariant last;
    };
    std::vector<Reported> reported_;
};

} // namespace tactavo
