/*
 * Shows the manual as two pictures lying in the same place, of which showPage() makes one visible
 * and remembers which. Opening, showing and the page keys all turn pages through it. Each show by
 * the program returns the window to its corner and to the first page, so openAt() has to choose
 * its page after show(). Closing hides the window, and the same pictures serve the next time.
 */
#include "app/ManualWindow.h"

#include "resources/artwork/Artwork.h"
#include "ui/AccessibleTraits.h"
#include "ui/FramePlacement.h"
#include "ui/PictureView.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace tactavo {

// CustomizeWindowHint drops the default title bar, so the hints listed here decide what it holds:
// a title, the system menu and a close button, but nothing to minimise or maximise with.
ManualWindow::ManualWindow(QWidget* mainWindow)
    : QWidget(mainWindow,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Tactavo Manual"));
    // The picture sits at (1, 1), which leaves one pixel free on each side.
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
            "is TAP; Space is Stop/Start. Page Down turns to the page of the Practice window."));
    // Taking the first page's geometry lays this one exactly over it, so turning the page moves
    // nothing.
    practicePage = new PictureView(&artwork::manualPracticePage, picture->geometry(), this);
    // Without this the page would appear along with the window, since Qt shows children that were
    // not hidden explicitly.
    practicePage->hide();
    AccessibleTraits::give(
        *practicePage, QAccessible::Graphic, windowTitle() + QStringLiteral(": Practice"),
        QStringLiteral(
            "The Practice window, opened from the panel's menu (the Menu key, Shift+F10 or a right click on the panel "
            "away from its controls, which also offers the manual, the big beat display, About and Quit). Beat levels: "
            "a cell for each beat of the meter; a click, Space or Enter moves a beat on: accent, beat, soft, silent; "
            "Up makes it louder, Down quieter. Silent bars: play so many bars, then leave so many silent (0: off); "
            "random leaves up to half of the bars silent by chance. Count-in: 1 or 2 bars before Start or Auto. "
            "Trainer, in Auto mode: steps by Time ramps from T1 to T2 over the Time minutes, by bars it adds so many "
            "BPM every so many bars. Session: the click stops after 1 to 180 minutes (0: off), with the time left "
            "shown. Keys: Tab and Shift+Tab move between the controls; Up and Down change by 1, Page Up and Page "
            "Down by 5, Home and End to the lowest and highest; Escape puts the window away; F1 shows this page."));
}

void ManualWindow::openAt(Page page)
{
    // Must come before showPage(): it runs showEvent() at once, which would turn the manual back
    // to the controls. If the window is already visible no show event comes, so it stays where it
    // is and only the page changes.
    show();
    showPage(page);
    raise();
    activateWindow();
}

void ManualWindow::showPage(Page page)
{
    // Set together with the two visibilities, so that page() agrees with the picture on view.
    page_ = page;
    picture->setVisible(page == Page::Controls);
    practicePage->setVisible(page == Page::Practice);
}

void ManualWindow::keyPressEvent(QKeyEvent* event)
{
    // The pages do not wrap round: Page Down on the second page and Page Up on the first change
    // nothing.
    if (event->key() == Qt::Key_PageDown)
        showPage(Page::Practice);
    else if (event->key() == Qt::Key_PageUp)
        showPage(Page::Controls);
    else
        QWidget::keyPressEvent(event);
}

void ManualWindow::showEvent(QShowEvent* event)
{
    // A spontaneous show comes from the window system, as when a minimised window is restored; the
    // place and the page the user had are then kept.
    if (!event->spontaneous()) {
        placeFrameAt(*this, topLeftOnArea(QPoint(0, 0), availableAreaAt(*this, QPoint(0, 0))));
        showPage(Page::Controls);
    }
    QWidget::showEvent(event);
}

void ManualWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event makes Qt give up the close and leave the window up, so it has to be
    // hidden here.
    event->ignore();
    hide();
}

} // namespace tactavo
