#include "BeatDisplayWindow.h"

#include "BeatDigitView.h"
#include "EdgeSnap.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {
constexpr QSize clientSize{860, 604};
constexpr QRect digitPlace{234, 15, 448, 578};
} // namespace

BeatDisplayWindow::BeatDisplayWindow(BeatDigit& digit, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), mainWindow_(mainWindow)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(clientSize + QSize(2, 2));
    VrDigit1 = new BeatDigitView(digit, this);
    VrDigit1->setGeometry(digitPlace.translated(1, 1));
    connect(VrDigit1, &SkinWidget::mouseDown, this, [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos) {
        FormMouseDown(pos);
    });
    connect(VrDigit1, &SkinWidget::mouseMove, this, &BeatDisplayWindow::FormMouseMove);
    connect(VrDigit1, &SkinWidget::mouseUp, this, &BeatDisplayWindow::FormMouseUp);
    move(0, 0);
}

void BeatDisplayWindow::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Qt::black);
}

// Closing only hides: the window lives as long as the program.
void BeatDisplayWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}

void BeatDisplayWindow::mousePressEvent(QMouseEvent* event) { FormMouseDown(event->position().toPoint()); }
void BeatDisplayWindow::mouseMoveEvent(QMouseEvent* event) { FormMouseMove(event->position().toPoint()); }
void BeatDisplayWindow::mouseReleaseEvent(QMouseEvent*) { FormMouseUp(); }

void BeatDisplayWindow::FormMouseDown(QPoint pos)
{
    dragging_ = true;
    dragAnchor_ = pos;
}

void BeatDisplayWindow::FormMouseMove(QPoint pos)
{
    if (!dragging_)
        return;
    const QRect moved(QPoint(x() + pos.x() - dragAnchor_.x(), y() + pos.y() - dragAnchor_.y()), size());
    const QScreen* screen = QGuiApplication::screenAt(moved.center());
    if (!screen)
        screen = this->screen();
    move(screen ? snapToWorkArea(moved, screen->availableGeometry(), snapDistance) : moved.topLeft());
}

void BeatDisplayWindow::FormMouseUp()
{
    dragging_ = false;
    if (mainWindow_) {
        mainWindow_->activateWindow();
        mainWindow_->setFocus();
    }
}
