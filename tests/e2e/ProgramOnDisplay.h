#pragma once

#include "Recorder.h"

#include <QElapsedTimer>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace tactavo {

// Runs a command line and answers what it printed.
QString run(const QString& program, const QStringList& arguments, int timeoutMs = 15000);

// The program on the test display, its sound recorded from the probe sink, clicked
// where a user would click.
class ProgramOnDisplay : public ::testing::Test {
protected:
    void SetUp() override { launch({}); }
    void TearDown() override;

    // Starts recording and the program with these options, and finds its panel.
    void launch(const QStringList& arguments);

    // Where the panel's client area (inside the 1-pixel border) is now: dragging the
    // panel and the visual button move it.
    void findPanel();
    QPoint onScreen(QPoint at) const { return origin + QPoint(1, 1) + at; }
    // A left click at a point of the panel, in panel pixels; answers when it was made.
    qint64 click(QPoint at);
    // Clicks the mode switch in the middle of the quarter of a mode (0 Stop .. 3 A440).
    qint64 switchTo(int mode);
    static void wait(int ms);

    Recorder recorder;
    QProcess app;
    QString panel; // the panel's window id
    QPoint origin;
    QElapsedTimer clock;
};

} // namespace tactavo
