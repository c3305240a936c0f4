#pragma once

#include <QDialog>

namespace tactavo {

class MainWindow;
class PictureView;

// The back of the device, laid exactly over the main window while it is open
// (modally); a click on it or any key that types a character puts it away, and that
// key, press and release, is its alone. Where the program cannot place windows it is
// drawn inside the main window, over the whole of it.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(MainWindow* mainWindow);

    PictureView* picture = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    MainWindow* mainWindow_;
};

} // namespace tactavo
