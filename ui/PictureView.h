#pragma once

#include "ui/SkinWidget.h"

#include <QImage>
#include <functional>

namespace tactavo {

// A fixed picture (the panel itself, the LCD's "vol" caption, the About and manual
// pictures), drawn for the device pixel ratio it is shown at.
class PictureView : public SkinWidget {
    Q_OBJECT
public:
    using Render = std::function<QImage(qreal ratio)>;

    PictureView(Render render, const QRect& place, QWidget* parent);

protected:
    void drawPictures(qreal ratio) override;
    void draw(QPainter& painter) override;

private:
    Render render_;
    QImage picture_;
};

} // namespace tactavo
