#include "MainWindow.h"

#include "Artwork.h"
#include "ButtonHandlers.h"
#include "CounterView.h"
#include "KeyboardControl.h"
#include "LevelBarView.h"
#include "NumericEntry.h"
#include "PanelLayout.h"
#include "PictureButton.h"
#include "PictureView.h"
#include "StripView.h"
#include "VolumeControl.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {
constexpr int borderWidth = 1;
const QColor borderColour(24, 24, 26);
} // namespace

MainWindow::MainWindow()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowTitle(QString());
    setFixedSize(layout::panelSize + QSize(2 * borderWidth, 2 * borderWidth));
    client_ = new QWidget(this);
    client_->setGeometry(QRect(QPoint(borderWidth, borderWidth), layout::panelSize));
    buildPanel();
    buttons_ = new ButtonHandlers(*this, metronome_);
    volume_ = new VolumeControl(*suiImageButton6, metronome_, this);
    entry_ = new NumericEntry(*this, metronome_);
    keyboard_ = std::make_unique<KeyboardControl>(*this, metronome_);
    setFocusPolicy(Qt::StrongFocus);
    metronome_.Loaded();
    metronome_.FormCreate();
}

// The panel's views go before the models they show, which the metronome owns.
MainWindow::~MainWindow()
{
    delete client_;
}

// Later controls are stacked over earlier ones: pictures and counters first, buttons last.
void MainWindow::buildPanel()
{
    FrontPanel& p = metronome_.panel;
    QWidget* c = client_;
    const QImage bigDigits = artwork::bigDigitStrip();
    const QImage smallDigits = artwork::smallDigitStrip();

    Image1 = new PictureView(artwork::panel(), layout::Image1, c);
    VrBitmapImage1 = new StripView(p.VrBitmapImage1, artwork::switchFrames(), layout::VrBitmapImage1.topLeft(), c);
    VrBitmapImage1->setCursor(Qt::PointingHandCursor);
    VrCounter1 = new CounterView(p.VrCounter1, bigDigits, layout::VrCounter1, c);
    VrBitmapImage2 = new StripView(p.VrBitmapImage2, artwork::pendulumFrames(), layout::VrBitmapImage2.topLeft(), c);
    VrCounter2 = new CounterView(p.VrCounter2, smallDigits, layout::VrCounter2, c);
    VrCounter3 = new CounterView(p.VrCounter3, smallDigits, layout::VrCounter3, c);
    VrCounter4 = new CounterView(p.VrCounter4, smallDigits, layout::VrCounter4, c);
    VrCounter5 = new CounterView(p.VrCounter5, smallDigits, layout::VrCounter5, c);
    VrBitmapImage3 = new StripView(p.VrBitmapImage3, artwork::meterFrames(), layout::VrBitmapImage3.topLeft(), c);
    VrBitmapImage4 = new StripView(p.VrBitmapImage4, artwork::tupletFrames(), layout::VrBitmapImage4.topLeft(), c);
    VrBitmapImage5 = new StripView(p.VrBitmapImage5, artwork::beatNumberFrames(), layout::VrBitmapImage5.topLeft(), c);
    VrBitmapImage6 = new StripView(p.VrBitmapImage6, artwork::soundSetFrames(), layout::VrBitmapImage6.topLeft(), c);
    Image3 = new PictureView(artwork::volCaption(), layout::Image3, c);
    Image4 = new LevelBarView(p.Image4, artwork::volumeTicks(), layout::Image4.topLeft(), c);

    const artwork::ButtonPictures small = artwork::smallButton();
    const artwork::ButtonPictures rocker = artwork::rockerButton();
    const artwork::ButtonPictures large = artwork::largeButton();
    const artwork::ButtonPictures tiny = artwork::tinyButton();
    suiImageButton10 = new PictureButton(small, layout::suiImageButton10, c);
    suiImageButton9 = new PictureButton(small, layout::suiImageButton9, c);
    suiImageButton8 = new PictureButton(small, layout::suiImageButton8, c);
    suiImageButton7 = new PictureButton(small, layout::suiImageButton7, c);
    suiImageButton5 = new PictureButton(rocker, layout::suiImageButton5, c);
    suiImageButton6 = new PictureButton(rocker, layout::suiImageButton6, c);
    suiImageButton1 = new PictureButton(large, layout::suiImageButton1, c);
    suiImageButton2 = new PictureButton(large, layout::suiImageButton2, c);
    suiImageButton3 = new PictureButton(large, layout::suiImageButton3, c);
    suiImageButton4 = new PictureButton(large, layout::suiImageButton4, c);
    suiImageButton11 = new PictureButton(tiny, layout::suiImageButton11, c);
    suiImageButton12 = new PictureButton(tiny, layout::suiImageButton12, c);

    connect(Image1, &SkinWidget::mouseDown, this, &MainWindow::Image1MouseDown);
    connect(Image1, &SkinWidget::mouseMove, this, &MainWindow::Image1MouseMove);
    connect(Image1, &SkinWidget::mouseUp, this, &MainWindow::Image1MouseUp);
    connect(VrBitmapImage1, &SkinWidget::mouseDown, this, &MainWindow::VrBitmapImage1MouseDown);
    connect(VrBitmapImage1, &SkinWidget::mouseMove, this, &MainWindow::VrBitmapImage1MouseMove);
    connect(VrBitmapImage1, &SkinWidget::mouseUp, this, &MainWindow::VrBitmapImage1MouseUp);
}

void MainWindow::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->geometry();
    move(desktop.x() + (desktop.width() - width()) / 2, desktop.y() + (desktop.height() - height()) / 2);
}

void MainWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), borderColour);
}

// Only the off button ends the program; the window manager's close is refused.
void MainWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

// Every key reaches the panel's own handlers first; a held key repeats its press
// only, and its one release comes when it is let go.
void MainWindow::keyPressEvent(QKeyEvent* event)
{
    const bool taken = keyboard_->FormKeyDown(event->key(), event->modifiers());
    for (const QChar character : event->text())
        keyboard_->FormKeyPress(character);
    if (!taken)
        QWidget::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat())
        keyboard_->FormKeyUp(event->key());
}

// The anchor stays where the panel was grabbed: the panel moves with the window, so
// every move's offset within the picture is the distance still to go.
void MainWindow::Image1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos)
{
    dragging_ = true;
    dragAnchor_ = pos;
}

void MainWindow::Image1MouseMove(QPoint pos)
{
    if (dragging_)
        move(x() + pos.x() - dragAnchor_.x(), y() + pos.y() - dragAnchor_.y());
}

void MainWindow::Image1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    dragging_ = false;
}

int MainWindow::switchPositionAt(int y)
{
    const int height = layout::VrBitmapImage1.height();
    if (y <= 0 || y >= height)
        return -1;
    // A quarter is 13.5 pixels: y / 13.5 truncated, in whole numbers.
    return 3 - (2 * y * 4) / (2 * height);
}

void MainWindow::VrBitmapImage1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos)
{
    SwitchDragging = true;
    VrBitmapImage1MouseMove(pos);
}

// The mode follows the pointer quarter by quarter; the holder runs the mode change
// only when the position really changes.
void MainWindow::VrBitmapImage1MouseMove(QPoint pos)
{
    if (!SwitchDragging)
        return;
    const int position = switchPositionAt(pos.y());
    if (position >= 0)
        metronome_.panel.VrSwitch1.setOffset(position);
}

void MainWindow::VrBitmapImage1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    SwitchDragging = false;
}
