#pragma once

#include <QPoint>
#include <QWidget>

class BeatDigit;
class BeatDigitView;

// The big beat display: a frameless black window showing the beat as one large
// seven-segment digit. Dragged by any mouse button, it snaps to the edges of the
// monitor's work area and hands the keyboard back to the main window on release.
class BeatDisplayWindow : public QWidget {
    Q_OBJECT
public:
    BeatDisplayWindow(BeatDigit& digit, QWidget* mainWindow);

    BeatDigitView* VrDigit1 = nullptr;

    static constexpr int snapDistance = 10;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FormMouseDown(QPoint pos);
    void FormMouseMove(QPoint pos);
    void FormMouseUp();

    QWidget* mainWindow_;
    bool dragging_ = false;
    QPoint dragAnchor_;
};
