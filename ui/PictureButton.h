#pragma once

#include "ui/SkinWidget.h"

#include "resources/artwork/Artwork.h"

#include <functional>

namespace tactavo {

enum class RockerSide { Left, Right };

// A press button drawn from a picture pair, drawn for the device pixel ratio it is
// shown at: the pressed picture while the left mouse button is held on it.
class PictureButton : public SkinWidget {
    Q_OBJECT
public:
    using Render = std::function<artwork::ButtonPictures(qreal ratio)>;

    PictureButton(Render render, const QRect& place, QWidget* parent);

    // Where a press at pos falls on a button of two halves, in whole pixels: the upper
    // half of a large button raises (+1) and the lower half lowers (-1); a rocker's middle
    // column belongs to its left side.
    int directionAt(QPoint pos) const { return pos.y() < height() / 2 ? 1 : -1; }
    RockerSide rockerSideAt(QPoint pos) const { return pos.x() > width() / 2 ? RockerSide::Right : RockerSide::Left; }

protected:
    void drawPictures(qreal ratio) override;
    void draw(QPainter& painter) override;

private:
    Render render_;
    artwork::ButtonPictures pictures_;
};

} // namespace tactavo
