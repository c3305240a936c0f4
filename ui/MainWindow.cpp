#include "ui/MainWindow.h"

#include "engine/Metronome.h"

#include "layout/PanelLayout.h"
#include "resources/artwork/Artwork.h"
#include "resources/artwork/Palette.h"
#include "ui/CounterView.h"
#include "ui/FramePlacement.h"
#include "ui/KeyboardControl.h"
#include "ui/LevelBarView.h"
#include "ui/NumberBox.h"
#include "ui/NumericEntry.h"
#include "ui/PanelAccessibility.h"
#include "ui/PanelButtons.h"
#include "ui/PanelMenu.h"
#include "ui/PictureButton.h"
#include "ui/PictureView.h"
#include "ui/StripView.h"
#include "ui/SwitchSlider.h"
#include "ui/WindowDrag.h"
#include "ui/WindowRequests.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace tactavo {

namespace {
constexpr int borderWidth = 1;
const QColor borderColour(24, 24, 26);

StripView::Render onLcd(QList<QImage> (*frames)(qreal))
{
    return [frames](qreal ratio) { return artwork::onLcd(frames(ratio)); };
}
} // namespace

MainWindow::MainWindow(const Metronome& metronome, PanelInput& input)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    // Frameless, it shows no caption; the title names it in the desktop's window lists.
    setWindowTitle(QStringLiteral("Tactavo"));
    setFixedSize(layout::panelSize + QSize(2 * borderWidth, 2 * borderWidth));
    client_ = new QWidget(this);
    client_->setGeometry(QRect(QPoint(borderWidth, borderWidth), layout::panelSize));
    buildPanel(metronome);
    const PanelWidgets& w = widgets_;
    auto* drag = new WindowDrag(*this, {w.panelPicture});
    new SwitchSlider(*w.modeSwitch, input);
    new PanelButtons(w, input, this);
    entry_ = new NumericEntry(*this, w, metronome.panel(), input);
    requests_ = new WindowRequests(*this, *entry_, input);
    keyboard_ = new KeyboardControl(*this, *entry_, input);
    menu_ = new PanelMenu(*this, *w.panelPicture, *entry_, *requests_, input);
    connect(drag, &WindowDrag::rightClicked, menu_, &PanelMenu::popUp);
    connect(keyboard_, &KeyboardControl::menuWanted, menu_, &PanelMenu::popUpFromKeyboard);
    new PanelAccessibility(*this, w, metronome, input, *entry_);
    // The panel takes the keys when it is activated and when a number box closes, never
    // from a click: a click on any of its pictures would otherwise reach the window itself
    // and take the keys from an open box.
    setFocusPolicy(Qt::TabFocus);
}

// Later controls are stacked over earlier ones: pictures and counters first, buttons last.
// Each view draws its pictures itself, for the device pixel ratio of the screen it is on.
void MainWindow::buildPanel(const Metronome& metronome)
{
    const FrontPanel& p = metronome.panel();
    QWidget* c = client_;
    PanelWidgets& w = widgets_;
    const auto bigDigits = &artwork::bigDigitStrip;
    const auto smallDigits = &artwork::smallDigitStrip;

    w.panelPicture = new PictureView(&artwork::panel, layout::panel, c);
    w.modeSwitch = new StripView(p.switchPicture, &artwork::switchFrames, layout::modeSwitch, c);
    w.modeSwitch->setCursor(Qt::PointingHandCursor);
    w.tempoCounter = new CounterView(p.tempoCounter, bigDigits, layout::tempoCounter, c);
    // The two pictures that move with every beat hide the screen beneath them, so that a
    // beat repaints nothing else. An X server keeps the pendulum's frames, and a beat sends
    // it no pixels at all; their window hides whatever the panel draws beneath, so no
    // control and no number box may reach the pendulum's place (the box opens over the
    // trainer's counters, which reach the beat number): Panel.NothingIsDrawnOverThePendulum.
    w.pendulum = new StripView(p.pendulum, onLcd(&artwork::pendulumFrames), layout::pendulum, c,
                               StripView::Frames::KeptByTheServer);
    w.trainerStartCounter = new CounterView(p.trainerStartCounter, smallDigits, layout::trainerStartCounter, c);
    w.trainerPeakCounter = new CounterView(p.trainerPeakCounter, smallDigits, layout::trainerPeakCounter, c);
    w.trainerFinalCounter = new CounterView(p.trainerFinalCounter, smallDigits, layout::trainerFinalCounter, c);
    w.trainerMinutesCounter = new CounterView(p.trainerMinutesCounter, smallDigits, layout::trainerMinutesCounter, c);
    w.meterPicture = new StripView(p.meterPicture, &artwork::meterFrames, layout::meterPicture, c);
    w.tupletPicture = new StripView(p.tupletPicture, &artwork::tupletFrames, layout::tupletPicture, c);
    w.beatNumber = new StripView(p.beatNumber, onLcd(&artwork::beatNumberFrames), layout::beatNumber, c);
    w.soundSetName = new StripView(p.soundSetName, &artwork::soundSetFrames, layout::soundSetName, c);
    w.volCaption = new PictureView(&artwork::volCaption, layout::volCaption, c);
    w.volumeBar = new LevelBarView(p.volumeBar, &artwork::volumeTicks, layout::volumeBar, c);

    const auto small = &artwork::smallButton;
    const auto rocker = &artwork::rockerButton;
    const auto large = &artwork::largeButton;
    const auto tiny = &artwork::tinyButton;
    w.helpButton = new PictureButton(small, layout::helpButton, c);
    w.tupletButton = new PictureButton(small, layout::tupletButton, c);
    w.meterButton = new PictureButton(small, layout::meterButton, c);
    w.soundButton = new PictureButton(small, layout::soundButton, c);
    w.halfDoubleRocker = new PictureButton(rocker, layout::halfDoubleRocker, c);
    w.volumeRocker = new PictureButton(rocker, layout::volumeRocker, c);
    w.tempoStep1Button = new PictureButton(large, layout::tempoStep1Button, c);
    w.tempoStep5Button = new PictureButton(large, layout::tempoStep5Button, c);
    w.tempoStep10Button = new PictureButton(large, layout::tempoStep10Button, c);
    w.tapButton = new PictureButton(large, layout::tapButton, c);
    w.visualButton = new PictureButton(tiny, layout::visualButton, c);
    w.offButton = new PictureButton(tiny, layout::offButton, c);
}

void MainWindow::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->geometry();
    const QPoint centred(desktop.x() + (desktop.width() - width()) / 2,
                         desktop.y() + (desktop.height() - height()) / 2);
    move(topLeftOnArea(centred, screen->availableGeometry()));
}

QWidget& MainWindow::keyboardTarget()
{
    if (entry_->open())
        return entry_->box();
    return *this;
}

void MainWindow::setCompanions(const CompanionWindows& companions)
{
    requests_->setCompanions(companions);
}

void MainWindow::reclaimKeyboard()
{
    entry_->reclaimKeyboard();
}

// Tab moves the keyboard nowhere: the panel has one place for keys at a time, and an
// open number box keeps them until it closes.
bool MainWindow::focusNextPrevChild(bool)
{
    return false;
}

void MainWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The border lights while the keys go to the panel itself.
    painter.fillRect(rect(), hasFocus() ? artwork::palette::keyboardFocus : borderColour);
}

// Only the off button ends the program; the window manager's close is refused.
void MainWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

} // namespace tactavo
