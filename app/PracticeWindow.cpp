#include "app/PracticeWindow.h"

#include "app/FramePlacement.h"
#include "app/ManualWindow.h"
#include "ui/AccessibleTraits.h"
#include "ui/PracticePanel.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace tactavo {

namespace {
constexpr int gap = 8; // between the panel and this window
} // namespace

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

// Under the panel, its left edges lined up; above it where the screen ends first; and
// never off the screen.
QPoint PracticeWindow::besideMainWindow() const
{
    const QRect panelFrame = mainWindow_->frameGeometry();
    const QRect frame = frameGeometry();
    QPoint at(panelFrame.left(), panelFrame.bottom() + 1 + gap);
    const QScreen* screen = mainWindow_->screen();
    if (!screen)
        return at;
    const QRect desktop = screen->availableGeometry();
    if (at.y() + frame.height() > desktop.bottom() + 1)
        at.setY(panelFrame.top() - gap - frame.height());
    at.setX(qBound(desktop.left(), at.x(), desktop.right() + 1 - frame.width()));
    at.setY(qBound(desktop.top(), at.y(), desktop.bottom() + 1 - frame.height()));
    return at;
}

void PracticeWindow::showEvent(QShowEvent* event)
{
    if (!event->spontaneous() && mainWindow_)
        placeFrameAt(*this, besideMainWindow());
    QWidget::showEvent(event);
}

void PracticeWindow::closeEvent(QCloseEvent* event)
{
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
    QPainter(this).fillRect(rect(), QColor(24, 24, 26));
}

} // namespace tactavo
