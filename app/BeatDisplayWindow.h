#pragma once

#include <QPoint>
#include <QWidget>

namespace tactavo {

class BeatDigit;
class BeatDigitView;
class MainWindow;

// The big beat display: a frameless black window of the panel's (no taskbar entry of
// its own, not kept on top) showing the beat as one large
// seven-segment digit. Dragged by any mouse button, it hands the keyboard back to the
// main window when let go, to whatever there was being typed into; where the program
// moves it, it snaps to the edges of the monitor's work area (elsewhere the window
// system snaps as it does). Where it gets the keys all the same (a compositor gives the
// keyboard to the window it opens), they act on the panel; Escape closes it.
class BeatDisplayWindow : public QWidget {
    Q_OBJECT
public:
    BeatDisplayWindow(const BeatDigit& digit, MainWindow* mainWindow);

    BeatDigitView* digitView = nullptr;

    static constexpr int snapDistance = 10;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QPoint snapped(QPoint wanted) const;
    void passKeyToPanel(QKeyEvent* event);

    MainWindow* mainWindow_;
};

} // namespace tactavo
