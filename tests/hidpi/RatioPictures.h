#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

// What the ratio tests compare: pictures as plain pixels, parts of them by logical place,
// and a widget painted as on a screen of some ratio.
namespace tactavo::ratioPictures {

inline QImage argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A logical rectangle of a picture, in the picture's own pixels.
inline QImage part(const QImage& image, const QRect& logical)
{
    const qreal r = image.devicePixelRatio();
    return argb(image.copy(QRect(logical.topLeft() * r, logical.size() * r)));
}

// A widget painted into a picture of another ratio, as on a screen of that ratio.
inline QImage renderAt(QWidget* view, qreal r)
{
    QImage image(view->size() * r, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(r);
    image.fill(Qt::transparent);
    view->render(&image);
    return argb(image);
}

} // namespace tactavo::ratioPictures
