#pragma once

#include <QWidget>

namespace tactavo {

class PictureView;

// The manual: one picture of the controls and the keyboard shortcuts in an ordinary
// window that belongs to the panel (no taskbar entry of its own). It opens at the
// screen's top-left corner each time it is shown again; closing it only hides it.
class ManualWindow : public QWidget {
    Q_OBJECT
public:
    explicit ManualWindow(QWidget* mainWindow);

    PictureView* picture = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

} // namespace tactavo
