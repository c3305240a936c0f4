#include "ButtonHandlers.h"

#include "MainWindow.h"
#include "PictureButton.h"

#include <QCoreApplication>
#include <QDialog>
#include <QScreen>
#include <QThread>
#include <algorithm>

ButtonHandlers::ButtonHandlers(MainWindow& window, Metronome& metronome)
    : QObject(&window), window_(window), metronome_(metronome)
{
    Timer1.setTickHandler([this] { Timer1Timer(); });
    connectButtons();
}

void ButtonHandlers::connectButtons()
{
    MainWindow& w = window_;
    connect(w.suiImageButton1, &SkinWidget::mouseDown, this, &ButtonHandlers::suiImageButton1MouseDown);
    connect(w.suiImageButton2, &SkinWidget::mouseDown, this, &ButtonHandlers::suiImageButton2MouseDown);
    connect(w.suiImageButton3, &SkinWidget::mouseDown, this, &ButtonHandlers::suiImageButton3MouseDown);
    for (PictureButton* tempo : {w.suiImageButton1, w.suiImageButton2, w.suiImageButton3})
        connect(tempo, &SkinWidget::mouseUp, this, &ButtonHandlers::suiImageButton3MouseUp);
    connect(w.suiImageButton4, &SkinWidget::mouseDown, this, &ButtonHandlers::suiImageButton4MouseDown);
    connect(w.suiImageButton4, &SkinWidget::mouseUp, this, &ButtonHandlers::suiImageButton4MouseUp);
    connect(w.suiImageButton5, &SkinWidget::mouseDown, this, &ButtonHandlers::suiImageButton5MouseDown);
    connect(w.suiImageButton5, &SkinWidget::mouseUp, this, &ButtonHandlers::suiImageButton5MouseUp);
    for (PictureButton* setting : {w.suiImageButton7, w.suiImageButton8, w.suiImageButton9})
        connect(setting, &SkinWidget::mouseDown, this, &ButtonHandlers::suiImageButton7MouseDown);
    connect(w.suiImageButton7, &SkinWidget::clicked, this, &ButtonHandlers::suiImageButton7Click);
    connect(w.suiImageButton7, &SkinWidget::mouseUp, this, &ButtonHandlers::suiImageButton7MouseUp);
    connect(w.suiImageButton8, &SkinWidget::clicked, this, &ButtonHandlers::suiImageButton8Click);
    connect(w.suiImageButton9, &SkinWidget::clicked, this, &ButtonHandlers::suiImageButton9Click);
    for (PictureButton* setting : {w.suiImageButton8, w.suiImageButton9})
        connect(setting, &SkinWidget::mouseUp, this, &ButtonHandlers::suiImageButton8MouseUp);
    connect(w.suiImageButton10, &SkinWidget::clicked, this, &ButtonHandlers::suiImageButton10Click);
    connect(w.suiImageButton11, &SkinWidget::clicked, this, &ButtonHandlers::suiImageButton11Click);
    connect(w.suiImageButton12, &SkinWidget::clicked, this, &ButtonHandlers::suiImageButton12Click);
}

bool ButtonHandlers::autoMode() const
{
    return metronome_.panel.VrSwitch1.Offset() == 2;
}

void ButtonHandlers::setTempo(int64_t tempo)
{
    metronome_.panel.VrCounter1.setValue(static_cast<uint32_t>(std::clamp<int64_t>(tempo, 40, 320)));
}

// The second half of every settings change: the mode starts again from the new settings.
void ButtonHandlers::reapplyMode()
{
    metronome_.kaAudioOut1.Open();
    metronome_.VrSwitch1Change();
}

void ButtonHandlers::suiImageButton1MouseDown(Button button, Mods, QPoint pos)
{
    tempoButtonDown(button, pos, 1, metronome_.panel.VrCounter2);
}

void ButtonHandlers::suiImageButton2MouseDown(Button button, Mods, QPoint pos)
{
    tempoButtonDown(button, pos, 5, metronome_.panel.VrCounter3);
}

void ButtonHandlers::suiImageButton3MouseDown(Button button, Mods, QPoint pos)
{
    tempoButtonDown(button, pos, 10, metronome_.panel.VrCounter4);
}

// The upper half raises, the lower half lowers. Outside Auto mode a held button steps
// at the press, 500 ms later and then every 70 ms; in Auto mode it edits a trainer value.
void ButtonHandlers::tempoButtonDown(Button button, QPoint pos, int32_t step, Counter& trainerValue)
{
    if (button == Qt::RightButton)
        return;
    const int direction = pos.y() < window_.suiImageButton1->height() / 2 ? 1 : -1;
    if (autoMode()) {
        holdTrainerValue(trainerValue, 40, 320, direction);
        return;
    }
    ButtonHeld = true;
    metronome_.kaAudioOut1.Close();
    metronome_.state.TempoStep = direction * step;
    setTempo(int64_t{metronome_.state.Tempo} + metronome_.state.TempoStep);
    Timer1.setInterval(500);
    Timer1.setEnabled(true);
}

void ButtonHandlers::Timer1Timer()
{
    if (Timer1.Interval() > 70)
        Timer1.setInterval(70);
    setTempo(int64_t{metronome_.state.Tempo} + metronome_.state.TempoStep);
}

void ButtonHandlers::suiImageButton3MouseUp(Button button, Mods, QPoint)
{
    if (button == Qt::RightButton)
        return;
    ButtonHeld = false;
    Timer1.setEnabled(false);
    reapplyMode();
}

// TAP: a tap of the tempo, or in Auto mode the exercise's length in minutes.
void ButtonHandlers::suiImageButton4MouseDown(Button button, Mods, QPoint pos)
{
    if (button == Qt::RightButton)
        return;
    if (autoMode()) {
        holdTrainerValue(metronome_.panel.VrCounter5, 1, 60,
                         pos.y() < window_.suiImageButton4->height() / 2 ? 1 : -1);
        return;
    }
    metronome_.tap();
}

void ButtonHandlers::suiImageButton4MouseUp(Button button, Mods modifiers, QPoint pos)
{
    suiImageButton3MouseUp(button, modifiers, pos);
}

// Steps a trainer value at once, again after 200 ms and then every 70 ms until the
// release, which only this loop's own event dispatch can deliver; the beat and the
// trainer go on meanwhile.
void ButtonHandlers::holdTrainerValue(Counter& counter, uint32_t low, uint32_t high, int direction)
{
    ButtonHeld = true;
    unsigned long pause = 200;
    while (ButtonHeld) {
        counter.setValue(static_cast<uint32_t>(std::clamp<int64_t>(int64_t{counter.value()} + direction, low, high)));
        QThread::msleep(pause);
        pause = 70;
        QCoreApplication::processEvents();
    }
}

// half / double: the beat runs on while the rocker is held.
void ButtonHandlers::suiImageButton5MouseDown(Button button, Mods, QPoint pos)
{
    if (button == Qt::RightButton || autoMode())
        return;
    const int32_t tempo = metronome_.state.Tempo;
    setTempo(pos.x() > window_.suiImageButton5->width() / 2 ? int64_t{tempo} * 2 : tempo / 2);
}

void ButtonHandlers::suiImageButton5MouseUp(Button button, Mods, QPoint)
{
    if (button == Qt::RightButton || autoMode())
        return;
    reapplyMode();
}

// Sound, Meter and Tuplet silence the beat while held and re-apply the mode on release.
void ButtonHandlers::suiImageButton7MouseDown(Button button, Mods, QPoint)
{
    if (button == Qt::RightButton || autoMode())
        return;
    metronome_.kaAudioOut1.Close();
}

void ButtonHandlers::suiImageButton7Click()
{
    if (autoMode()) {
        metronome_.Button1Click();
        return;
    }
    EngineState& state = metronome_.state;
    state.SoundSet = state.SoundSet % 5 + 1;
    metronome_.panel.VrBitmapImage6.setFrame(state.SoundSet - 1);
}

void ButtonHandlers::suiImageButton7MouseUp(Button button, Mods modifiers, QPoint pos)
{
    suiImageButton8MouseUp(button, modifiers, pos);
}

void ButtonHandlers::suiImageButton8Click()
{
    if (autoMode())
        return;
    EngineState& state = metronome_.state;
    state.Meter = state.Meter % 7 + 1;
    metronome_.panel.VrBitmapImage3.setFrame(state.Meter - 1);
}

void ButtonHandlers::suiImageButton9Click()
{
    if (autoMode())
        return;
    EngineState& state = metronome_.state;
    state.Tuplet = state.Tuplet % 10 + 1;
    metronome_.panel.VrBitmapImage4.setFrame(state.Tuplet - 1);
}

void ButtonHandlers::suiImageButton8MouseUp(Button button, Mods, QPoint)
{
    if (button == Qt::RightButton || autoMode())
        return;
    reapplyMode();
}

// Help: the manual, or in Auto mode the back of the device until it is dismissed.
void ButtonHandlers::suiImageButton10Click()
{
    const CompanionWindows& companions = window_.companions();
    if (autoMode()) {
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
// screen's top-right corner, and keeps the keyboard on the panel.
void ButtonHandlers::suiImageButton11Click()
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
    window_.activateWindow();
    window_.setFocus();
}

// off: silence, put every window away and end the program.
void ButtonHandlers::suiImageButton12Click()
{
    metronome_.panel.VrSwitch1.setOffset(0);
    window_.hide();
    const CompanionWindows& companions = window_.companions();
    for (QWidget* other : {companions.beatDisplay, companions.manual})
        if (other)
            other->hide();
    QCoreApplication::quit();
}
