/*
 * Turns keys and wheel notches into relative steps on a number the model owns, and paints that
 * number as picture digits. Steps read the model, clamp and call its setter; draw reads the model
 * afresh, so no copy is held here. drawPictures must fill the images before draw uses them.
 */
#include "ui/NumberField.h"

#include "layout/PracticeLayout.h"
#include "resources/artwork/Artwork.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

namespace tactavo {

namespace at = layout::practice;

NumberField::NumberField(Value value, int digits, const QRect& place, QWidget* parent)
    : FocusableControl(parent), value_(std::move(value)), digits_(digits)
{
    setGeometry(place);
}

void NumberField::step(int by)
{
    const int now = value();
    // Summed in 64 bits so that a large by cannot overflow int. In a range of 40 to 320, 318
    // stepped by 5 gives 323 and is held at 320.
    const int wanted = value_.range.clamp(int64_t{now} + by);
    if (wanted != now)
        value_.set(wanted);
}

void NumberField::setDimmed(bool dimmed)
{
    if (dimmed_ == dimmed)
        return;
    dimmed_ = dimmed;
    update();
}

void NumberField::drawPictures(qreal ratio)
{
    glyphs_ = artwork::fieldDigitStrip(ratio);
    offWord_ = artwork::fieldOffWord(digits_, ratio);
}

void NumberField::draw(QPainter& painter)
{
    const QPoint screen(at::bezelWidth, at::bezelWidth + (at::screenOf(rect()).height() - at::digit.height()) / 2);
    if (dimmed_)
        painter.setOpacity(0.3);
    if (showsOff()) {
        painter.drawImage(screen, offWord_);
        return;
    }
    int rest = value();
    // Works from the last digit back: 45 in three places draws 5, 4, then 0 at the front.
    for (int place = digits_ - 1; place >= 0; --place, rest /= 10)
        artwork::drawPart(painter, QPointF(screen.x() + at::digitInset + place * at::digit.width(), screen.y()),
                          glyphs_, QRectF(QPointF((rest % 10) * at::digit.width(), 0), at::digit));
}

void NumberField::keyPressEvent(QKeyEvent* event)
{
    const ValueRange& r = value_.range;
    switch (event->key()) {
    case Qt::Key_Up:
        step(1);
        break;
    case Qt::Key_Down:
        step(-1);
        break;
    case Qt::Key_PageUp:
        step(pageStep);
        break;
    case Qt::Key_PageDown:
        step(-pageStep);
        break;
    case Qt::Key_Home:
        step(r.low - value());
        break;
    case Qt::Key_End:
        step(r.high - value());
        break;
    default:
        FocusableControl::keyPressEvent(event);
        return;
    }
    event->accept();
}

void NumberField::wheelEvent(QWheelEvent* event)
{
    // Division drops part notches: a delta of 60 against 120 a notch gives 0, and -240 gives -2.
    const int notches = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0)
        step(notches);
    event->accept();
}

} // namespace tactavo
