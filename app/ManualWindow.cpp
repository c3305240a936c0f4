#include "app/ManualWindow.h"

#include "resources/artwork/Artwork.h"
#include "ui/AccessibleTraits.h"
#include "ui/FramePlacement.h"
#include "ui/PictureView.h"

#include <QCloseEvent>
#include <QPalette>

namespace tactavo {

ManualWindow::ManualWindow(QWidget* mainWindow)
    : QWidget(mainWindow,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Tactavo Manual"));
    setFixedSize(artwork::manualSize + QSize(2, 2));
    picture = new PictureView(&artwork::manualPicture, QRect(QPoint(1, 1), artwork::manualSize), this);
    AccessibleTraits::give(*this, QAccessible::Window, windowTitle(), {});
    // What the picture says, for those who cannot see it.
    AccessibleTraits::give(
        *picture, QAccessible::Graphic, windowTitle(),
        QStringLiteral(
            "Controls: press the tempo or the Auto values T1, T2, T3 and Time on the LCD to type them. The 1, 5 and 10 "
            "buttons raise the tempo by their upper half and lower it by their lower half; held for more than half a "
            "second they repeat; in Auto mode they set T1, T2 and T3, and TAP sets Time from 1 to 60 minutes. TAP sets "
            "the tempo from taps; 8 to 10 taps are usually enough. half and double halve and double the tempo; vol - and "
            "vol + change the volume. Tuplet sets the clicks heard over each beat, 1 (none) and 2 to 10; Meter sets 1/4 "
            "to 7/4; Sound changes the sound, and in Auto mode starts the exercise. visual shows the large beat display. "
            "The switch: Stop, Start, Auto (the tempo moves from T1 to T2 to T3 over Time minutes) and A440 (the 440 Hz "
            "reference tone). Keys: F1 to F7 set the meter; the digits 1 to 9 and 0 set the tuplet 1 (none), 2 to 9 and "
            "10; Up and Down change the tempo by 1, Page Up and Page Down by 5; Right doubles and Left halves it; Enter "
            "is TAP; Space is Stop/Start."));
}

void ManualWindow::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        placeFrameAt(*this, topLeftOnArea(QPoint(0, 0), availableAreaAt(*this, QPoint(0, 0))));
    QWidget::showEvent(event);
}

void ManualWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}

} // namespace tactavo
