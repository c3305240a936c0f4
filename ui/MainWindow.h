#pragma once

#include "engine/Metronome.h"
#include "engine/input/PanelInput.h"

#include <QWidget>

namespace tactavo {

class CounterView;
class KeyboardControl;
class LevelBarView;
class NumericEntry;
class OutputDevice;
class PictureButton;
class PictureView;
class StripView;

// The windows the front panel's buttons show and hide; they exist for the whole run.
struct CompanionWindows {
    QWidget* about = nullptr;
    QWidget* beatDisplay = nullptr;
    QWidget* manual = nullptr;
};

// The front panel: a frameless window with a 1-pixel border around the panel
// picture, every control laid over it at its place, dragged by the panel itself. It
// builds and places the controls; what they do is the panel input's.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // The metronome plays on device, which must outlive the window.
    explicit MainWindow(OutputDevice& device);
    ~MainWindow() override;

    Metronome& metronome() { return metronome_; }
    PanelInput& input() { return input_; }
    void setCompanions(const CompanionWindows& companions) { companions_ = companions; }
    const CompanionWindows& companions() const { return companions_; }
    NumericEntry& entry() { return *entry_; }
    KeyboardControl& keyboard() { return *keyboard_; }
    // Where the panel opens (centred on the desktop) and where the big display's opening
    // moves it (the screen's top-right corner); its top-left stays on the screen's
    // available area all the same.
    void centreOnScreen();
    void moveToTopRightCorner();
    // Where the panel's keys go: the number box while it is open, else the panel itself.
    QWidget& keyboardTarget();
    // Makes the panel the window the keys go to again.
    void reclaimKeyboard();

    // The panel's controls, in stacking order.
    PictureView* panelPicture = nullptr;
    StripView* modeSwitch = nullptr;
    CounterView* tempoCounter = nullptr;
    StripView* pendulum = nullptr;
    CounterView* trainerStartCounter = nullptr;
    CounterView* trainerPeakCounter = nullptr;
    CounterView* trainerFinalCounter = nullptr;
    CounterView* trainerMinutesCounter = nullptr;
    StripView* meterPicture = nullptr;
    StripView* tupletPicture = nullptr;
    StripView* beatNumber = nullptr;
    StripView* soundSetName = nullptr;
    PictureView* volCaption = nullptr;
    LevelBarView* volumeBar = nullptr;
    PictureButton* helpButton = nullptr;
    PictureButton* tupletButton = nullptr;
    PictureButton* meterButton = nullptr;
    PictureButton* soundButton = nullptr;
    PictureButton* halfDoubleRocker = nullptr;
    PictureButton* volumeRocker = nullptr;
    PictureButton* tempoStep1Button = nullptr;
    PictureButton* tempoStep5Button = nullptr;
    PictureButton* tempoStep10Button = nullptr;
    PictureButton* tapButton = nullptr;
    PictureButton* visualButton = nullptr;
    PictureButton* offButton = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void buildPanel();

    Metronome metronome_;
    PanelInput input_{metronome_};
    CompanionWindows companions_;
    QWidget* client_ = nullptr;
    NumericEntry* entry_ = nullptr;
    KeyboardControl* keyboard_ = nullptr;
};

} // namespace tactavo
