#include "ManualWindow.h"

#include "Artwork.h"
#include "PictureView.h"

#include <QCloseEvent>
#include <QPalette>

ManualWindow::ManualWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Tactavo Manual"));
    const QImage picture = artwork::manualPicture();
    setFixedSize(picture.size() + QSize(2, 2));
    Image1 = new PictureView(picture, QRect(QPoint(1, 1), picture.size()), this);
}

void ManualWindow::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        move(0, 0);
    QWidget::showEvent(event);
}

void ManualWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}
