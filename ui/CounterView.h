#pragma once

#include "ui/SkinWidget.h"

#include <QImage>

namespace tactavo {

class Counter;

// An LCD counter drawn from a strip of ten digit glyphs, with leading zeros.
class CounterView : public SkinWidget {
    Q_OBJECT
public:
    CounterView(const Counter& model, const QImage& digitStrip, const QRect& place, QWidget* parent);

protected:
    void draw(QPainter& painter) override;

private:
    void follow();

    const Counter& model_;
    QImage glyphs_;
};

} // namespace tactavo
