#include "ui/LevelBarView.h"

#include "engine/panel/LevelBar.h"

#include <QPainter>

namespace tactavo {

LevelBarView::LevelBarView(const LevelBar& model, const QImage& ticks, QPoint topLeft, QWidget* parent)
    : SkinWidget(parent), model_(model), ticks_(ticks)
{
    move(topLeft);
    follow();
    connect(&model_, &LevelBar::changed, this, &LevelBarView::follow);
}

void LevelBarView::follow()
{
    resize(model_.width(), ticks_.height());
    setVisible(model_.visible() && model_.width() > 0);
    update();
}

void LevelBarView::draw(QPainter& painter)
{
    painter.drawImage(QPoint(0, 0), ticks_, QRect(0, 0, model_.width(), ticks_.height()));
}

} // namespace tactavo
