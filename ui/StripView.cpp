#include "ui/StripView.h"

#include "engine/panel/Strip.h"

#include <QPainter>

#include <algorithm>

namespace tactavo {

StripView::StripView(const Strip& model, Render render, const QRect& place, QWidget* parent, Frames frames)
    : SkinWidget(parent), model_(model), render_(std::move(render)), kept_(frames)
{
    setGeometry(place);
    follow();
    connect(&model_, &Strip::changed, this, &StripView::follow);
}

// The view is still painted beneath the server's window, whenever the panel repaints
// that place, but a change of frame goes to the server alone. Its frames are for the
// ratio they were drawn at: at another the view is painted, which draws them anew.
void StripView::follow()
{
    setVisible(model_.visible());
    if (serverFrames_ && !qFuzzyCompare(serverFrames_->ratio(), devicePixelRatioF()))
        serverFrames_.reset();
    if (!serverFrames_) {
        update();
        return;
    }
    if (model_.visible())
        serverFrames_->show(model_.frame());
    else
        serverFrames_->hide();
}

// Frames that hide everything beneath them are repainted alone: a beat's repaint then
// draws and sends no more than the picture that changed. A widget with a translucent
// background has what lies beneath it repainted with it, whatever it paints itself.
void StripView::drawPictures(qreal ratio)
{
    frames_ = render_(ratio);
    const bool opaque = std::none_of(frames_.cbegin(), frames_.cend(),
                                     [](const QImage& f) { return f.hasAlphaChannel(); });
    setAttribute(Qt::WA_TranslucentBackground, !opaque);
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    // Only for the screen: a rendering into a picture of another ratio keeps them.
    if (kept_ == Frames::KeptByTheServer && opaque && qFuzzyCompare(ratio, devicePixelRatioF())) {
        serverFrames_.reset();
        serverFrames_ = X11FrameWindow::over(*this, frames_);
        if (serverFrames_ && model_.visible())
            serverFrames_->show(model_.frame());
    }
}

void StripView::draw(QPainter& painter)
{
    painter.drawImage(0, 0, frames_.value(model_.frame()));
}

} // namespace tactavo
