// The manual: the controls on a line drawing of the panel with callouts, and
// the keyboard shortcuts as key caps, each part under a black title band with
// the title repeated on tabs down both sides.
#include "Artwork.h"
#include "Draw.h"
#include "Fonts.h"
#include "LetteredArt.h"
#include "ManualDrawing.h"
#include "TextPrinter.h"
#include "layout/PanelLayout.h"

#include <QLinearGradient>

namespace tactavo::artwork {

namespace {

constexpr int band = 26; // height of a title band
constexpr int tab = 22;  // width of a side tab
constexpr QRect controlsPart{0, 0, 738, 400};
constexpr QRect keysPart{0, 408, 738, 231};
constexpr QPoint drawingOrigin{189, 86};

const QColor paper{0xfc, 0xfc, 0xf9};
const QColor ink{0x14, 0x14, 0x14};
const QColor leaderInk{0x44, 0x44, 0x44};

void titled(QPainter& p, const TextPrinter& t, const QRect& part, const QString& title)
{
    p.fillRect(QRect(part.left(), part.top(), part.width(), band), Qt::black);
    draw::text(p, t, QRect(part.left(), part.top(), part.width(), band), Qt::AlignCenter, title, Fonts::sans(15, true),
               Qt::white);
    const QFont tabFont = Fonts::sans(10, true);
    for (const int x : {part.left(), part.right() + 1 - tab}) {
        const QRect side(x, part.top() + band, tab, part.height() - band);
        p.fillRect(side, Qt::black);
        p.save();
        p.translate(side.center().x() + 0.5, side.center().y() + 0.5);
        p.rotate(-90);
        draw::text(p, t, QRectF(-side.height() / 2.0, -tab / 2.0, side.height(), tab), Qt::AlignCenter, title, tabFont,
                   Qt::white);
        p.restore();
    }
}

enum class Side { Left, Right, Top };

struct Callout {
    QPointF anchor; // on the drawing, in panel pixels
    const char* text;
};

// Callouts stacked down a column of text; each leader leaves its text on the
// given side and ends on the edge of its control in the drawing, or for the
// small buttons just after their printed names.
struct Column {
    QPoint topLeft;
    int width;
    Side side;
    QList<Callout> callouts;
};

// Points on the drawing where leaders end: the middle of a control's side.
QPointF leftOf(const QRect& r)
{
    return {qreal(r.left()), r.top() + r.height() / 2.0};
}
QPointF rightOf(const QRect& r)
{
    return {qreal(r.right() + 1), r.top() + r.height() / 2.0};
}
QPointF under(const QRect& r, int below)
{
    return {r.left() + r.width() / 2.0, qreal(r.bottom() + 1 + below)};
}
// Just after a small button's printed name, short of the tempo range legend.
QPointF afterName(const QRect& button, int row)
{
    return {layout::tempoRangeLegend.left() - 6.0, button.top() + row + 0.5};
}
// A label of the slide switch, at the groove's edge.
QPointF switchStop(qreal row)
{
    return {qreal(layout::modeSwitch.left()), layout::modeSwitch.top() + row + 0.5};
}

const Column columns[] = {
    {{30, 92},
     150,
     Side::Right,
     {
         {leftOf(layout::trainerStartCounter),
          "T1, T2, T3, Time: the Auto-mode values. Click one to write in a new value."},
         {leftOf(layout::tempoCounter), "The current tempo in beats per minute. Click it to write in a new tempo."},
         {leftOf(layout::halfDoubleRocker), "half / double: halve or double the tempo."},
         {leftOf(layout::tempoStep1Button),
          "1, 5, 10: the upper half raises and the lower half lowers the tempo by 1, 5 or 10. Hold "
          "either half for more than half a second and it repeats rapidly. In Auto mode these "
          "buttons set T1, T2, T3 and Time."},
     }},
    {{236, 34},
     104,
     Side::Right,
     {
         {rightOf(layout::meterPicture), "The chosen meter."},
         {rightOf(layout::tupletPicture), "The tuplet value."},
     }},
    {{560, 32},
     152,
     Side::Left,
     {
         {rightOf(layout::offButton), "off: switches the metronome off."},
         {afterName(layout::helpButton, 5), "Help: shows this manual; in Auto mode, About."},
         {afterName(layout::tupletButton, 10), "Tuplet: the subdivision heard over the beat: 1 (none), 2 to 10."},
         {afterName(layout::meterButton, 10), "Meter: sets the meter, 1/4 to 7/4."},
         {afterName(layout::soundButton, 5),
          "Sound: changes the metronome's sound. In Auto mode it starts or restarts playing."},
         {rightOf(layout::visualButton), "visual: shows the large beat panel."},
         {switchStop(layout::switchKnobCentreY[3]), "A440: plays the 440 Hz reference tone."},
         {switchStop(layout::switchKnobCentreY[2]),
          "Auto: moves the tempo from T1 to T2 and on to T3 over the time given by Time."},
         {switchStop((layout::switchKnobCentreY[1] + layout::switchKnobCentreY[0]) / 2.0),
          "Start plays the click track, Stop silences it."},
     }},
    {{196, 332},
     160,
     Side::Top,
     {
         {under(layout::volumeRocker, 0), "vol - / vol +: decrease or increase the volume."},
     }},
    {{370, 332},
     182,
     Side::Top,
     {
         {under(layout::tapButton, 1),
          "TAP: sets the tempo from your taps. More taps give a more precise tempo; usually 8 to "
          "10 are enough. In Auto mode it sets Time, 1 to 60 minutes."},
     }},
};

// Draws the callout's text from the given top and returns the bottom of the text.
int callout(QPainter& p, const TextPrinter& t, const Column& column, const Callout& c, int top)
{
    // Measured in the font as it is drawn, so the lines break where the box says.
    const QFont font = draw::fitted(p, Fonts::condensed(11, false));
    const QString text = QString::fromUtf8(c.text);
    const QRect box = QFontMetrics(font).boundingRect(QRect(column.topLeft.x(), top, column.width, 1000),
                                                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    draw::text(p, t, box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, font, ink);

    const qreal firstLine = top + QFontMetricsF(font).height() / 2;
    QPointF from;
    switch (column.side) {
    case Side::Left:
        from = QPointF(column.topLeft.x() - 4, firstLine);
        break;
    case Side::Right:
        from = QPointF(column.topLeft.x() + column.width + 4, firstLine);
        break;
    case Side::Top:
        from = QPointF(column.topLeft.x() + 12, top - 3);
        break;
    }
    const QPointF to = c.anchor + drawingOrigin;
    p.setPen(QPen(leaderInk, 0.8));
    p.drawLine(from, to);
    p.setPen(Qt::NoPen);
    p.setBrush(leaderInk);
    p.drawEllipse(to, 1.8, 1.8);
    p.drawEllipse(from, 1.2, 1.2);
    return box.bottom();
}

void controls(QPainter& p, const TextPrinter& t)
{
    titled(p, t, controlsPart, QStringLiteral("CONTROLS AND FUNCTIONS"));
    draw::text(p, t, QRect(30, 32, 200, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tactavo"),
               Fonts::logo(26), ink);
    draw::text(p, t, QRect(32, 60, 200, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Manual"),
               Fonts::sans(15, false), ink);
    p.save();
    p.translate(drawingOrigin);
    drawPanelLines(p, t);
    p.restore();
    for (const Column& column : columns) {
        int top = column.topLeft.y();
        for (const Callout& c : column.callouts)
            top = callout(p, t, column, c, top) + 7;
    }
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
    draw::text(p, t, QRectF(r).adjusted(0, 0, 0, -2), Qt::AlignCenter, label, Fonts::sans(11, true), ink);
}

void keyRow(QPainter& p, const TextPrinter& t, QPoint at, const QStringList& keys, const QStringList& meanings,
            const QString& title)
{
    draw::text(p, t, QRect(at.x(), at.y(), 320, 16), Qt::AlignLeft | Qt::AlignVCenter, title, Fonts::sans(12, true),
               ink);
    for (int i = 0; i < keys.size(); ++i) {
        const QRect cap(at.x() + i * 31, at.y() + 20, 28, 26);
        keyCap(p, t, cap, keys[i]);
        draw::text(p, t, QRect(cap.left() - 4, cap.bottom() + 3, cap.width() + 8, 14), Qt::AlignCenter, meanings[i],
                   Fonts::condensed(11, false), ink);
    }
}

void keys(QPainter& p, const TextPrinter& t)
{
    titled(p, t, keysPart, QStringLiteral("KEYBOARD SHORTCUTS"));
    const int top = keysPart.top() + band + 12;
    keyRow(p, t, {40, top}, {"F1", "F2", "F3", "F4", "F5", "F6", "F7"},
           {"1/4", "2/4", "3/4", "4/4", "5/4", "6/4", "7/4"}, QStringLiteral("Meter"));
    keyRow(p, t, {40, top + 76}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"},
           {"none", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, QStringLiteral("Tuplet"));
    draw::text(p, t, QRect(40, top + 152, 330, 30), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("In Auto mode only Space works."), Fonts::condensed(11, false), ink);

    const struct {
        QStringList caps;
        int width;
        const char* meaning;
    } rows[] = {
        {{QStringLiteral("\u2191"), QStringLiteral("\u2193")}, 28, "tempo up / down by 1"},
        {{QStringLiteral("PgUp"), QStringLiteral("PgDn")}, 44, "tempo up / down by 5"},
        {{QStringLiteral("\u2192"), QStringLiteral("\u2190")}, 28, "double / halve the tempo"},
        {{QStringLiteral("Enter")}, 60, "TAP"},
        {{QStringLiteral("Space")}, 120, "Stop / Start"},
    };
    for (int i = 0; i < 5; ++i) {
        const int y = top + i * 36;
        int x = 420;
        for (const QString& cap : rows[i].caps) {
            keyCap(p, t, QRect(x, y, rows[i].width, 28), cap);
            x += rows[i].width + 4;
        }
        draw::text(p, t, QRect(560, y, 150, 28), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(rows[i].meaning),
                   Fonts::condensed(12, false), ink);
    }
}

} // namespace

QImage lettered::manualPicture(const TextPrinter& t, qreal ratio)
{
    QImage image = draw::blank(manualSize, ratio);
    image.fill(paper);
    QPainter p(&image);
    draw::prepare(p);
    controls(p, t);
    keys(p, t);
    return draw::finished(p);
}

} // namespace tactavo::artwork
