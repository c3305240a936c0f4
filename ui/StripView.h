#pragma once

#include "ui/SkinWidget.h"

#include <QImage>
#include <QList>
#include <functional>

namespace tactavo {

class Strip;

// Shows the frame of a picture strip that its model selects, and hides with it; the
// frames are drawn for the device pixel ratio the view is shown at.
class StripView : public SkinWidget {
    Q_OBJECT
public:
    using Render = std::function<QList<QImage>(qreal ratio)>;

    StripView(const Strip& model, Render render, const QRect& place, QWidget* parent);

protected:
    void drawPictures(qreal ratio) override;
    void draw(QPainter& painter) override;

private:
    void follow();

    const Strip& model_;
    Render render_;
    QList<QImage> frames_;
};

} // namespace tactavo
