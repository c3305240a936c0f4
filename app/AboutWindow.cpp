#include "AboutWindow.h"

#include "Artwork.h"
#include "PictureView.h"

#include <QKeyEvent>
#include <QPainter>

AboutWindow::AboutWindow(QWidget* mainWindow)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), mainWindow_(mainWindow)
{
    setModal(true);
    const QImage picture = artwork::aboutPicture();
    setFixedSize(picture.size() + QSize(2, 2));
    Image1 = new PictureView(picture, QRect(QPoint(1, 1), picture.size()), this);
    connect(Image1, &SkinWidget::clicked, this, &QDialog::reject);
}

void AboutWindow::showEvent(QShowEvent* event)
{
    if (mainWindow_)
        move(mainWindow_->pos());
    QDialog::showEvent(event);
}

// Escape already closes a dialog; every other key that types something does too,
// while arrows, function keys and lone modifiers type nothing and do not.
void AboutWindow::keyPressEvent(QKeyEvent* event)
{
    if (!event->text().isEmpty())
        reject();
}

void AboutWindow::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(24, 24, 26));
}
