// The manual: the controls on a line drawing of the panel with callouts, and
// the keyboard shortcuts as key caps, each part under a black title band with
// the title repeated on tabs down both sides.
#include "Artwork.h"
#include "Draw.h"
#include "Fonts.h"
#include "LetteredArt.h"
#include "ManualArtParts.h"
#include "ManualDrawing.h"
#include "TextPrinter.h"
#include "layout/PanelLayout.h"

namespace tactavo::artwork {

namespace {

using namespace manual;

// The two parts fill the page from top to bottom: this one covers rows 0 to 399, the keys start at
// 408, and the 8 rows between them stay bare paper.
constexpr QRect controlsPart = upperPart;
constexpr QRect keysPart = lowerPart;
// Where the drawing's top-left corner falls on the page. Anchors are kept in the drawing's own
// pixels, so the drawing and its leaders must both be moved by this same amount.
constexpr QPoint drawingOrigin{189, 86};

// Just after a small button's printed name, short of the tempo range legend.
QPointF afterName(const QRect& button, int row)
{
    // row counts pixel rows down from the button's top, and the added half puts the point in the
    // middle of that row. The x comes from the legend, not from the button, so these leaders all
    // end on one vertical line.
    return {layout::tempoRangeLegend.left() - 6.0, button.top() + row + 0.5};
}
// A label of the slide switch, at the groove's edge.
QPointF switchStop(qreal row)
{
    // The half pixel is the one slideSwitch adds when it draws the knob, so a leader ends level
    // with the knob's centre at that stop. Start and Stop share a callout, and their row is the
    // mean of the two centres; dividing by 2.0 keeps a half that integer division would drop.
    return {qreal(layout::modeSwitch.left()), layout::modeSwitch.top() + row + 0.5};
}

// Each entry is top-left corner, width, leader side and callouts. List order is stacking order: a
// longer text pushes down the ones after it, so adding words means checking the foot of the
// column. The right-hand column spans 560 to 712, just short of the side tab that starts at 716.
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

void controls(QPainter& p, const TextPrinter& t)
{
    titled(p, t, controlsPart, QStringLiteral("CONTROLS AND FUNCTIONS"));
    pageName(p, t, QStringLiteral("Manual"));
    // The shift holds for the drawing alone. callouts adds drawingOrigin to each anchor itself, so
    // without the restore its texts would be shifted once and its leader ends twice.
    p.save();
    p.translate(drawingOrigin);
    drawPanelLines(p, t);
    p.restore();
    for (const Column& column : columns)
        callouts(p, t, column, drawingOrigin);
}

// keys and meanings are paired by index, so meanings needs at least as many entries as keys. Caps
// are 28 wide at a pitch of 31: ten of them from x = 40 end at 347, clear of the right-hand rows
// at 420.
void keyRow(QPainter& p, const TextPrinter& t, QPoint at, const QStringList& keys, const QStringList& meanings,
            const QString& title)
{
    draw::text(p, t, QRect(at.x(), at.y(), 320, 16), Qt::AlignLeft | Qt::AlignVCenter, title, Fonts::sans(12, true),
               ink);
    for (int i = 0; i < keys.size(); ++i) {
        const QRect cap(at.x() + i * 31, at.y() + 20, 28, 26);
        keyCap(p, t, cap, keys[i]);
        // The caption box is 4 wider than the cap on both sides, so neighbouring boxes overlap by
        // 5. That works because the captions are short and centred.
        draw::text(p, t, QRect(cap.left() - 4, cap.bottom() + 3, cap.width() + 8, 14), Qt::AlignCenter, meanings[i],
                   Fonts::condensed(11, false), ink);
    }
}

void keys(QPainter& p, const TextPrinter& t)
{
    titled(p, t, keysPart, QStringLiteral("KEYBOARD SHORTCUTS"));
    // 408 + 26 + 12 = 446. The left and right halves both measure down from here.
    const int top = keysPart.top() + band + 12;
    keyRow(p, t, {40, top}, {"F1", "F2", "F3", "F4", "F5", "F6", "F7"},
           {"1/4", "2/4", "3/4", "4/4", "5/4", "6/4", "7/4"}, QStringLiteral("Meter"));
    // A row is 62 high from its title to the foot of its captions, so a step of 76 leaves 14
    // clear.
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
    // The bound is the number of entries in rows and has to change with it.
    for (int i = 0; i < 5; ++i) {
        const int y = top + i * 36;
        int x = 420;
        for (const QString& cap : rows[i].caps) {
            keyCap(p, t, QRect(x, y, rows[i].width, 28), cap);
            x += rows[i].width + 4;
        }
        // The widest row, Space, ends at 420 + 120 = 540, which keeps every cap clear of the
        // meanings at 560.
        draw::text(p, t, QRect(560, y, 150, 28), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(rows[i].meaning),
                   Fonts::condensed(12, false), ink);
    }
}

} // namespace

QImage lettered::manualPicture(const TextPrinter& t, qreal ratio)
{
    QImage image = draw::blank(manualSize, ratio);
    // The fill takes in the whole image, whatever the ratio, and has to come before any drawing
    // because it would wipe it out.
    image.fill(paper);
    QPainter p(&image);
    draw::prepare(p);
    controls(p, t);
    keys(p, t);
    return draw::finished(p);
}

} // namespace tactavo::artwork
