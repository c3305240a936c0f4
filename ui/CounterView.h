#pragma once

#include "SkinWidget.h"

#include <QImage>

class Counter;

// An LCD counter drawn from a strip of ten digit glyphs, with leading zeros.
class CounterView : public SkinWidget {
    Q_OBJECT
public:
    CounterView(Counter& model, const QImage& digitStrip, const QRect& place, QWidget* parent);

protected:
    void draw(QPainter& painter) override;

private:
    void follow();

    Counter& model_;
    QImage glyphs_;
};
