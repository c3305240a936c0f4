/*
 * Shows the beat digit on black and lets the whole surface act as a drag handle. Mouse input on
 * the digit view arrives as signals, input around it as this window's own events, and both feed
 * startDrag, dragTo and endDrag. These share dragging_ and dragAnchor_, so a move with no press
 * before it does nothing.
 */
#include "app/BeatDisplayWindow.h"

#include "app/EdgeSnap.h"
#include "engine/panel/BeatDigit.h"
#include "ui/AccessibleTraits.h"
#include "ui/BeatDigitView.h"
#include "ui/MainWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace tactavo {

namespace {
constexpr QSize clientSize{860, 604};
constexpr QRect digitPlace{234, 15, 448, 578};

// The digit as words: the beat number, or the side a one-beat measure's bar swings to.
QString beatShown(const BeatDigit& digit)
{
    // The digit patterns are tried before the two bars, so segments equal to digitPattern(3) read
    // as "3"; a pattern that matches nothing gives an empty string.
    for (uint8_t n = 0; n <= 9; ++n)
        if (digit.segments() == BeatDigit::digitPattern(n))
            return QString::number(n);
    if (digit.segments() == BeatDigit::upperLeft)
        return QStringLiteral("left");
    if (digit.segments() == BeatDigit::upperRight)
        return QStringLiteral("right");
    return {};
}
} // namespace

BeatDisplayWindow::BeatDisplayWindow(const BeatDigit& digit, MainWindow* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint), mainWindow_(mainWindow)
{
    // Showing this window must not take the keyboard from the window being typed into.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(clientSize + QSize(2, 2));
    digitView = new BeatDigitView(digit, this);
    digitView->setGeometry(digitPlace.translated(1, 1));
    connect(digitView, &SkinWidget::pressed, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos) { startDrag(pos); });
    connect(digitView, &SkinWidget::moved, this, &BeatDisplayWindow::dragTo);
    connect(digitView, &SkinWidget::released, this, &BeatDisplayWindow::endDrag);
    AccessibleTraits::give(*this, QAccessible::Window, QStringLiteral("Beat display"),
                           QStringLiteral("The beat as one big digit; drag to move."));
    // The callback keeps a reference to digit, which must therefore outlive the view.
    AccessibleTraits::give(*digitView, QAccessible::StaticText, QStringLiteral("Beat"), {}).setValueText([&digit] {
        return beatShown(digit);
    });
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

void BeatDisplayWindow::mousePressEvent(QMouseEvent* event)
{
    startDrag(event->position().toPoint());
}
void BeatDisplayWindow::mouseMoveEvent(QMouseEvent* event)
{
    dragTo(event->position().toPoint());
}
void BeatDisplayWindow::mouseReleaseEvent(QMouseEvent*)
{
    endDrag();
}

void BeatDisplayWindow::startDrag(QPoint pos)
{
    dragging_ = true;
    dragAnchor_ = pos;
}

void BeatDisplayWindow::dragTo(QPoint pos)
{
    if (!dragging_)
        return;
    // The anchor stays fixed because the window follows the pointer: from (200, 200), an anchor of
    // (100, 50) and a pointer at (103, 48) give (203, 198).
    const QRect moved(QPoint(x() + pos.x() - dragAnchor_.x(), y() + pos.y() - dragAnchor_.y()), size());
    const QScreen* screen = QGuiApplication::screenAt(moved.center());
    // A centre that lies on no monitor falls back to the window's current screen; without one
    // either, the window moves unsnapped.
    if (!screen)
        screen = this->screen();
    move(screen ? snapToWorkArea(moved, screen->availableGeometry(), snapDistance) : moved.topLeft());
}

void BeatDisplayWindow::endDrag()
{
    dragging_ = false;
    if (mainWindow_)
        mainWindow_->reclaimKeyboard();
}

} // namespace tactavo
