#pragma once

#include "engine/input/PanelControl.h"

#include <QObject>
#include <vector>

class QWidget;

namespace tactavo {

class Counter;
class CounterView;
struct FrontPanel;
class NumberBox;
class PanelInput;
struct PanelWidgets;

// Typing a number over an LCD counter: a press on the counter opens the box over it
// where the panel's input lets it, and Enter (or a click on the panel) hands the number
// to the input, which sets the counter's value; Escape leaves everything as it was.
class NumericEntry : public QObject {
    Q_OBJECT
public:
    // The keys go back to window, the panel's own, when the box closes; panel holds
    // the counters' models.
    NumericEntry(QWidget& window, const PanelWidgets& widgets, const FrontPanel& panel, PanelInput& input);

    bool open() const;
    NumberBox& box();
    // Enter commits the number, Escape puts the box away.
    void onBoxKey(int key);
    // Puts the box away, if open, and gives the keys back to the panel.
    void close();
    // Makes the panel the window the keys go to again: to the box while it is open, else
    // to the panel itself.
    void reclaimKeyboard();

private:
    // A counter that can be typed into, and the setting it shows.
    struct Field {
        CounterView* view;
        const Counter* counter;
        PanelControl control;
    };

    void openEntry(PanelControl control);
    void onPanelClicked();
    void commit();

    QWidget& window_;
    QWidget& boxParent_;
    PanelInput& input_;
    NumberBox* box_ = nullptr;
    std::vector<Field> fields_;
    const Field* target_ = nullptr;
};

} // namespace tactavo
