#pragma once

#include "ui/SkinWidget.h"

#include <QImage>
#include <functional>

namespace tactavo {

class Counter;

// An LCD counter drawn from a strip of ten digit glyphs, with leading zeros; the
// strip is drawn for the device pixel ratio the counter is shown at.
class CounterView : public SkinWidget {
    Q_OBJECT
public:
    using Render = std::function<QImage(qreal ratio)>;

    CounterView(const Counter& model, Render digitStrip, const QRect& place, QWidget* parent);

protected:
    void drawPictures(qreal ratio) override;
    void draw(QPainter& painter) override;

private:
    void follow();

    const Counter& model_;
    Render render_;
    QImage glyphs_;
};

} // namespace tactavo
