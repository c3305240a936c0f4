#pragma once

#include "Metronome.h"

#include <QPoint>
#include <memory>
#include <QWidget>

class ButtonHandlers;
class CounterView;
class KeyboardControl;
class LevelBarView;
class NumericEntry;
class PictureButton;
class PictureView;
class StripView;
class VolumeControl;

// The windows the front panel's buttons show and hide; they exist for the whole run.
struct CompanionWindows {
    QWidget* about = nullptr;
    QWidget* beatDisplay = nullptr;
    QWidget* manual = nullptr;
};

// The front panel: a frameless window with a 1-pixel border around the panel
// picture, every control laid over it at its place, dragged by the panel itself.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    Metronome& metronome() { return metronome_; }
    void setCompanions(const CompanionWindows& companions) { companions_ = companions; }
    const CompanionWindows& companions() const { return companions_; }
    ButtonHandlers& buttons() { return *buttons_; }
    VolumeControl& volume() { return *volume_; }
    NumericEntry& entry() { return *entry_; }
    void centreOnScreen();

    // The mode a pointer at height y over the 54-pixel switch picture selects, by
    // quarters from A440 at the top to Stop at the bottom; -1 on or beyond an edge.
    static int switchPositionAt(int y);

    // The panel's controls, named after what they show.
    PictureView* Image1 = nullptr;
    StripView* VrBitmapImage1 = nullptr;
    CounterView* VrCounter1 = nullptr;
    StripView* VrBitmapImage2 = nullptr;
    CounterView* VrCounter2 = nullptr;
    CounterView* VrCounter3 = nullptr;
    CounterView* VrCounter4 = nullptr;
    CounterView* VrCounter5 = nullptr;
    StripView* VrBitmapImage3 = nullptr;
    StripView* VrBitmapImage4 = nullptr;
    StripView* VrBitmapImage5 = nullptr;
    StripView* VrBitmapImage6 = nullptr;
    PictureView* Image3 = nullptr;
    LevelBarView* Image4 = nullptr;
    PictureButton* suiImageButton10 = nullptr;
    PictureButton* suiImageButton9 = nullptr;
    PictureButton* suiImageButton8 = nullptr;
    PictureButton* suiImageButton7 = nullptr;
    PictureButton* suiImageButton5 = nullptr;
    PictureButton* suiImageButton6 = nullptr;
    PictureButton* suiImageButton1 = nullptr;
    PictureButton* suiImageButton2 = nullptr;
    PictureButton* suiImageButton3 = nullptr;
    PictureButton* suiImageButton4 = nullptr;
    PictureButton* suiImageButton11 = nullptr;
    PictureButton* suiImageButton12 = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void buildPanel();
    void Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void Image1MouseMove(QPoint pos);
    void Image1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void VrBitmapImage1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void VrBitmapImage1MouseMove(QPoint pos);
    void VrBitmapImage1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);

    Metronome metronome_;
    CompanionWindows companions_;
    QWidget* client_ = nullptr;
    ButtonHandlers* buttons_ = nullptr;
    VolumeControl* volume_ = nullptr;
    NumericEntry* entry_ = nullptr;
    std::unique_ptr<KeyboardControl> keyboard_;
    bool SwitchDragging = false;
    bool dragging_ = false;
    QPoint dragAnchor_;
};
