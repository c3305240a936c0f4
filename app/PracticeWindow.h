#pragma once

#include <QWidget>

namespace tactavo {

class ManualWindow;
class Metronome;
class PracticePanel;

// The practice settings in an ordinary window that belongs to the panel (no taskbar
// entry of its own), drawn as a second face of the device. Each time it opens it comes up
// under the panel, or above or beside it where the screen has no room below; closing it,
// or Escape, only hides it. F1 opens the manual at its page.
class PracticeWindow : public QWidget {
    Q_OBJECT
public:
    // The metronome and the manual must outlive the window.
    PracticeWindow(Metronome& metronome, QWidget* mainWindow, ManualWindow* manual);

    PracticePanel* panel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint besideMainWindow() const;

    QWidget* mainWindow_;
    ManualWindow* manual_;
};

} // namespace tactavo
