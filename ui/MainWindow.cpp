#include "ui/MainWindow.h"

#include "resources/artwork/Artwork.h"
#include "ui/CounterView.h"
#include "ui/KeyboardControl.h"
#include "ui/LevelBarView.h"
#include "ui/NumberBox.h"
#include "ui/NumericEntry.h"
#include "ui/PanelAccessibility.h"
#include "ui/PanelButtons.h"
#include "layout/PanelLayout.h"
#include "ui/PictureButton.h"
#include "ui/PictureView.h"
#include "ui/StripView.h"
#include "ui/VolumeControl.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace tactavo {

namespace {
constexpr int borderWidth = 1;
const QColor borderColour(24, 24, 26);
// The border lights while the keys go to the panel itself.
const QColor keyboardBorderColour(120, 200, 90);
} // namespace

MainWindow::MainWindow(OutputDevice& device)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), metronome_(device)
{
    setWindowTitle(QString());
    setFixedSize(layout::panelSize + QSize(2 * borderWidth, 2 * borderWidth));
    client_ = new QWidget(this);
    client_->setGeometry(QRect(QPoint(borderWidth, borderWidth), layout::panelSize));
    buildPanel();
    buttons_ = new PanelButtons(*this, metronome_);
    volume_ = new VolumeControl(*volumeRocker, metronome_, this);
    entry_ = new NumericEntry(*this, metronome_);
    keyboard_ = std::make_unique<KeyboardControl>(*this, metronome_);
    new PanelAccessibility(*this, metronome_);
    // The panel takes the keys when it is activated and when a number box closes, never
    // from a click: a click on any of its pictures would otherwise reach the window itself
    // and take the keys from an open box.
    setFocusPolicy(Qt::TabFocus);
    metronome_.switchOn();
}

// The panel's views go before the models they show, which the metronome owns.
MainWindow::~MainWindow()
{
    delete client_;
}

// Later controls are stacked over earlier ones: pictures and counters first, buttons last.
// Each view draws its pictures itself, for the device pixel ratio of the screen it is on.
void MainWindow::buildPanel()
{
    const FrontPanel& p = metronome_.panel();
    QWidget* c = client_;
    const auto bigDigits = &artwork::bigDigitStrip;
    const auto smallDigits = &artwork::smallDigitStrip;

    panelPicture = new PictureView(&artwork::panel, layout::panel, c);
    modeSwitch = new StripView(p.switchPicture, &artwork::switchFrames, layout::modeSwitch, c);
    modeSwitch->setCursor(Qt::PointingHandCursor);
    tempoCounter = new CounterView(p.tempoCounter, bigDigits, layout::tempoCounter, c);
    pendulum = new StripView(p.pendulum, &artwork::pendulumFrames, layout::pendulum, c);
    trainerStartCounter = new CounterView(p.trainerStartCounter, smallDigits, layout::trainerStartCounter, c);
    trainerPeakCounter = new CounterView(p.trainerPeakCounter, smallDigits, layout::trainerPeakCounter, c);
    trainerFinalCounter = new CounterView(p.trainerFinalCounter, smallDigits, layout::trainerFinalCounter, c);
    trainerMinutesCounter = new CounterView(p.trainerMinutesCounter, smallDigits, layout::trainerMinutesCounter, c);
    meterPicture = new StripView(p.meterPicture, &artwork::meterFrames, layout::meterPicture, c);
    tupletPicture = new StripView(p.tupletPicture, &artwork::tupletFrames, layout::tupletPicture, c);
    beatNumber = new StripView(p.beatNumber, &artwork::beatNumberFrames, layout::beatNumber, c);
    soundSetName = new StripView(p.soundSetName, &artwork::soundSetFrames, layout::soundSetName, c);
    volCaption = new PictureView(&artwork::volCaption, layout::volCaption, c);
    volumeBar = new LevelBarView(p.volumeBar, &artwork::volumeTicks, layout::volumeBar, c);

    const auto small = &artwork::smallButton;
    const auto rocker = &artwork::rockerButton;
    const auto large = &artwork::largeButton;
    const auto tiny = &artwork::tinyButton;
    helpButton = new PictureButton(small, layout::helpButton, c);
    tupletButton = new PictureButton(small, layout::tupletButton, c);
    meterButton = new PictureButton(small, layout::meterButton, c);
    soundButton = new PictureButton(small, layout::soundButton, c);
    halfDoubleRocker = new PictureButton(rocker, layout::halfDoubleRocker, c);
    volumeRocker = new PictureButton(rocker, layout::volumeRocker, c);
    tempoStep1Button = new PictureButton(large, layout::tempoStep1Button, c);
    tempoStep5Button = new PictureButton(large, layout::tempoStep5Button, c);
    tempoStep10Button = new PictureButton(large, layout::tempoStep10Button, c);
    tapButton = new PictureButton(large, layout::tapButton, c);
    visualButton = new PictureButton(tiny, layout::visualButton, c);
    offButton = new PictureButton(tiny, layout::offButton, c);

    connect(panelPicture, &SkinWidget::pressed, this, [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos) {
        startPanelDrag(pos);
    });
    connect(panelPicture, &SkinWidget::moved, this, &MainWindow::dragPanelTo);
    connect(panelPicture, &SkinWidget::released, this, &MainWindow::endPanelDrag);
    connect(modeSwitch, &SkinWidget::pressed, this, [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos) {
        grabSwitch(pos);
    });
    connect(modeSwitch, &SkinWidget::moved, this, &MainWindow::slideSwitchTo);
    connect(modeSwitch, &SkinWidget::released, this, &MainWindow::releaseSwitch);
}

void MainWindow::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->geometry();
    move(desktop.x() + (desktop.width() - width()) / 2, desktop.y() + (desktop.height() - height()) / 2);
}

void MainWindow::reclaimKeyboard()
{
    activateWindow();
    if (entry_->open())
        entry_->box().setFocus();
    else
        setFocus();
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
    painter.fillRect(rect(), hasFocus() ? keyboardBorderColour : borderColour);
}

// Only the off button ends the program; the window manager's close is refused.
void MainWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

// Every key reaches the panel's own handlers first; they tell a held key's repeats
// from its one real release themselves.
void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (!keyboard_->keyPressed(event->key(), event->modifiers(), event->text()))
        QWidget::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event)
{
    keyboard_->keyReleased(event->key());
}

// The anchor stays where the panel was grabbed: the panel moves with the window, so
// every move's offset within the picture is the distance still to go.
void MainWindow::startPanelDrag(QPoint pos)
{
    dragging_ = true;
    dragAnchor_ = pos;
}

void MainWindow::dragPanelTo(QPoint pos)
{
    if (dragging_)
        move(x() + pos.x() - dragAnchor_.x(), y() + pos.y() - dragAnchor_.y());
}

void MainWindow::endPanelDrag()
{
    dragging_ = false;
}

std::optional<Mode> MainWindow::switchPositionAt(int y)
{
    const int height = layout::modeSwitch.height();
    if (y <= 0 || y >= height)
        return std::nullopt;
    // A quarter is 13.5 pixels: y / 13.5 truncated, in whole numbers.
    return static_cast<Mode>(3 - (2 * y * 4) / (2 * height));
}

void MainWindow::grabSwitch(QPoint pos)
{
    switchHeld_ = true;
    slideSwitchTo(pos);
}

// The mode follows the pointer quarter by quarter; the metronome applies a mode only
// when it really changes.
void MainWindow::slideSwitchTo(QPoint pos)
{
    if (!switchHeld_)
        return;
    if (const std::optional<Mode> mode = switchPositionAt(pos.y()))
        metronome_.setMode(*mode);
}

void MainWindow::releaseSwitch()
{
    switchHeld_ = false;
}

} // namespace tactavo
