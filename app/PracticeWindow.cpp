/*
 * Puts the practice panel in a titled window and finds a place for it beside the main window each
 * time the program shows it. The place is worked out afresh from the main window's current frame
 * and screen, so it follows wherever that has been moved. F1 hands over to the manual's Practice
 * page, while Escape and closing hide the window and keep it for the next time.
 */
#include "app/PracticeWindow.h"

#include "app/ManualWindow.h"
#include "ui/AccessibleTraits.h"
#include "ui/FramePlacement.h"
#include "ui/PracticePanel.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace tactavo {

namespace {
constexpr int gap = 8; // between the panel and this window
} // namespace

// Either pointer may be null: without a main window the placement is skipped, without a manual F1
// is an ordinary key.
PracticeWindow::PracticeWindow(Metronome& metronome, QWidget* mainWindow, ManualWindow* manual)
    : QWidget(mainWindow,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint),
      mainWindow_(mainWindow),
      manual_(manual)
{
    setWindowTitle(QStringLiteral("Tactavo Practice"));
    panel = new PracticePanel(metronome, this);
    panel->move(1, 1);
    setFixedSize(panel->size() + QSize(2, 2));
    AccessibleTraits::give(*this, QAccessible::Window, windowTitle(),
                           QStringLiteral("Beat levels, silent bars, count-in, the trainer's steps and the session's "
                                          "length. Tab moves between the controls; Up and Down change the one with "
                                          "the keyboard, Page Up and Page Down by 5; Space or Enter changes a beat; F1 "
                                          "shows its page of the manual."));
}

// Under the panel, its left edges lined up; else above it, else beside it, right or
// left, its top edges lined up: the first place where the whole window is on the screen,
// or, where none is, the first, moved onto the screen.
QPoint PracticeWindow::besideMainWindow() const
{
    const QRect panel = mainWindow_->frameGeometry();
    const QSize frame = frameGeometry().size();
    // QRect's bottom() and right() name the last pixel inside, hence the + 1. A panel with top 100
    // and height 200 has its bottom at 299, so this window starts at 308 and rows 300 to 307 stay
    // clear.
    const QPoint places[] = {
        {panel.left(), panel.bottom() + 1 + gap},
        {panel.left(), panel.top() - gap - frame.height()},
        {panel.right() + 1 + gap, panel.top()},
        {panel.left() - gap - frame.width(), panel.top()},
    };
    const QScreen* screen = mainWindow_->screen();
    if (!screen)
        return places[0];
    // The available geometry leaves out taskbars and docks, so a place partly behind one does not
    // count as fitting.
    const QRect desktop = screen->availableGeometry();
    for (const QPoint& place : places)
        if (desktop.contains(QRect(place, frame)))
            return place;
    // Each coordinate is moved only as far as needed: on a desktop 1920 wide starting at 0, a
    // frame 400 wide wanted at 1700 goes to 1520.
    return {qBound(desktop.left(), places[0].x(), desktop.right() + 1 - frame.width()),
            qBound(desktop.top(), places[0].y(), desktop.bottom() + 1 - frame.height())};
}

void PracticeWindow::showEvent(QShowEvent* event)
{
    // besideMainWindow() uses the main window without checking it, so the check belongs here. A
    // show by the window system leaves the window where the user put it.
    if (!event->spontaneous() && mainWindow_)
        placeFrameAt(*this, besideMainWindow());
    QWidget::showEvent(event);
}

void PracticeWindow::closeEvent(QCloseEvent* event)
{
    // Qt drops a close whose event is ignored, which leaves the hiding to the next line.
    event->ignore();
    hide();
}

void PracticeWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    if (event->key() == Qt::Key_F1 && manual_) {
        manual_->openAt(ManualWindow::Page::Practice);
        return;
    }
    QWidget::keyPressEvent(event);
}

void PracticeWindow::paintEvent(QPaintEvent*)
{
    // The panel starts at (1, 1) and is two pixels smaller each way, so what it leaves uncovered
    // is a thin edge in this shade.
    QPainter(this).fillRect(rect(), QColor(24, 24, 26));
}

} // namespace tactavo
