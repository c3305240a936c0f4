#pragma once

#include "engine/TrainerValues.h"

#include <QObject>
#include <cstdint>
#include <functional>
#include <vector>

namespace tactavo {

class Counter;
class CounterView;
class MainWindow;
class Metronome;
class NumberBox;

// Typing a number over an LCD counter: a press on the counter opens the box over it,
// Enter (or a click on the panel) sets the counter's value, kept to its range, as a
// change of setting that restarts the mode; Escape leaves everything as it was.
class NumericEntry : public QObject {
    Q_OBJECT
public:
    NumericEntry(MainWindow& window, Metronome& metronome);

    bool open() const;
    NumberBox& box() { return *box_; }
    // Enter commits the number, Escape puts the box away.
    void onBoxKey(int key);

private:
    // A counter that can be typed into, and the setting it shows.
    struct Field {
        CounterView* view;
        const Counter* counter;
        std::function<void(int64_t)> set;
        bool opensInAutoMode;
    };

    Field trainerField(CounterView* view, TrainerValue value);
    void openEntry(const Field& field);
    void onPanelClicked();
    void commit();

    MainWindow& window_;
    Metronome& metronome_;
    NumberBox* box_ = nullptr;
    std::vector<Field> fields_;
    const Field* target_ = nullptr;
};

} // namespace tactavo
