/*
 * Keeps no current choice of its own: clicks and keys ask the model to change through choice_, and
 * each draw asks it again which frame to show.
 */
#include "ui/ChoiceField.h"

#include <QKeyEvent>
#include <QPainter>

namespace tactavo {

ChoiceField::ChoiceField(Choice choice, Render frames, QPoint framesAt, const QRect& place, QWidget* parent)
    : FocusableControl(parent), choice_(std::move(choice)), render_(std::move(frames)), framesAt_(framesAt)
{
    setGeometry(place);
    connect(this, &SkinWidget::clicked, this, &ChoiceField::next);
}

void ChoiceField::choose(int wanted)
{
    // With 4 choices, Down on 3 asks for 4 and Up on 0 asks for -1; both stop here.
    if (wanted >= 0 && wanted < choice_.count && wanted != choice())
        choice_.set(wanted);
}

void ChoiceField::drawPictures(qreal ratio)
{
    frames_ = render_(ratio);
}

void ChoiceField::draw(QPainter& painter)
{
    // value() gives a null image for an index outside the list, where at() would assert or read
    // past it.
    painter.drawImage(framesAt_, frames_.value(choice()));
}

void ChoiceField::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        next();
        break;
    case Qt::Key_Up:
        choose(choice() - 1);
        break;
    case Qt::Key_Down:
        choose(choice() + 1);
        break;
    default:
        FocusableControl::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace tactavo
