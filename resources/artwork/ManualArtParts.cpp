/*
 * Draws the pieces that both pages of the manual are put together from, straight onto the painter
 * they are given. A column of callouts is laid out in one pass: each text is measured and drawn,
 * its leader is run to the anchor, and the bottom of the text decides where the next one starts.
 * The small functions at the end turn a control's rectangle into such an anchor. Callouts and key
 * caps leave their own pen and brush on the painter, so callers set theirs again before drawing
 * shapes.
 */
#include "ManualArtParts.h"

#include "Draw.h"
#include "Fonts.h"
#include "TextPrinter.h"

#include <QLinearGradient>

namespace tactavo::artwork::manual {

namespace {

const QColor leaderInk{0x44, 0x44, 0x44};

// Draws the callout's text from the given top and returns the bottom of the text.
int callout(QPainter& p, const TextPrinter& t, const Column& column, const Callout& c, int top, QPoint origin)
{
    // Measured in the font as it is drawn, so the lines break where the box says.
    const QFont font = draw::fitted(p, Fonts::condensed(11, false));
    const QString text = QString::fromUtf8(c.text);
    // The height of 1000 is only room to wrap in; the rectangle that comes back is as tall as the
    // lines need.
    const QRect box = QFontMetrics(font).boundingRect(QRect(column.topLeft.x(), top, column.width, 1000),
                                                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    draw::text(p, t, box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, font, ink);

    // A side leader starts level with the middle of the first line, however many lines follow.
    const qreal firstLine = top + QFontMetricsF(font).height() / 2;
    QPointF from;
    switch (column.side) {
    case Side::Left:
        from = QPointF(column.topLeft.x() - 4, firstLine);
        break;
    case Side::Right:
        // For the column at 30 with width 150 this is 184, five short of a drawing placed at 189.
        from = QPointF(column.topLeft.x() + column.width + 4, firstLine);
        break;
    case Side::Top:
        from = QPointF(column.topLeft.x() + 12, top - 3);
        break;
    }
    // From the drawing's pixels to the page's.
    const QPointF to = c.anchor + origin;
    p.setPen(QPen(leaderInk, 0.8));
    p.drawLine(from, to);
    p.setPen(Qt::NoPen);
    p.setBrush(leaderInk);
    p.drawEllipse(to, 1.8, 1.8);
    p.drawEllipse(from, 1.2, 1.2);
    // QRect::bottom() is the last row inside the box, so the 7 added by callouts leaves 6 clear
    // rows between texts.
    return box.bottom();
}

} // namespace

void titled(QPainter& p, const TextPrinter& t, const QRect& part, const QString& title)
{
    p.fillRect(QRect(part.left(), part.top(), part.width(), band), Qt::black);
    draw::text(p, t, QRect(part.left(), part.top(), part.width(), band), Qt::AlignCenter, title, Fonts::sans(15, true),
               Qt::white);
    const QFont tabFont = Fonts::sans(10, true);
    // right() is the last column inside the part: 737 + 1 - 22 puts the second tab at 716, flush
    // with the edge.
    for (const int x : {part.left(), part.right() + 1 - tab}) {
        const QRect side(x, part.top() + band, tab, part.height() - band);
        p.fillRect(side, Qt::black);
        p.save();
        // With the origin moved to the middle of the tab and turned a quarter anticlockwise, the
        // title reads upwards. Its box therefore swaps sides: the tab's height becomes its width.
        p.translate(side.center().x() + 0.5, side.center().y() + 0.5);
        p.rotate(-90);
        draw::text(p, t, QRectF(-side.height() / 2.0, -tab / 2.0, side.height(), tab), Qt::AlignCenter, title, tabFont,
                   Qt::white);
        p.restore();
    }
}

void callouts(QPainter& p, const TextPrinter& t, const Column& column, QPoint origin)
{
    int top = column.topLeft.y();
    for (const Callout& c : column.callouts)
        top = callout(p, t, column, c, top, origin) + 7;
}

void keyCap(QPainter& p, const TextPrinter& t, const QRect& r, const QString& label)
{
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    face.setColorAt(0, QColor(0xfa, 0xfa, 0xfa));
    face.setColorAt(1, QColor(0xd8, 0xd8, 0xd6));
    p.setPen(QPen(ink, 1));
    p.setBrush(face);
    p.drawRoundedRect(draw::outline(r), 4, 4);
    // The cap's lower edge, seen below its face.
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    p.drawLine(QPointF(r.left() + 3, r.bottom() - 1.5), QPointF(r.right() - 2, r.bottom() - 1.5));
    // The box stops 2 short of the foot, which lifts the label by 1 and centres it on the face
    // above the lower edge.
    draw::text(p, t, QRectF(r).adjusted(0, 0, 0, -2), Qt::AlignCenter, label, Fonts::sans(11, true), ink);
}

void pageName(QPainter& p, const TextPrinter& t, const QString& name)
{
    draw::text(p, t, QRect(30, 32, 200, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tactavo"),
               Fonts::logo(26), ink);
    draw::text(p, t, QRect(32, 60, 200, 20), Qt::AlignLeft | Qt::AlignVCenter, name, Fonts::sans(15, false), ink);
}

QPointF leftOf(const QRect& r)
{
    return {qreal(r.left()), r.top() + r.height() / 2.0};
}

QPointF rightOf(const QRect& r)
{
    // right() is the last pixel inside, so a control at 10 with width 20 gives 29 + 1 = 30, its
    // true edge. under does the same with bottom().
    return {qreal(r.right() + 1), r.top() + r.height() / 2.0};
}

QPointF under(const QRect& r, int below)
{
    return {r.left() + r.width() / 2.0, qreal(r.bottom() + 1 + below)};
}

} // namespace tactavo::artwork::manual
