#pragma once

#include <QObject>
#include <QPoint>

class Counter;
class CounterView;
class MainWindow;
class Metronome;
class NumEdit;

// Typing a number over an LCD counter: a press on the counter opens the box over it,
// Enter (or a click on the panel) writes the number to the counter, whose handler
// clamps it, and re-applies the mode; Escape leaves everything as it was.
class NumericEntry : public QObject {
    Q_OBJECT
public:
    NumericEntry(MainWindow& window, Metronome& metronome);

    bool open() const;
    void upisi(Counter& counter, CounterView& view);
    void VrNumEdit1KeyDown(int key);
    void Image1Click();

    NumEdit* VrNumEdit1 = nullptr;

private:
    void commit();

    MainWindow& window_;
    Metronome& metronome_;
    Counter* EntryTarget = nullptr;
};
