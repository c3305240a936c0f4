// The press buttons: dark moulded knobs on a transparent ground. The panel
// draws the hole each one sits in; a knob casts its shadow to the lower right
// and, pressed, sinks in by a pixel with its light and shade turned round.
#include "Artwork.h"
#include "Draw.h"
#include "Palette.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <functional>

namespace tactavo::artwork {

namespace {

using Marks = std::function<void(QPainter&, const QColor&)>;

void paintKnob(QPainter& p, const QPainterPath& shape, bool pressed)
{
    const QRectF r = shape.boundingRect();
    p.setPen(Qt::NoPen);
    if (!pressed) {
        p.setBrush(QColor(0, 0, 0, 120));
        p.drawPath(shape.translated(0.8, 1.2));
    }

    const QColor light = pressed ? draw::shade(palette::knobLight, -0.25) : palette::knobLight;
    const QColor dark = pressed ? draw::shade(palette::knobDark, -0.3) : palette::knobDark;
    QLinearGradient body(r.topLeft(), r.bottomRight());
    body.setColorAt(0, pressed ? dark : light);
    body.setColorAt(1, pressed ? light : dark);
    p.setBrush(body);
    p.drawPath(shape);

    // The rim: lit on the side that faces the light and shaded on the other;
    // a pressed knob sits in its own shadow, with only its far edge catching light.
    QLinearGradient rim(r.topLeft(), r.bottomRight());
    const QColor shaded(0, 0, 0, pressed ? 60 : 150);
    rim.setColorAt(0, pressed ? shaded : QColor(255, 255, 255, 95));
    rim.setColorAt(0.5, QColor(128, 128, 128, 0));
    rim.setColorAt(1, pressed ? QColor(255, 255, 255, 35) : shaded);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(rim), 1));
    p.drawPath(shape);
}

ButtonPictures knobPair(QSize size, qreal ratio, const QPainterPath& shape, const Marks& marks)
{
    ButtonPictures pictures;
    for (const bool pressed : {false, true}) {
        QImage image = draw::blank(size, ratio);
        QPainter p(&image);
        draw::prepare(p);
        if (pressed)
            p.translate(1, 1);
        paintKnob(p, shape, pressed);
        if (marks)
            marks(p, pressed ? draw::shade(palette::knobMark, -0.2) : palette::knobMark);
        (pressed ? pictures.pressed : pictures.normal) = draw::finished(p);
    }
    return pictures;
}

QPainterPath circle(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

} // namespace

ButtonPictures largeButton(qreal ratio)
{
    // One knob, two halves: the upper half raises, the lower half lowers.
    return knobPair(QSize(42, 42), ratio, circle({20.5, 20.5}, 18.5), [](QPainter& p, const QColor& mark) {
        p.setPen(Qt::NoPen);
        p.setBrush(mark);
        p.drawPolygon(QPolygonF({{20.5, 8}, {27, 16}, {14, 16}}));
        p.drawPolygon(QPolygonF({{20.5, 33}, {27, 25}, {14, 25}}));
        p.setPen(QPen(QColor(0, 0, 0, 90), 1));
        p.drawLine(QPointF(7, 20.5), QPointF(34, 20.5));
    });
}

ButtonPictures rockerButton(qreal ratio)
{
    QPainterPath bar;
    bar.addRoundedRect(QRectF(1.5, 1.5, 39, 13), 4, 4);
    return knobPair(QSize(43, 17), ratio, bar, [](QPainter& p, const QColor&) {
        // The split: a groove that catches the light on its right wall.
        p.setPen(QPen(QColor(0, 0, 0, 200), 1));
        p.drawLine(QPointF(20.5, 2.5), QPointF(20.5, 13.5));
        p.setPen(QPen(QColor(255, 255, 255, 45), 1));
        p.drawLine(QPointF(21.5, 3), QPointF(21.5, 13));
    });
}

ButtonPictures smallButton(qreal ratio)
{
    return knobPair(QSize(21, 21), ratio, circle({10, 10}, 8.5), [](QPainter& p, const QColor&) {
        // A shallow dish in the top of the knob.
        QLinearGradient dish(QPointF(6, 6), QPointF(14, 14));
        dish.setColorAt(0, QColor(0, 0, 0, 60));
        dish.setColorAt(1, QColor(255, 255, 255, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(dish);
        p.drawEllipse(QPointF(10, 10), 5, 5);
    });
}

ButtonPictures stepperButton(qreal ratio)
{
    // A narrow upright knob of two halves, as the large buttons have: up above, down below.
    QPainterPath body;
    body.addRoundedRect(QRectF(1.5, 1.5, 11, 22), 3.5, 3.5);
    return knobPair(QSize(15, 26), ratio, body, [](QPainter& p, const QColor& mark) {
        p.setPen(Qt::NoPen);
        p.setBrush(mark);
        p.drawPolygon(QPolygonF({{7, 4.5}, {10.5, 9.5}, {3.5, 9.5}}));
        p.drawPolygon(QPolygonF({{7, 20.5}, {10.5, 15.5}, {3.5, 15.5}}));
        p.setPen(QPen(QColor(0, 0, 0, 110), 1));
        p.drawLine(QPointF(3, 12.5), QPointF(11, 12.5));
    });
}

ButtonPictures tinyButton(qreal ratio)
{
    return knobPair(QSize(13, 13), ratio, circle({6, 6}, 5), {});
}

} // namespace tactavo::artwork
