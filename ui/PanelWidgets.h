#pragma once

namespace tactavo {

class CounterView;
class LevelBarView;
class PictureButton;
class PictureView;
class StripView;

// The front panel's controls, in stacking order, as the main window builds and places
// them; what works them is handed the ones it needs.
struct PanelWidgets {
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
};

} // namespace tactavo
