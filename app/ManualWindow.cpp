#include "app/ManualWindow.h"

#include "app/FramePlacement.h"
#include "resources/artwork/Artwork.h"
#include "ui/PictureView.h"

#include <QCloseEvent>
#include <QPalette>

namespace tactavo {

ManualWindow::ManualWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Tactavo Manual"));
    setFixedSize(artwork::manualSize + QSize(2, 2));
    picture = new PictureView(&artwork::manualPicture, QRect(QPoint(1, 1), artwork::manualSize), this);
}

void ManualWindow::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        placeFrameAt(*this, QPoint(0, 0));
    QWidget::showEvent(event);
}

void ManualWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}

} // namespace tactavo
