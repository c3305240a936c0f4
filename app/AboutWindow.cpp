#include "app/AboutWindow.h"

#include "app/FramePlacement.h"
#include "layout/PanelLayout.h"
#include "resources/artwork/Artwork.h"
#include "ui/AccessibleTraits.h"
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
    setFixedSize(layout::panelSize + QSize(2, 2));
    picture = new PictureView(&artwork::aboutPicture, QRect(QPoint(1, 1), layout::panelSize), this);
    connect(picture, &SkinWidget::clicked, this, &QDialog::reject);
    setAccessibleName(QStringLiteral("About Tactavo"));
    AccessibleTraits::give(*picture, QAccessible::Graphic, QStringLiteral("back of the device"),
                           QStringLiteral("Click or press a key to close."));
}

void AboutWindow::showEvent(QShowEvent* event)
{
    if (mainWindow_)
        placeFrameAt(*this, mainWindow_->pos());
    QDialog::showEvent(event);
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
