/*
 * Shows the beat as one digit on a black, frameless window that can be dragged about. A drag's
 * wanted position goes through snapped() before the window takes it, and letting go hands the
 * keyboard back to the main window. Keys that land here are sent on to whatever the main window
 * names as its keyboard target, apart from an Escape meant for the main window itself, which hides
 * this window.
 */
#include "app/BeatDisplayWindow.h"

#include "app/EdgeSnap.h"
#include "engine/panel/BeatDigit.h"
#include "ui/AccessibleTraits.h"
#include "ui/BeatDigitView.h"
#include "ui/FramePlacement.h"
#include "ui/MainWindow.h"
#include "ui/WindowDrag.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace tactavo {

namespace {
constexpr QSize clientSize{860, 604};
constexpr QRect digitPlace{234, 15, 448, 578};

// The digit as words: the beat number, or the side a one-beat measure's bar swings to.
QString beatShown(const BeatDigit& digit)
{
    // The digit is recognised by its lit segments, so the spoken text follows what is drawn and
    // not a separate beat counter.
    for (uint8_t n = 0; n <= 9; ++n)
        if (digit.segments() == BeatDigit::digitPattern(n))
            return QString::number(n);
    if (digit.segments() == BeatDigit::upperLeft)
        return QStringLiteral("left");
    if (digit.segments() == BeatDigit::upperRight)
        return QStringLiteral("right");
    // Any other combination of segments reads as empty text.
    return {};
}
} // namespace

BeatDisplayWindow::BeatDisplayWindow(const BeatDigit& digit, MainWindow* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint), mainWindow_(mainWindow)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Where the desktop lists it (a compositor lists every window), by the program's name.
    setWindowTitle(QStringLiteral("Tactavo"));
    // One pixel more on each side, 862 by 606 in all; the digit's place is shifted by (1, 1) to
    // match.
    setFixedSize(clientSize + QSize(2, 2));
    digitView = new BeatDigitView(digit, this);
    digitView->setGeometry(digitPlace.translated(1, 1));
    auto* drag = new WindowDrag(*this, {this, digitView}, [this](QPoint wanted) { return snapped(wanted); });
    if (mainWindow_)
        connect(drag, &WindowDrag::letGo, mainWindow_, &MainWindow::reclaimKeyboard);
    AccessibleTraits::give(*this, QAccessible::Window, QStringLiteral("Beat display"),
                           QStringLiteral("The beat as one big digit; drag to move."));
    // The reader keeps a reference to the digit and asks it anew at each call, so the digit must
    // outlive the view.
    AccessibleTraits::give(*digitView, QAccessible::StaticText, QStringLiteral("Beat"), {}).setValueText([&digit] {
        return beatShown(digit);
    });
    move(topLeftOnArea(QPoint(0, 0), availableAreaAt(*this, QPoint(0, 0))));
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

QPoint BeatDisplayWindow::snapped(QPoint wanted) const
{
    // The monitor is chosen by the centre of the frame where the drag wants it, not where the
    // window is now. A centre off every screen falls back to the window's current one, and with no
    // screen at all the position stays unsnapped.
    const QRect moved(wanted, size());
    const QScreen* screen = QGuiApplication::screenAt(moved.center());
    if (!screen)
        screen = this->screen();
    return screen ? snapToWorkArea(moved, screen->availableGeometry(), snapDistance) : wanted;
}

void BeatDisplayWindow::keyPressEvent(QKeyEvent* event)
{
    // When something else in the main window is being typed into, Escape belongs to that and is
    // passed on, and this window stays open.
    if (event->key() == Qt::Key_Escape && mainWindow_ && &mainWindow_->keyboardTarget() == mainWindow_) {
        hide();
        return;
    }
    passKeyToPanel(event);
}

void BeatDisplayWindow::keyReleaseEvent(QKeyEvent* event)
{
    passKeyToPanel(event);
}

void BeatDisplayWindow::passKeyToPanel(QKeyEvent* event)
{
    // sendEvent delivers at once and leaves the event with its caller, so the handler's own event
    // can be forwarded without a copy.
    if (mainWindow_)
        QCoreApplication::sendEvent(&mainWindow_->keyboardTarget(), event);
}

} // namespace tactavo
