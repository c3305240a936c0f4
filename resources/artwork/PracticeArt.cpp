// The Practice window: a second face of the same device, the case with its LCD fields,
// the wells of their steppers and the printing around them, and what its LCDs show.
#include "Artwork.h"
#include "CaseArt.h"
#include "Draw.h"
#include "Fonts.h"
#include "LetteredArt.h"
#include "Palette.h"
#include "SevenSegment.h"
#include "TextPrinter.h"
#include "layout/PracticeLayout.h"

namespace tactavo::artwork {

namespace {

namespace at = layout::practice;

// Between the panel's big tempo digits and its small counters: bevelled and leaning
// like the tempo, thin enough for a field of a few digits.
const SevenSegment fieldSegments({.thickness = 2.2, .gap = 0.45, .slant = 0.06, .bevelled = true});

// Unlit bars of a real LCD still show faintly.
const QColor ghost{palette::segment.red(), palette::segment.green(), palette::segment.blue(), 16};

QFont titleFont()
{
    return Fonts::sans(7, true);
}
QFont labelFont()
{
    // Condensed, because a field's name has to fit in the fixed labelWidth beside it.
    return Fonts::condensed(8, true);
}
QFont unitFont()
{
    return Fonts::condensed(7, true);
}

void fieldWindow(QPainter& p, const QRect& field)
{
    // The screen inside the field comes from screenOf, which also sizes the trainer's word
    // pictures, so those match the window drawn here.
    lcdWindow(p, field, at::screenOf(field), 3);
}

// A field's name to its left, its stepper's well and its unit to its right.
void fieldRow(QPainter& p, const TextPrinter& t, const QRect& field, const QString& label, const QString& unit,
              const QColor& ink)
{
    fieldWindow(p, field);
    // The name ends 4 pixels before the field whatever its length, so the names of fields in one
    // column line up on the right.
    const QRectF labelBox(field.left() - 4 - at::labelWidth, field.top(), at::labelWidth, field.height());
    draw::text(p, t, labelBox, Qt::AlignRight | Qt::AlignVCenter, label, labelFont(), ink);
    const QRect stepper = at::stepperBeside(field);
    // The well is one pixel larger than the stepper on every side, so a rim of it shows around the
    // control.
    draw::recess(p, QRectF(stepper).adjusted(-1, -1, 1, 1), 4, draw::shade(palette::caseDark, -0.5));
    // right() is the stepper's last column, so + 5 leaves 4 clear pixels after the stepper, 3 of
    // them beyond the well. The ink colours only the name; units stay grey in both columns.
    const QRectF unitBox(stepper.right() + 5, field.top(), 50, field.height());
    draw::text(p, t, unitBox, Qt::AlignLeft | Qt::AlignVCenter, unit, unitFont(), palette::printGrey);
}

void title(QPainter& p, const TextPrinter& t, QPoint topLeft, const QString& s, const QColor& ink)
{
    // Only the corner comes from the layout; the box is a fixed 160 by 10, so every section title
    // sits the same way under its corner.
    draw::text(p, t, QRectF(topLeft, QSizeF(160, 10)), Qt::AlignLeft | Qt::AlignVCenter, s, titleFont(), ink);
}

void header(QPainter& p, const TextPrinter& t)
{
    const QRect r = at::productName;
    // The three texts form a chain: each starts where the one before it ended, so they must be
    // drawn in this order. The last one uses word.right(), so the returned rectangle has to be
    // where the text landed and not just its size. The tops of the two smaller texts are lowered
    // by 5, which brings their centres 2.5 pixels below the logo's.
    const QRectF drawn = draw::text(p, t, r, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tactavo"),
                                    Fonts::logo(17), palette::printWhite);
    const QRectF word = draw::text(p, t, QRectF(r).adjusted(drawn.width() + 6, 5, 0, 0),
                                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("PRACTICE"),
                                   Fonts::condensed(8, true), palette::printGrey);
    draw::text(p, t, QRectF(word.right() + 10, r.top() + 5, 60, r.height() - 5), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("F1: manual"), unitFont(), palette::printGrey);

    const QRect clock = at::sessionClock;
    fieldWindow(p, clock);
    // The box starts 64 pixels left of the clock and is 60 wide, which leaves the same gap of 4 as
    // the field names.
    draw::text(p, t, QRectF(clock.left() - 64, clock.top(), 60, clock.height()), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("time left"), unitFont(), palette::printGrey);
}

void beatLevels(QPainter& p, const TextPrinter& t)
{
    title(p, t, at::beatLevelsTitle.topLeft(), QStringLiteral("BEAT LEVELS"), palette::printWhite);
    // One window for the whole row of beats, with a bezel 4 pixels wide. It is left empty here;
    // the cells that go in it are the pictures from beatLevelFrames.
    lcdWindow(p, at::beatLevelBezel, at::beatLevelBezel.adjusted(4, 4, -4, -4), 5);
    draw::text(p, t, at::beatLevelsLegend, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("A click or Space changes a beat: accent, beat, soft, silent."),
               Fonts::condensed(8, false), palette::printGrey);
}

void silentBars(QPainter& p, const TextPrinter& t)
{
    const QColor white = palette::printWhite;
    title(p, t, at::leftColumn.topLeft(), QStringLiteral("SILENT BARS"), white);
    fieldRow(p, t, at::playBars, QStringLiteral("play"), QStringLiteral("bars"), white);
    fieldRow(p, t, at::silentBars, QStringLiteral("silent"), QStringLiteral("bars"), white);
    fieldRow(p, t, at::randomMute, QStringLiteral("random"), QStringLiteral("% of bars"), white);
    // The count-in title shares bottomTitleTop with the session title in the other column, so the
    // two lower sections start level.
    title(p, t, {at::leftColumn.left(), at::bottomTitleTop}, QStringLiteral("COUNT-IN"), white);
    fieldRow(p, t, at::countIn, QStringLiteral("count"), QStringLiteral("bars"), white);
}

// The trainer is Auto mode's: printed in Auto mode's blue, as on the panel.
void trainer(QPainter& p, const TextPrinter& t)
{
    const QColor blue = palette::printBlue;
    title(p, t, at::rightColumn.topLeft(), QStringLiteral("TRAINER"), blue);
    fieldWindow(p, at::trainerWay);
    // This row can't use fieldRow: it has one round knob in place of a stepper, and no unit, since
    // the LCD itself names it. The label box repeats fieldRow's sums and must change with them to
    // stay in line.
    draw::text(p, t,
               QRectF(at::trainerWay.left() - 4 - at::labelWidth, at::trainerWay.top(), at::labelWidth,
                      at::trainerWay.height()),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("steps by"), labelFont(), blue);
    buttonWell(p, at::trainerWayKnob, 10.5);
    fieldRow(p, t, at::stepTempo, QStringLiteral("+"), QStringLiteral("BPM"), blue);
    fieldRow(p, t, at::stepBars, QStringLiteral("every"), QStringLiteral("bars"), blue);
    // The session limit is not part of the trainer, so from here the ink goes back to white.
    title(p, t, {at::rightColumn.left(), at::bottomTitleTop}, QStringLiteral("SESSION"), palette::printWhite);
    fieldRow(p, t, at::stopAfter, QStringLiteral("stop after"), QStringLiteral("min"), palette::printWhite);
}

// An LCD picture of the screen of a field: what it shows centred on it.
QImage lcdWord(const TextPrinter& t, QSize size, const QString& word, qreal ratio)
{
    QImage image = draw::blank(size, ratio);
    QPainter p(&image);
    draw::prepare(p);
    draw::text(p, t, QRectF(QPointF(0, 0), size), Qt::AlignCenter, word, Fonts::condensed(11, true), palette::segment);
    return draw::finished(p);
}

void levelBlock(QPainter& p, int step, bool lit)
{
    // Three blocks stacked from the bottom of the cell, the loudest on top.
    const QRectF block(3, at::beatCell.height() - 2 - (step + 1) * 7 + 1, at::beatCell.width() - 6, 6);
    p.fillRect(draw::snapped(p, block), lit ? palette::segment : ghost);
}

} // namespace

QImage lettered::practicePanel(const TextPrinter& t, qreal ratio)
{
    // The case comes first, since everything else is painted on top of it. Only what never changes
    // goes into this picture; digits, words and beat levels are made separately below.
    QImage image = mouldedCase(at::size, ratio);
    QPainter p(&image);
    draw::prepare(p);
    header(p, t);
    beatLevels(p, t);
    silentBars(p, t);
    trainer(p, t);
    return draw::finished(p);
}

QImage fieldDigitStrip(qreal ratio)
{
    // Ten cells side by side, digit d starting at d times the glyph width, so a digit is picked by
    // its offset alone.
    const QSize glyph = at::digit;
    QImage strip = draw::blank(QSize(10 * glyph.width(), glyph.height()), ratio);
    QPainter p(&strip);
    draw::prepare(p);
    for (int d = 0; d < 10; ++d) {
        // The digits lean: at a slant of 0.06, one 20 pixels tall reaches about 1.2 pixels further
        // right at its top. The clip keeps that, and any soft edge, out of the next cell.
        p.setClipRect(QRect(d * glyph.width(), 0, glyph.width(), glyph.height()));
        const QRectF box(d * glyph.width() + 1.5, 1, glyph.width() - 3, glyph.height() - 2);
        // An 8 lights all seven bars, so drawing it faintly first gives the unlit ones. The real
        // digit then covers its own bars; a 1 leaves five ghosts showing.
        fieldSegments.drawDigit(p, box, 8, ghost);
        fieldSegments.drawDigit(p, box, d, palette::segment);
    }
    return draw::finished(p);
}

QImage fieldColon(qreal ratio)
{
    QImage image = draw::blank(at::colon, ratio);
    QPainter p(&image);
    draw::prepare(p);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::segment);
    // The dots sit 3.5 pixels above and below row 9. Unlike the digits, the colon has no ghost
    // under it.
    for (const qreal y : {5.5, 12.5})
        p.drawEllipse(QPointF(2.5, y), 1.2, 1.2);
    return draw::finished(p);
}

QImage lettered::fieldOffWord(const TextPrinter& t, int digits, qreal ratio)
{
    // As wide as the given number of digits plus the inset at both ends, and one digit high, so
    // the word takes the place of a whole number rather than of a single glyph.
    return lcdWord(t, QSize(digits * at::digit.width() + 2 * at::digitInset, at::digit.height()), QStringLiteral("off"),
                   ratio);
}

QList<QImage> lettered::trainerWayFrames(const TextPrinter& t, qreal ratio)
{
    const QSize screen = at::screenOf(at::trainerWay).size();
    // The order is fixed, Time first and bars second, and both pictures have the same size, so one
    // can replace the other in the window.
    return {lcdWord(t, screen, QStringLiteral("Time"), ratio), lcdWord(t, screen, QStringLiteral("bars"), ratio)};
}

QList<QImage> lettered::beatLevelFrames(const TextPrinter& t, int beat, qreal ratio)
{
    QList<QImage> frames;
    // Accent, beat, soft, silent: three blocks lit, two, one, none.
    for (int level = 0; level < 4; ++level) {
        QImage image = draw::blank(at::beatCell, ratio);
        QPainter p(&image);
        draw::prepare(p);
        // Beats count from 0 in the code and from 1 on the LCD, so beat 0 shows "1". The number is
        // kept to the right of x = 14, which leaves the left corner free for the accent mark.
        draw::text(p, t, QRectF(14, 0, 13, 11), Qt::AlignRight | Qt::AlignVCenter, QString::number(beat + 1),
                   Fonts::condensed(10, true), palette::segment);
        // All three blocks are drawn at every level, unlit ones as ghosts. Level 1 gives 3 - 1 =
        // 2, so steps 0 and 1 are lit and the top one is faint; at level 3 none is lit.
        for (int step = 0; step < 3; ++step)
            levelBlock(p, step, step < 3 - level);
        if (level == 0) {
            // The accent mark over the loudest beat, as a score has it.
            p.setPen(QPen(palette::segment, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({{3.5, 2.5}, {10.5, 5.5}, {3.5, 8.5}}));
        }
        frames.append(draw::finished(p));
    }
    return frames;
}

} // namespace tactavo::artwork
