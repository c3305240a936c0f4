#pragma once

#include "engine/input/PanelControl.h"

#include <QObject>
#include <vector>

namespace tactavo {

class Counter;
class CounterView;
class MainWindow;
class NumberBox;
class PanelInput;

// Typing a number over an LCD counter: a press on the counter opens the box over it
// where the panel's input lets it, and Enter (or a click on the panel) hands the number
// to the input, which sets the counter's value; Escape leaves everything as it was.
class NumericEntry : public QObject {
    Q_OBJECT
public:
    NumericEntry(MainWindow& window, PanelInput& input);

    bool open() const;
    NumberBox& box();
    // Enter commits the number, Escape puts the box away.
    void onBoxKey(int key);
    // Puts the box away, if open, and gives the keys back to the panel.
    void close();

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

    MainWindow& window_;
    PanelInput& input_;
    NumberBox* box_ = nullptr;
    std::vector<Field> fields_;
    const Field* target_ = nullptr;
};

} // namespace tactavo
