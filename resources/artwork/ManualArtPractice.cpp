// The manual's page for the Practice window: the window as it looks with a few settings
// made, with callouts, and below it the window's keys and the panel's menu.
#include "Artwork.h"
#include "Draw.h"
#include "Fonts.h"
#include "LetteredArt.h"
#include "ManualArtParts.h"
#include "TextPrinter.h"
#include "layout/PracticeLayout.h"

namespace tactavo::artwork {

namespace {

using namespace manual;
namespace at = layout::practice;

// The window's top-left corner on the page. example draws in the window's own pixels, and the
// anchors below are in them too.
constexpr QPoint drawingOrigin{189, 86};

// On the window's left edge, level with a row.
QPointF edgeBeside(const QRect& r)
{
    // x is 0 instead of the control's own left side, so a leader from the left column stops at the
    // window's edge and doesn't run across what lies between.
    return {0, r.top() + r.height() / 2.0};
}

// The left column's leaders start at 30 + 150 + 4 = 184 and end at 189, the window's edge. The
// right column's start at 556 and run in to the controls themselves. As the texts stack in list
// order, a longer one moves those below it away from their rows.
const Column columns[] = {
    {{30, 92},
     150,
     Side::Right,
     {
         {edgeBeside(at::beatLevelBezel),
          "Beat levels: a cell for each beat of the meter. A click, Space or Enter moves a beat on: accent, beat, "
          "soft, silent. Up makes it louder, Down quieter."},
         {edgeBeside(at::playBars),
          "Silent bars: play so many bars, then leave so many silent, over and over (0: off). The pendulum and the "
          "beat number go on through them."},
         {edgeBeside(at::randomMute), "random: up to half of the bars silent, by chance."},
         {edgeBeside(at::countIn), "Count-in: 1 or 2 bars before Start or Auto begins."},
     }},
    {{560, 32},
     152,
     Side::Left,
     {
         {rightOf(at::sessionClock), "time left: of the session, while it runs."},
         {rightOf(at::trainerWayKnob),
          "Trainer, in Auto mode: steps by Time moves the tempo from T1 to T2 over the Time minutes; by bars it "
          "adds the BPM below every so many bars, at a bar line, then goes on to T3. The knob changes the way."},
         {rightOf(at::stepperBeside(at::stepBars)),
          "The knob beside a number: the upper half raises it, the lower half lowers it; hold to repeat."},
         {rightOf(at::stepperBeside(at::stopAfter)), "Session: the click stops after 1 to 180 minutes (0: off)."},
     }},
};

// The number on a field's screen, as its LCD shows it.
void number(QPainter& p, const QImage& digits, const QRect& field, int shownDigits, int value)
{
    // shownDigits sets the width of the counter, not its value, and has to suit the field:
    // stopAfter gets 3 because it goes up to 180. When the spare height is odd, the integer
    // division leaves the extra row below the digits.
    const QRect screen = at::screenOf(field);
    draw::counter(p, digits,
                  QRect(screen.left() + at::digitInset, screen.top() + (screen.height() - at::digit.height()) / 2,
                        shownDigits * at::digit.width(), at::digit.height()),
                  value);
}

// The window at 4/4 with the levels a, b, -, s, playing two bars of three, the trainer
// stepping by bars, in a session of half an hour.
QImage example(const TextPrinter& t, qreal ratio)
{
    // The settings are laid over the picture of the window, so its pieces must be drawn after it
    // and at the same ratio.
    QImage image = lettered::practicePanel(t, ratio);
    QPainter p(&image);
    draw::prepare(p);
    // Indexes into the frames of beatLevelFrames. The third beat takes frame 3 and the fourth
    // frame 2, which gives the a, b, -, s named above.
    const int levels[] = {0, 1, 3, 2};
    for (int beat = 0; beat < 4; ++beat)
        p.drawImage(at::beatCellAt(beat).topLeft(), lettered::beatLevelFrames(t, beat, ratio).at(levels[beat]));
    // One strip serves all the numbers, the clock's included.
    const QImage digits = fieldDigitStrip(ratio);
    number(p, digits, at::playBars, 2, 2);
    number(p, digits, at::silentBars, 2, 1);
    // This field shows a word in place of a number, so it bypasses number and is placed by hand, 2
    // below the top of the screen.
    p.drawImage(at::screenOf(at::randomMute).topLeft() + QPoint(0, 2), lettered::fieldOffWord(t, 2, ratio));
    number(p, digits, at::countIn, 1, 1);
    number(p, digits, at::stepTempo, 2, 5);
    number(p, digits, at::stepBars, 2, 4);
    number(p, digits, at::stopAfter, 3, 30);
    // Frame 1 is the way that steps by bars, which is when the tempo and bar steps set above
    // apply.
    p.drawImage(at::screenOf(at::trainerWay).topLeft(), lettered::trainerWayFrames(t, ratio).at(1));
    const QRect clock = at::screenOf(at::sessionClock);
    const int clockTop = clock.top() + (clock.height() - at::digit.height()) / 2;
    // One digit's width is left blank in front, the room a third digit needs in a session of 100
    // minutes or more. With w for a digit and c for the colon, the minutes start at inset + w, the
    // colon at inset + 3w and the seconds at inset + 3w + c.
    const int minutesLeft = clock.left() + at::digitInset + at::digit.width();
    // 29:59 agrees with the 30 set in stopAfter: the session has run for one second. Change the
    // two together.
    draw::counter(p, digits, QRect(minutesLeft, clockTop, 2 * at::digit.width(), at::digit.height()), 29);
    p.drawImage(QPoint(minutesLeft + 2 * at::digit.width(), clockTop), fieldColon(ratio));
    draw::counter(p, digits,
                  QRect(minutesLeft + 2 * at::digit.width() + at::colon.width(), clockTop, 2 * at::digit.width(),
                        at::digit.height()),
                  59);
    // Each knob's place is worked out from its field by stepperBeside, the same call the callouts
    // use for their anchors, so a leader still meets its knob if a field moves in the layout.
    for (const QRect& knob :
         {at::stepperBeside(at::playBars), at::stepperBeside(at::silentBars), at::stepperBeside(at::randomMute),
          at::stepperBeside(at::countIn), at::stepperBeside(at::stepTempo), at::stepperBeside(at::stepBars),
          at::stepperBeside(at::stopAfter)})
        p.drawImage(knob.topLeft(), stepperButton(ratio).normal);
    // The trainer's way has a small button with a place of its own in the layout, so it stands
    // outside the loop.
    p.drawImage(at::trainerWayKnob.topLeft(), smallButton(ratio).normal);
    return draw::finished(p);
}

void window(QPainter& p, const TextPrinter& t)
{
    titled(p, t, upperPart, QStringLiteral("THE PRACTICE WINDOW"));
    pageName(p, t, QStringLiteral("Practice"));
    // The window is drawn at the ratio of the page it goes into, so its pixels are not rescaled
    // there.
    const qreal ratio = p.device()->devicePixelRatioF();
    p.drawImage(drawingOrigin, example(t, ratio));
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::NoBrush);
    // The frame runs around the outside of the window, one pixel out on each side, and covers none
    // of the picture. It is drawn before the callouts so that the dots ending on the window's edge
    // lie over it.
    p.drawRect(draw::outline(QRect(drawingOrigin - QPoint(1, 1), at::size + QSize(2, 2))));
    for (const Column& column : columns)
        callouts(p, t, column, drawingOrigin);
}

void keys(QPainter& p, const TextPrinter& t)
{
    titled(p, t, lowerPart, QStringLiteral("ITS KEYS AND THE PANEL'S MENU"));
    // 446, as on the manual's first page. All of this part is measured down from here.
    const int top = lowerPart.top() + band + 12;
    const QFont heading = Fonts::sans(12, true);
    const QFont body = Fonts::condensed(11, false);
    const int wrap = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

    draw::text(p, t, QRect(40, top, 320, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("The panel's menu"),
               heading, ink);
    keyCap(p, t, QRect(40, top + 22, 60, 28), QStringLiteral("Menu"));
    keyCap(p, t, QRect(106, top + 22, 90, 28), QStringLiteral("Shift+F10"));
    draw::text(p, t, QRect(40, top + 58, 320, 40), wrap,
               QStringLiteral("or a right click on the panel, away from its controls: Practice\u2026, Manual, Big "
                              "beat display, About and Quit, as the off button does."),
               body, ink);
    draw::text(p, t, QRect(40, top + 112, 320, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("In the Practice window"), heading, ink);
    keyCap(p, t, QRect(40, top + 134, 44, 28), QStringLiteral("F1"));
    // The text box is taller than the cap but shares its middle: 128 + 40 / 2 and 134 + 28 / 2 are
    // both 148.
    draw::text(p, t, QRect(92, top + 128, 270, 40), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("shows this page; in the manual, Page Up and Page Down turn the pages."), body, ink);

    // Both caps of a row get the same width, so it has to fit the longer label, as 68 does for
    // Shift+Tab. The meanings are read as Latin-1, while the arrows are QStrings because they lie
    // outside it.
    const struct {
        QStringList caps;
        int width;
        const char* meaning;
    } rows[] = {
        {{QStringLiteral("Tab"), QStringLiteral("Shift+Tab")}, 68, "the next / the previous control"},
        {{QStringLiteral("\u2191"), QStringLiteral("\u2193")}, 28, "up / down by 1; a beat louder / quieter"},
        {{QStringLiteral("PgUp"), QStringLiteral("PgDn")}, 44, "up / down by 5"},
        {{QStringLiteral("Home"), QStringLiteral("End")}, 44, "the lowest / the highest"},
        {{QStringLiteral("Space"), QStringLiteral("Enter")}, 52, "a beat's next level; the trainer's way"},
        {{QStringLiteral("Esc")}, 44, "puts the window away"},
    };
    // The bound is the number of entries in rows. The sixth row starts at 446 + 5 * 31 = 601 and
    // its caps end at 628, inside the part, which ends at 639; a seventh would not fit at this
    // pitch.
    for (int i = 0; i < 6; ++i) {
        const int y = top + i * 31;
        int x = 392;
        for (const QString& cap : rows[i].caps) {
            keyCap(p, t, QRect(x, y, rows[i].width, 27), cap);
            x += rows[i].width + 4;
        }
        // Boxes 31 high at a pitch of 31 meet without overlapping, so a meaning may wrap within
        // its own row. Starting 2 above the cap gives box and cap the same middle, y + 13.5. The
        // widest caps end at 392 + 68 + 4 + 68 = 532, short of the text at 538.
        draw::text(p, t, QRect(538, y - 2, 176, 31), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                   QString::fromLatin1(rows[i].meaning), body, ink);
    }
}

} // namespace

QImage lettered::manualPracticePage(const TextPrinter& t, qreal ratio)
{
    // The same size as the manual's first page. The ratio given here is what window reads back
    // from the painter's device.
    QImage image = draw::blank(manualSize, ratio);
    image.fill(paper);
    QPainter p(&image);
    draw::prepare(p);
    window(p, t);
    keys(p, t);
    return draw::finished(p);
}

} // namespace tactavo::artwork
