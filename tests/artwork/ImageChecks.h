#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>

// Pixel measures the artwork tests share. Colours are read unpremultiplied.
namespace imagechecks {

inline QColor at(const QImage& image, int x, int y)
{
    return QColor::fromRgba(image.pixel(x, y));
}

inline int countIf(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& test)
{
    int n = 0;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += test(at(image, x, y)) ? 1 : 0;
    return n;
}

inline bool transparent(const QColor& c)
{
    return c.alpha() == 0;
}
inline bool visible(const QColor& c)
{
    return c.alpha() > 0;
}

// Mean lightness (0..255) of the pixels that are at least half opaque.
inline double meanLightness(const QImage& image)
{
    double sum = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = at(image, x, y);
            if (c.alpha() >= 128) {
                sum += c.lightness();
                ++n;
            }
        }
    return n ? sum / n : 0;
}

// Alpha-weighted centre of the pixels that pass the test.
inline QPointF centroid(const QImage& image, const std::function<bool(const QColor&)>& test)
{
    double sx = 0, sy = 0, sw = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = at(image, x, y);
            if (!test(c))
                continue;
            sx += x * c.alphaF();
            sy += y * c.alphaF();
            sw += c.alphaF();
        }
    return sw > 0 ? QPointF(sx / sw, sy / sw) : QPointF(-1, -1);
}

} // namespace imagechecks
