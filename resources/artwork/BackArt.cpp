// The back of the device, shown by the About window: the blue case with its
// screws, the printed notice, the battery lid, a bar code and the model plate.
#include "Artwork.h"
#include "Draw.h"
#include "Fonts.h"
#include "LetteredArt.h"
#include "Palette.h"
#include "TextPrinter.h"
#include "layout/PanelLayout.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>

namespace tactavo::artwork {

namespace {

// The case's diagonal gradient runs from backLight to backDark. The bevel lines, the lid, the
// screw holes and the fill behind the case take shades of the same pair, so changing either
// carries through the whole picture.
const QColor backLight{0x33, 0x6c, 0xc2};
const QColor backDark{0x16, 0x3a, 0x7a};
const QColor metalLight{0xe4, 0xe7, 0xec};
const QColor metalDark{0x80, 0x86, 0x90};

// Covers the whole panel with opaque colour, so it has to run before anything else is painted. The
// dark right and bottom lines come last and win the corners they share with the light ones.
void caseBack(QPainter& p)
{
    const QRect all = layout::panel;
    QLinearGradient plastic(all.topLeft(), all.bottomRight());
    plastic.setColorAt(0, backLight);
    plastic.setColorAt(1, backDark);
    p.fillRect(all, plastic);
    p.setPen(QPen(draw::shade(backLight, 0.35), 1));
    p.drawLine(QPointF(0.5, 0.5), QPointF(all.width() - 0.5, 0.5));
    p.drawLine(QPointF(0.5, 0.5), QPointF(0.5, all.height() - 0.5));
    p.setPen(QPen(draw::shade(backDark, -0.5), 1));
    p.drawLine(QPointF(all.width() - 0.5, 1), QPointF(all.width() - 0.5, all.height() - 0.5));
    p.drawLine(QPointF(1, all.height() - 0.5), QPointF(all.width() - 0.5, all.height() - 0.5));
}

// Works from the hole outward: a recess 14 wide with radius 7 is a full circle, and the head of
// radius 5 leaves a dark ring 2 wide around it. The gradient's centre is shifted 2 up and left so
// the highlight agrees with light from the top left.
void screw(QPainter& p, QPointF c)
{
    draw::recess(p, QRectF(c.x() - 7, c.y() - 7, 14, 14), 7, draw::shade(backDark, -0.5));
    QRadialGradient head(c - QPointF(2, 2), 7);
    head.setColorAt(0, metalLight);
    head.setColorAt(1, metalDark);
    p.setPen(QPen(QColor(0, 0, 0, 120), 0.8));
    p.setBrush(head);
    p.drawEllipse(c, 5, 5);
    p.setPen(QPen(QColor(0x3a, 0x3e, 0x44), 1.4));
    p.drawLine(c + QPointF(-3, 0), c + QPointF(3, 0));
    p.drawLine(c + QPointF(0, -3), c + QPointF(0, 3));
}

// This paragraph is drawn straight on the painter instead of through draw::text, so it has to call
// draw::fitted itself, which also registers the built-in faces.
void notice(QPainter& p)
{
    const QString text = QStringLiteral(
        "THIS DEVICE COMPLIES WITH THE LIMITS FOR A CLASS B DIGITAL DEVICE. OPERATION IS "
        "SUBJECT TO THE FOLLOWING TWO CONDITIONS: (1) THIS DEVICE MAY NOT CAUSE HARMFUL "
        "INTERFERENCE, AND (2) THIS DEVICE MUST ACCEPT ANY INTERFERENCE RECEIVED, INCLUDING "
        "INTERFERENCE THAT MAY CAUSE UNDESIRED OPERATION.");
    p.setFont(draw::fitted(p, Fonts::condensed(7, true)));
    p.setPen(palette::printWhite);
    p.drawText(QRectF(28, 16, 192, 80), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
}

void batteryLid(QPainter& p, const TextPrinter& t)
{
    const QRectF lid(236.5, 30.5, 98, 122);
    p.setPen(QPen(draw::shade(backDark, -0.6), 1.5));
    QLinearGradient face(lid.topLeft(), lid.bottomRight());
    face.setColorAt(0, draw::shade(backLight, 0.1));
    face.setColorAt(1, draw::shade(backDark, 0.05));
    p.setBrush(face);
    p.drawRoundedRect(lid, 6, 6);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.drawLine(lid.topLeft() + QPointF(6, 1.5), lid.topRight() + QPointF(-6, 1.5));

    // Grip ribs to push the lid with a thumb.
    for (int i = 0; i < 6; ++i) {
        // The first rib lies 35.5 above the lid's bottom edge. Each is a dark line with a light
        // one 1 below it, and the pitch of 4 keeps the pairs apart.
        const qreal y = lid.bottom() - 36 + 4 * i + 0.5;
        p.setPen(QPen(QColor(0, 0, 0, 110), 1));
        p.drawLine(QPointF(lid.left() + 28, y), QPointF(lid.right() - 28, y));
        p.setPen(QPen(QColor(255, 255, 255, 50), 1));
        p.drawLine(QPointF(lid.left() + 28, y + 1), QPointF(lid.right() - 28, y + 1));
    }

    // The arrow shows the way the lid slides out.
    const qreal x = lid.center().x();
    p.setPen(QPen(palette::printWhite, 2.5, Qt::SolidLine, Qt::FlatCap));
    // The flat cap ends the shaft at 62 below the lid's top, 2 past the base of the head at 60;
    // the overlap keeps a seam from showing between them.
    p.drawLine(QPointF(x, lid.top() + 34), QPointF(x, lid.top() + 62));
    p.setPen(Qt::NoPen);
    p.setBrush(palette::printWhite);
    p.drawPolygon(QPolygonF({{x - 8, lid.top() + 60}, {x + 8, lid.top() + 60}, {x, lid.top() + 72}}));
    draw::text(p, t, QRectF(lid.left(), lid.top() + 12, lid.width(), 16), Qt::AlignCenter, QStringLiteral("OPEN"),
               Fonts::sans(12, true), palette::printWhite);
}

// Bars of an EAN-13 code, one character per module: '1' dark, '0' light.
QString ean13Bars(const QString& digits)
{
    // Seven modules for each digit 0 to 9 in set L; the other two sets are derived from these. The
    // parity table is indexed by the leading digit, which gets no bars of its own: it is told by
    // which of the next six digits use L and which use G.
    static const char* l[] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                              "0110001", "0101111", "0111011", "0110111", "0001011"};
    static const char* parity[] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                   "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};
    // R is L with dark and light swapped, and G is R read backwards. For the digit 0, L is
    // 0001101, R is 1110010 and G is 0100111.
    const auto code = [](int d, char set) {
        QString r = QString::fromLatin1(l[d]);
        if (set == 'L')
            return r;
        for (QChar& c : r)
            c = c == u'1' ? u'0' : u'1';
        if (set == 'G')
            std::reverse(r.begin(), r.end());
        return r;
    };
    // Expects thirteen decimal digits, as positions 0 to 12 are read unchecked. The result has 3 +
    // 42 + 5 + 42 + 3 = 95 modules, and barCode finds the guards by those positions. A leading 2
    // selects LLGGLG, so the third, fourth and sixth digits after it take G.
    const int first = digits[0].digitValue();
    QString bars = QStringLiteral("101");
    for (int i = 1; i <= 6; ++i)
        bars += code(digits[i].digitValue(), parity[first][i - 1]);
    bars += QStringLiteral("01010");
    for (int i = 7; i <= 12; ++i)
        bars += code(digits[i].digitValue(), 'R');
    return bars + QStringLiteral("101");
}

// Weights alternate 1 and 3 from the left. For 204517030615 the sum is 8 + 3 * 26 = 86, so the
// check digit is 10 - 6 = 4. The outer % 10 turns the 10 that a sum ending in 0 would give into 0.
QString withCheckDigit(const QString& twelve)
{
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += twelve[i].digitValue() * (i % 2 ? 3 : 1);
    return twelve + QString::number((10 - sum % 10) % 10);
}

void barCode(QPainter& p, const TextPrinter& t)
{
    const QRect sticker(24, 166, 118, 52);
    p.fillRect(sticker, QColor(0xf7, 0xf7, 0xf4));
    const QString number = withCheckDigit(QStringLiteral("204517030615"));
    const QString bars = ean13Bars(number);
    const int left = sticker.left() + 14; // room for the leading digit
    // Antialiasing is off so that the bars get no grey fringe; it must go back on before the text
    // and the plates, which use the same painter.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < bars.size(); ++i) {
        if (bars[i] != u'1')
            continue;
        // Guard bars reach lower than the digit bars.
        const bool guard = i < 3 || (i >= 45 && i < 50) || i >= 92;
        // Digit bars end 5 + 32 = 37 below the sticker's top, just where the boxes of the printed
        // digits begin. Guard bars go 4 further, down between the groups.
        p.fillRect(draw::snapped(p, QRect(left + i, sticker.top() + 5, 1, guard ? 36 : 32)), Qt::black);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    const QFont font = Fonts::condensed(8, false);
    draw::text(p, t, QRectF(left - 8, sticker.top() + 37, 8, 10), Qt::AlignCenter, number.left(1), font, Qt::black);
    // The boxes follow the modules: the left six digits span modules 3 to 44 and the right six 50
    // to 91, hence the offsets 3 and 50 and the width 42.
    draw::text(p, t, QRectF(left + 3, sticker.top() + 37, 42, 10), Qt::AlignCenter, number.mid(1, 6), font, Qt::black);
    draw::text(p, t, QRectF(left + 50, sticker.top() + 37, 42, 10), Qt::AlignCenter, number.mid(7), font, Qt::black);
}

void plate(QPainter& p, const QRectF& r)
{
    QLinearGradient metal(r.topLeft(), r.bottomRight());
    metal.setColorAt(0, metalLight);
    metal.setColorAt(1, metalDark);
    p.setPen(QPen(QColor(0x40, 0x44, 0x4a), 1));
    p.setBrush(metal);
    p.drawRoundedRect(r, 2, 2);
}

void modelPlate(QPainter& p, const TextPrinter& t)
{
    const QRectF r(178.5, 168.5, 120, 48);
    plate(p, r);
    const QColor ink(0x1d, 0x22, 0x2c);
    // The insets split the plate's height of 48 into rows from 2 to 18, 19 to 29 and 29 to 39, so
    // no row overlaps the next.
    draw::text(p, t, r.adjusted(6, 2, 0, -30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tactavo"),
               Fonts::logo(13), ink);
    const QFont small = Fonts::condensed(7, true);
    draw::text(p, t, r.adjusted(6, 19, 0, -19), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("DIGITAL METRONOME"),
               small, ink);
    draw::text(p, t, r.adjusted(6, 29, 0, -9), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("MODEL TV-1    DC 3V (AAA x 2)"), small, ink);

    const QRectF number(r.right() + 8, r.top(), 36, 14);
    plate(p, number);
    draw::text(p, t, number, Qt::AlignCenter, QStringLiteral("No. 04172"), Fonts::condensed(7, true), ink);
}

} // namespace

QImage lettered::aboutPicture(const TextPrinter& t, qreal ratio)
{
    // The image is made opaque before painting starts; caseBack then covers the logical panel,
    // leaving the fill visible only where rounding the size up added part of a pixel.
    QImage image = draw::blank(layout::panelSize, ratio);
    // Pixels past the last logical row or column continue the shaded outer edge.
    image.fill(draw::shade(backDark, -0.5));
    QPainter p(&image);
    draw::prepare(p);
    caseBack(p);
    const QRectF r = layout::panel;
    for (const QPointF c : {QPointF(14, 14), QPointF(r.width() - 14, 14), QPointF(14, r.height() - 14),
                            QPointF(r.width() - 14, r.height() - 14)})
        screw(p, c);
    notice(p);
    batteryLid(p, t);
    barCode(p, t);
    modelPlate(p, t);
    return draw::finished(p);
}

} // namespace tactavo::artwork
