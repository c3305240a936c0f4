#pragma once

#include "Recorder.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <optional>

namespace tactavo {

// Runs a command line and answers what it printed.
QString run(const QString& program, const QStringList& arguments, int timeoutMs = 15000);

// Where a piece of a picture lies in a screenshot, found by its exact pixels (both of
// one format): the piece's top-left in the screenshot's pixels.
std::optional<QPoint> findPicture(const QImage& screen, const QImage& patch);

// The program on the test display, its sound recorded from the probe sink, clicked
// where a user would click. On the X display (DISPLAY) by default; in the Wayland
// variant (TACTAVO_E2E_ON=wayland) as a native client of the compositor that
// scripts/wayland-compositor.sh runs on a virtual display of its own, found on the
// compositor's output by its pictures, since no Wayland client can ask where a window is.
class ProgramOnDisplay : public ::testing::Test {
protected:
    void SetUp() override { launch({}); }
    void TearDown() override;

    // Starts recording and the program with these options, and finds its panel.
    void launch(const QStringList& arguments);

    // Where the panel's client area (inside the 1-pixel border) is now: dragging the
    // panel and the visual button move it. Answers whether the panel is to be seen.
    bool findPanel();
    QPoint onScreen(QPoint at) const { return origin + QPoint(1, 1) + at; }
    // A left click at a point of the panel, in panel pixels; answers when it was made.
    qint64 click(QPoint at);
    // Clicks the mode switch in the middle of the quarter of a mode (0 Stop .. 3 A440).
    qint64 switchTo(int mode);
    // The pointer to a point of the screen, in window pixels.
    void pointTo(QPoint at);
    // The panel's window as it is shown (its border included), in device pixels.
    QImage panelShot();
    // The whole screen, in device pixels.
    QImage screenShot();
    static void wait(int ms);

    Recorder recorder;
    QProcess app;
    bool onWayland = false;
    qreal scale = 1; // device pixels a window pixel
    QString panel;   // on X, the panel's window id
    QPoint origin;   // the panel window's top-left on the screen, in window pixels
    QElapsedTimer clock;
};

} // namespace tactavo
