/*
 * Letters the front panel: words, ticks, a bracket and the framed tempo legend, painted over
 * whatever the painter already holds. The entry point saves the painter, runs one helper for each
 * area and restores it. Helpers take their places from the layout table and their colours from the
 * inks passed in, so moving a control there moves its label too. All text goes through draw::text;
 * the product name and the tempo legend also use the width it returns to place what is drawn next
 * to it.
 */
#include "PanelPrint.h"

#include "Draw.h"
#include "Fonts.h"
#include "TextPrinter.h"
#include "layout/PanelLayout.h"

#include <QtMath>

namespace tactavo::artwork {

namespace {

constexpr int labelGap = 2; // between a control and its label

QFont labelFont()
{
    return Fonts::sans(8, true);
}

QFont smallPrint()
{
    return Fonts::condensed(7, true);
}

void labelLeftOf(QPainter& p, const TextPrinter& t, const QRect& control, const QString& s, const QColor& color,
                 const QFont& font = labelFont())
{
    // The box ends labelGap pixels before the control, and right alignment sets the last letter
    // against that edge, so words of different length keep the same gap. The 60 pixels are only
    // room for the text.
    const QRectF box(control.left() - labelGap - 60, control.top(), 60, control.height());
    draw::text(p, t, box, Qt::AlignRight | Qt::AlignVCenter, s, font, color);
}

void labelRightOf(QPainter& p, const TextPrinter& t, const QRect& control, const QString& s, const QColor& color,
                  const QFont& font = labelFont())
{
    // QRect::right() is the last column inside the control, hence the + 1 before the gap: a
    // control at 192 that is 21 wide ends at 212, and its label starts at 215.
    const QRectF box(control.right() + 1 + labelGap, control.top(), 60, control.height());
    draw::text(p, t, box, Qt::AlignLeft | Qt::AlignVCenter, s, font, color);
}

// A label centred on a control's middle, in the rows [top, top + height).
void labelInRows(QPainter& p, const TextPrinter& t, const QRect& control, int top, int height, const QString& s,
                 const QColor& color, const QFont& font)
{
    // QRect::center() is a whole pixel, so the half moves to the middle of that pixel: for left
    // 192 and width 21 it gives 202 + 0.5, the exact centre.
    const QRectF box(control.center().x() + 0.5 - 30, top, 60, height);
    draw::text(p, t, box, Qt::AlignHCenter | Qt::AlignVCenter, s, font, color);
}

void productName(QPainter& p, const TextPrinter& t, const PanelInks& inks)
{
    const QRect r = layout::productName;
    const QString name = QStringLiteral("Tactavo");
    const QRectF drawn = draw::text(p, t, r, Qt::AlignLeft | Qt::AlignVCenter, name, Fonts::logo(20), inks.main);
    // The small print starts after the measured width of the name, rounded up to a whole pixel,
    // plus 6: a name 70.2 wide gives 77. Lowering only the top edge by 6 drops the centred line by
    // 3 pixels, nearer the foot of the large name.
    const int after = qCeil(drawn.width()) + 6;
    draw::text(p, t, r.adjusted(after, 6, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("DIGITAL METRONOME"),
               smallPrint(), inks.secondary);
}

void lcdCaption(QPainter& p, const TextPrinter& t, const PanelInks& inks)
{
    // Uses the strip of bezel under the screen. With the screen's last row at 107 and the bezel's
    // at 117, the caption gets the 9 rows from 108 to 116 and stays off the bezel's last row.
    const int top = layout::lcdScreen.bottom() + 1;
    labelInRows(p, t, layout::tempoCounter, top, layout::lcdBezel.bottom() - top, QStringLiteral("bpm"), inks.secondary,
                smallPrint());
}

void rockerLabels(QPainter& p, const TextPrinter& t, const PanelInks& inks)
{
    // The two rockers stand close together: narrower print keeps "double" and
    // "vol -" apart between them.
    const QFont font = Fonts::condensed(7, true);
    labelLeftOf(p, t, layout::halfDoubleRocker, QStringLiteral("half"), inks.main, font);
    labelRightOf(p, t, layout::halfDoubleRocker, QStringLiteral("double"), inks.main, font);
    labelLeftOf(p, t, layout::volumeRocker, QStringLiteral("vol -"), inks.main, font);
    labelRightOf(p, t, layout::volumeRocker, QStringLiteral("vol +"), inks.main, font);
}

void largeButtonLabels(QPainter& p, const TextPrinter& t, const PanelInks& inks)
{
    using namespace layout;
    // The Auto-mode names fill the band between the rockers and the large buttons; the face names
    // go under the buttons. Both rows are measured from one rocker and one button, which relies on
    // the rockers sharing a bottom edge and the large buttons too.
    const int above = halfDoubleRocker.bottom() + 1;
    const int below = tempoStep1Button.bottom() + 1;
    const QRect buttons[] = {tempoStep1Button, tempoStep5Button, tempoStep10Button, tapButton};
    // These names and the faces below run in the same order as the buttons; the loop pairs them by
    // index.
    const char* autoNames[] = {"T1", "T2", "T3", "Time"};
    const char* faces[] = {"1", "5", "10", "TAP"};
    for (int i = 0; i < 4; ++i) {
        labelInRows(p, t, buttons[i], above, buttons[i].top() - above, QString::fromLatin1(autoNames[i]), inks.autoMode,
                    labelFont());
        labelInRows(p, t, buttons[i], below + 1, 10, QString::fromLatin1(faces[i]), inks.main, labelFont());
    }

    // One caption for the three tempo buttons, under a bracket that spans them.
    const qreal left = tempoStep1Button.center().x() + 0.5;
    const qreal right = tempoStep10Button.center().x() + 0.5;
    // The face names take the rows up to below + 11, so the bracket's ticks start just under them
    // and the caption follows its line. The half pixel centres a one-pixel pen on a pixel row,
    // which keeps the line from spreading over two.
    const qreal y = below + 13.5;
    p.setPen(QPen(inks.secondary, 1));
    p.drawLine(QPointF(left, y - 2), QPointF(left, y));
    p.drawLine(QPointF(left, y), QPointF(right, y));
    p.drawLine(QPointF(right, y - 2), QPointF(right, y));
    draw::text(p, t, QRectF(left, y + 1, right - left, 10), Qt::AlignCenter, QStringLiteral("change tempo"),
               smallPrint(), inks.secondary);
}

void smallButtonLabels(QPainter& p, const TextPrinter& t, const PanelInks& inks)
{
    using namespace layout;
    // The name to the right; the Auto-mode name under it where there is one.
    const auto twoLines = [&](const QRect& button, const QString& top, const QString& bottom) {
        // Splits the button's height into two lines that touch without overlapping: for 21 rows,
        // the top line takes rows -1 to 9 and the bottom line rows 10 to 20, 11 rows each.
        labelRightOf(p, t, button.adjusted(0, -1, 0, -button.height() / 2 - 1), top, inks.main);
        labelRightOf(p, t, button.adjusted(0, button.height() / 2, 0, 0), bottom, inks.autoMode);
    };
    twoLines(helpButton, QStringLiteral("Help"), QStringLiteral("About"));
    labelRightOf(p, t, tupletButton, QStringLiteral("Tuplet"), inks.main);
    labelRightOf(p, t, meterButton, QStringLiteral("Meter"), inks.main);
    twoLines(soundButton, QStringLiteral("Sound"), QStringLiteral("Start"));
    labelLeftOf(p, t, offButton, QStringLiteral("off"), inks.main);
    labelLeftOf(p, t, visualButton, QStringLiteral("visual"), inks.main);
}

void switchLabels(QPainter& p, const TextPrinter& t, const PanelInks& inks)
{
    const QRect sw = layout::modeSwitch;
    const char* names[] = {"Stop", "Start", "Auto", "A440"};
    for (int position = 0; position < 4; ++position) {
        // The switch picture centres its knob on the same table, so each name lines up with the
        // knob at that stop. The table runs from the bottom up, 47 for Stop to 7 for A440, and the
        // names must keep its order.
        const int y = sw.top() + layout::switchKnobCentreY[position];
        labelLeftOf(p, t, QRect(sw.left(), y - 5, sw.width(), 11), QString::fromLatin1(names[position]),
                    position == 2 ? inks.autoMode : inks.main);
        // A tick from the label toward the groove.
        p.setPen(QPen(inks.secondary, 1));
        p.drawLine(QPointF(sw.left() + 0.5, y + 0.5), QPointF(sw.left() + 4.5, y + 0.5));
    }
}

void tempoRange(QPainter& p, const TextPrinter& t, const PanelInks& inks)
{
    const QRect r = layout::tempoRangeLegend;
    // The title first: the frame leaves a gap as wide as it came out.
    const QRectF title(r.left(), r.top() - 5, r.width(), 10);
    const qreal titleWidth =
        draw::text(p, t, title, Qt::AlignCenter, QStringLiteral("TEMPO RANGE"), Fonts::sans(7, true), inks.main).width()
        + 6;

    p.save();
    QRegion frame(layout::panel);
    // Cuts a slot three rows high out of the clip around the frame's top edge, 3 pixels wider than
    // the title on either side, so the frame breaks there without anything being painted over the
    // background. The restore below ends the clip before the rows are printed.
    frame -= QRect(qRound(title.center().x() - titleWidth / 2), r.top() - 1, qRound(titleWidth), 3);
    p.setClipRegion(frame);
    p.setPen(QPen(inks.secondary, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(draw::outline(r), 3, 3);
    p.restore();

    const struct {
        const char* name;
        const char* range;
    } rows[] = {
        {"LARGO", "40-60"},      {"LARGHETTO", "60-66"}, {"ADAGIO", "66-76"},   {"ANDANTE", "76-108"},
        {"MODERATO", "108-120"}, {"ALLEGRO", "120-168"}, {"PRESTO", "168-200"}, {"PRESTISSIMO", "200-208"},
    };
    const QFont font = Fonts::condensed(7, false);
    // Whole-pixel line spacing keeps every line equally sharp.
    const int step = (r.height() - 9) / 8;
    // For a legend 92 high at row 40 the step is 83 / 8 = 10, and the lines start at 40 + 6 + 2 =
    // 48. The extra 2 moves them down from the title, which reaches 5 rows into the frame. The 8
    // here and in the loop is the number of rows in the table.
    const int top = r.top() + (r.height() - 8 * step) / 2 + 2;
    for (int i = 0; i < 8; ++i) {
        const QRectF line(r.left() + 5, top + i * step, r.width() - 10, step);
        draw::text(p, t, line, Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(rows[i].name), font, inks.main);
        draw::text(p, t, line, Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(rows[i].range), font,
                   inks.secondary);
    }
}

} // namespace

void printPanel(QPainter& painter, const TextPrinter& printer, const PanelInks& inks)
{
    // The helpers change pen and brush and leave them so; the caller gets its own settings back.
    painter.save();
    productName(painter, printer, inks);
    lcdCaption(painter, printer, inks);
    rockerLabels(painter, printer, inks);
    largeButtonLabels(painter, printer, inks);
    smallButtonLabels(painter, printer, inks);
    switchLabels(painter, printer, inks);
    tempoRange(painter, printer, inks);
    painter.restore();
}

} // namespace tactavo::artwork
