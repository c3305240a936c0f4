#pragma once

#include "ui/SkinWidget.h"

#include <QImage>
#include <functional>

namespace tactavo {

class LevelBar;

// The volume bar: the leftmost width() columns of its tick picture, unscaled, the
// picture drawn for the device pixel ratio the bar is shown at.
class LevelBarView : public SkinWidget {
    Q_OBJECT
public:
    using Render = std::function<QImage(qreal ratio)>;

    LevelBarView(const LevelBar& model, Render ticks, const QRect& place, QWidget* parent);

protected:
    void drawPictures(qreal ratio) override;
    void draw(QPainter& painter) override;

private:
    void follow();

    const LevelBar& model_;
    Render render_;
    int height_;
    QImage ticks_;
};

} // namespace tactavo
