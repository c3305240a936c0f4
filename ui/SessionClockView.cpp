/*
 * Turns the seconds left, asked for at each paint, into text and draws it digit by digit from a
 * strip of glyphs.
 */
#include "ui/SessionClockView.h"

#include "layout/PracticeLayout.h"
#include "resources/artwork/Artwork.h"

#include <QPainter>

namespace tactavo {

namespace at = layout::practice;

SessionClockView::SessionClockView(SecondsLeft secondsLeft, const QRect& place, QWidget* parent)
    : SkinWidget(parent), secondsLeft_(std::move(secondsLeft))
{
    setGeometry(place);
}

// Minutes are not split into hours and seconds are padded to two places: 3605 gives 60:05. No
// value gives an empty text, but 0 seconds gives 0:00, which is drawn.
QString SessionClockView::text() const
{
    const std::optional<int32_t> left = secondsLeft_();
    if (!left)
        return {};
    return QStringLiteral("%1:%2").arg(*left / 60).arg(*left % 60, 2, 10, QLatin1Char('0'));
}

void SessionClockView::drawPictures(qreal ratio)
{
    glyphs_ = artwork::fieldDigitStrip(ratio);
    colon_ = artwork::fieldColon(ratio);
}

// Three places for the minutes, the unused ones blank, then the colon and two for the
// seconds.
void SessionClockView::draw(QPainter& painter)
{
    const QString shown = text();
    if (shown.isEmpty())
        return;
    // Padding to three places keeps the colon still: 5 minutes becomes two spaces and a 5, and a
    // space moves x on without drawing.
    const QString minutes = shown.section(QLatin1Char(':'), 0, 0).rightJustified(3, QLatin1Char(' '));
    const QString seconds = shown.section(QLatin1Char(':'), 1);
    qreal x = at::bezelWidth + at::digitInset;
    const qreal y = at::bezelWidth + (at::screenOf(rect()).height() - at::digit.height()) / 2;
    const auto digits = [&](const QString& s) {
        for (const QChar c : s) {
            if (c.isDigit())
                artwork::drawPart(painter, QPointF(x, y), glyphs_,
                                  QRectF(QPointF(c.digitValue() * at::digit.width(), 0), at::digit));
            x += at::digit.width();
        }
    };
    digits(minutes);
    painter.drawImage(QPointF(x, y), colon_);
    x += at::colon.width();
    digits(seconds);
}

} // namespace tactavo
