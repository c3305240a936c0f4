#include "ui/StripView.h"

#include "engine/panel/Strip.h"

#include <QPainter>

#include <algorithm>

namespace tactavo {

StripView::StripView(const Strip& model, Render render, const QRect& place, QWidget* parent)
    : SkinWidget(parent), model_(model), render_(std::move(render))
{
    setGeometry(place);
    follow();
    connect(&model_, &Strip::changed, this, &StripView::follow);
}

void StripView::follow()
{
    setVisible(model_.visible());
    update();
}

// Frames that hide everything beneath them are repainted alone: a beat's repaint then
// draws and sends no more than the picture that changed. A widget with a translucent
// background has what lies beneath it repainted with it, whatever it paints itself.
void StripView::drawPictures(qreal ratio)
{
    frames_ = render_(ratio);
    const bool opaque = std::none_of(frames_.cbegin(), frames_.cend(), [](const QImage& f) { return f.hasAlphaChannel(); });
    setAttribute(Qt::WA_TranslucentBackground, !opaque);
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void StripView::draw(QPainter& painter)
{
    painter.drawImage(0, 0, frames_.value(model_.frame()));
}

} // namespace tactavo
