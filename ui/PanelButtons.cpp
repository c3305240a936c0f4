#include "ui/PanelButtons.h"

#include "ui/MainWindow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QScreen>

namespace tactavo {

namespace {

using Button = Qt::MouseButton;
using Modifiers = Qt::KeyboardModifiers;

int stepOf(PanelButtons::TempoButton button)
{
    switch (button) {
    case PanelButtons::TempoButton::Step1:
        return 1;
    case PanelButtons::TempoButton::Step5:
        return 5;
    case PanelButtons::TempoButton::Step10:
        break;
    }
    return 10;
}

// In Auto mode each tempo button edits one of the trainer's tempos, whatever its step.
TrainerValue trainerValueOf(PanelButtons::TempoButton button)
{
    switch (button) {
    case PanelButtons::TempoButton::Step1:
        return TrainerValue::StartTempo;
    case PanelButtons::TempoButton::Step5:
        return TrainerValue::PeakTempo;
    case PanelButtons::TempoButton::Step10:
        break;
    }
    return TrainerValue::FinalTempo;
}

} // namespace

PanelButtons::PanelButtons(MainWindow& window, Metronome& metronome)
    : QObject(&window), window_(window), metronome_(metronome)
{
    tempoRepeatTimer_.setTickHandler([this] { repeatTempoStep(); });
    trainerHoldTimer_.setTickHandler([this] { repeatTrainerStep(); });
    connectButtons();
}

void PanelButtons::connectButtons()
{
    MainWindow& w = window_;
    connectTempoButton(w.tempoStep1Button, TempoButton::Step1);
    connectTempoButton(w.tempoStep5Button, TempoButton::Step5);
    connectTempoButton(w.tempoStep10Button, TempoButton::Step10);

    PictureButton* tap = w.tapButton;
    connect(tap, &SkinWidget::pressed, this, [this, tap](Button button, Modifiers, QPoint pos) {
        if (button != Qt::RightButton)
            pressTapButton(tap->directionAt(pos));
    });
    connect(tap, &SkinWidget::released, this, [this](Button button) {
        if (button != Qt::RightButton)
            releaseLargeButton();
    });

    PictureButton* rocker = w.halfDoubleRocker;
    connect(rocker, &SkinWidget::pressed, this, [this, rocker](Button button, Modifiers, QPoint pos) {
        if (button != Qt::RightButton)
            pressHalfDoubleRocker(rocker->rockerSideAt(pos));
    });
    connect(rocker, &SkinWidget::released, this, [this](Button button) {
        if (button != Qt::RightButton)
            releaseHalfDoubleRocker();
    });

    for (PictureButton* setting : {w.soundButton, w.meterButton, w.tupletButton}) {
        connect(setting, &SkinWidget::pressed, this, [this](Button button) {
            if (button != Qt::RightButton)
                pressSettingButton();
        });
        connect(setting, &SkinWidget::released, this, [this](Button button) {
            if (button != Qt::RightButton)
                releaseSettingButton();
        });
    }
    connect(w.soundButton, &SkinWidget::clicked, this, &PanelButtons::clickSoundButton);
    connect(w.meterButton, &SkinWidget::clicked, this, &PanelButtons::clickMeterButton);
    connect(w.tupletButton, &SkinWidget::clicked, this, &PanelButtons::clickTupletButton);
    connect(w.helpButton, &SkinWidget::clicked, this, &PanelButtons::showHelp);
    connect(w.visualButton, &SkinWidget::clicked, this, &PanelButtons::toggleBeatDisplay);
    connect(w.offButton, &SkinWidget::clicked, this, &PanelButtons::switchOff);
}

void PanelButtons::connectTempoButton(PictureButton* button, TempoButton which)
{
    connect(button, &SkinWidget::pressed, this, [this, button, which](Button pressed, Modifiers, QPoint pos) {
        if (pressed != Qt::RightButton)
            pressTempoButton(which, button->directionAt(pos));
    });
    connect(button, &SkinWidget::released, this, [this](Button released) {
        if (released != Qt::RightButton)
            releaseLargeButton();
    });
}

bool PanelButtons::inAutoMode() const
{
    return metronome_.mode() == Mode::Auto;
}

void PanelButtons::pressTempoButton(TempoButton button, int direction)
{
    if (inAutoMode()) {
        holdTrainerValue(trainerValueOf(button), direction);
        return;
    }
    buttonHeld_ = true;
    metronome_.silenceBeat();
    heldTempoStep_ = direction * stepOf(button);
    metronome_.stepTempo(heldTempoStep_);
    tempoRepeatTimer_.setInterval(500);
    tempoRepeatTimer_.setEnabled(true);
}

void PanelButtons::repeatTempoStep()
{
    if (tempoRepeatTimer_.interval() > 70)
        tempoRepeatTimer_.setInterval(70);
    metronome_.stepTempo(heldTempoStep_);
}

void PanelButtons::pressTapButton(int direction)
{
    if (inAutoMode()) {
        holdTrainerValue(TrainerValue::Minutes, direction);
        return;
    }
    metronome_.tap();
}

void PanelButtons::releaseLargeButton()
{
    buttonHeld_ = false;
    trainerHoldTimer_.setEnabled(false);
    tempoRepeatTimer_.setEnabled(false);
    metronome_.restartMode();
}

// Steps a trainer value at once, again after 200 ms and then every 70 ms until the
// release; the window paints and the beat and the trainer go on between the steps.
void PanelButtons::holdTrainerValue(TrainerValue value, int direction)
{
    buttonHeld_ = true;
    heldTrainerValue_ = value;
    heldTrainerDirection_ = direction;
    metronome_.stepTrainerValue(value, direction);
    trainerHoldTimer_.setInterval(200);
    trainerHoldTimer_.setEnabled(true);
}

// A release within a pause ends the hold before the next step, so a short click gives
// exactly one.
void PanelButtons::repeatTrainerStep()
{
    if (!buttonHeld_)
        return;
    trainerHoldTimer_.setInterval(70);
    metronome_.stepTrainerValue(heldTrainerValue_, heldTrainerDirection_);
}

void PanelButtons::pressHalfDoubleRocker(RockerSide side)
{
    if (inAutoMode())
        return;
    if (side == RockerSide::Right)
        metronome_.doubleTempo();
    else
        metronome_.halveTempo();
}

void PanelButtons::releaseHalfDoubleRocker()
{
    if (!inAutoMode())
        metronome_.restartMode();
}

// Sound, Meter and Tuplet silence the beat while held and restart the mode on release,
// after the click has changed the setting.
void PanelButtons::pressSettingButton()
{
    if (!inAutoMode())
        metronome_.silenceBeat();
}

void PanelButtons::releaseSettingButton()
{
    if (!inAutoMode())
        metronome_.restartMode();
}

void PanelButtons::clickSoundButton()
{
    if (inAutoMode())
        metronome_.startTrainer();
    else
        metronome_.cycleSoundSet();
}

void PanelButtons::clickMeterButton()
{
    if (!inAutoMode())
        metronome_.cycleMeter();
}

void PanelButtons::clickTupletButton()
{
    if (!inAutoMode())
        metronome_.cycleTuplet();
}

// Help: the manual, or in Auto mode the back of the device until it is dismissed.
void PanelButtons::showHelp()
{
    const CompanionWindows& companions = window_.companions();
    if (inAutoMode()) {
        if (auto* about = qobject_cast<QDialog*>(companions.about))
            about->exec();
        return;
    }
    if (QWidget* manual = companions.manual) {
        manual->show();
        manual->raise();
        manual->activateWindow();
    }
}

// visual: the big beat display; opening it moves the panel out of its way, to the
// screen's top-right corner, and keeps the keyboard where it was being used.
void PanelButtons::toggleBeatDisplay()
{
    QWidget* display = window_.companions().beatDisplay;
    if (!display)
        return;
    if (display->isVisible()) {
        display->hide();
        return;
    }
    display->show();
    if (const QScreen* screen = window_.screen())
        window_.move(screen->geometry().width() - window_.frameGeometry().width() - 2, 1);
    window_.reclaimKeyboard();
}

// off: silence, put every window away and end the program.
void PanelButtons::switchOff()
{
    metronome_.setMode(Mode::Stop);
    window_.hide();
    const CompanionWindows& companions = window_.companions();
    for (QWidget* other : {companions.beatDisplay, companions.manual})
        if (other)
            other->hide();
    QCoreApplication::quit();
}

} // namespace tactavo
