#include "app/AboutWindow.h"

#include "layout/PanelLayout.h"
#include "resources/artwork/Artwork.h"
#include "ui/AccessibleTraits.h"
#include "ui/FramePlacement.h"
#include "ui/KeyboardControl.h"
#include "ui/MainWindow.h"
#include "ui/PictureView.h"

#include <QKeyEvent>
#include <QPainter>

namespace tactavo {

AboutWindow::AboutWindow(MainWindow* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint), mainWindow_(mainWindow)
{
    setModal(true);
    // Where the compositor places windows, a window of its own could open anywhere: the
    // back of the device is drawn in the panel's window instead, over all of it.
    if (!programPlacesWindows()) {
        setWindowFlags(Qt::Widget);
        hide(); // else it shows with the panel
    }
    setFixedSize(layout::panelSize + QSize(2, 2));
    picture = new PictureView(&artwork::aboutPicture, QRect(QPoint(1, 1), layout::panelSize), this);
    connect(picture, &SkinWidget::clicked, this, &QDialog::reject);
    setAccessibleName(QStringLiteral("About Tactavo"));
    AccessibleTraits::give(*picture, QAccessible::Graphic, QStringLiteral("back of the device"),
                           QStringLiteral("Click or press a key to close."));
}

void AboutWindow::showEvent(QShowEvent* event)
{
    if (!isWindow()) {
        move(0, 0);
        raise();
        setFocus();
    } else if (mainWindow_) {
        placeFrameAt(*this, mainWindow_->pos());
    }
    QDialog::showEvent(event);
}

// Drawn in the panel's window, it hands the keys back to the panel itself as it goes.
void AboutWindow::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!isWindow() && mainWindow_)
        mainWindow_->reclaimKeyboard();
}

// Every key that types something closes, Escape included, while arrows, function keys
// and lone modifiers type nothing and do not. The panel gets the keyboard back with
// the key still down: its release must not reach the panel's keys.
void AboutWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->text().isEmpty())
        return;
    if (mainWindow_)
        mainWindow_->keyboard().ignoreUntilReleased(event->key());
    reject();
}

void AboutWindow::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(24, 24, 26));
}

} // namespace tactavo
