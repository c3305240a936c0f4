/*
 * Works out where top-level windows go and moves them there, keeping a chosen corner within the
 * screen's available area where there is one.
 */
#include "ui/FramePlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace tactavo {

bool programPlacesWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QPoint topLeftOnArea(QPoint wanted, const QRect& available)
{
    // An empty area has its right edge before its left, bounds std::clamp must not be given.
    if (available.isEmpty())
        return wanted;
    // right() is the last column inside: for an area 1920 wide from 0, x = 2500 becomes 1919 and
    // -40 becomes 0.
    return {std::clamp(wanted.x(), available.left(), available.right()),
            std::clamp(wanted.y(), available.top(), available.bottom())};
}

QRect availableAreaAt(const QWidget& window, QPoint at)
{
    const QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void placeFrameAt(QWidget& window, QPoint topLeft)
{
    window.move(topLeft);
    // The handle is null until the native window has been created.
    if (QWindow* handle = window.windowHandle())
        handle->setFramePosition(topLeft);
}

void moveToTopRightCorner(QWidget& window)
{
    if (const QScreen* screen = window.screen())
        window.move(topLeftOnArea(QPoint(screen->geometry().width() - window.frameGeometry().width() - 2, 1),
                                  screen->availableGeometry()));
}

} // namespace tactavo
