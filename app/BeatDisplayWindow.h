#pragma once

#include <QPoint>
#include <QWidget>

namespace tactavo {

class BeatDigit;
class BeatDigitView;
class MainWindow;

// The big beat display: a frameless black window of the panel's (no taskbar entry of
// its own, not kept on top) showing the beat as one large
// seven-segment digit. Dragged by any mouse button, it snaps to the edges of the
// monitor's work area and hands the keyboard back to the main window on release,
// to whatever there was being typed into.
class BeatDisplayWindow : public QWidget {
    Q_OBJECT
public:
    BeatDisplayWindow(const BeatDigit& digit, MainWindow* mainWindow);

    BeatDigitView* digitView = nullptr;

    static constexpr int snapDistance = 10;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void startDrag(QPoint pos);
    void dragTo(QPoint pos);
    void endDrag();

    MainWindow* mainWindow_;
    bool dragging_ = false;
    QPoint dragAnchor_;
};

} // namespace tactavo
