#include "ui/StripView.h"

#include "engine/panel/Strip.h"

#include <QPainter>

namespace tactavo {

StripView::StripView(const Strip& model, const QList<QImage>& frames, QPoint topLeft, QWidget* parent)
    : SkinWidget(parent), model_(model), frames_(frames)
{
    setGeometry(QRect(topLeft, frames_.value(0).size()));
    follow();
    connect(&model_, &Strip::changed, this, &StripView::follow);
}

void StripView::follow()
{
    setVisible(model_.visible());
    update();
}

void StripView::draw(QPainter& painter)
{
    painter.drawImage(0, 0, frames_.value(model_.frame()));
}

} // namespace tactavo
