#pragma once

#include "SkinWidget.h"

#include <QPolygon>
#include <array>

class BeatDigit;

// The big seven-segment digit: every bar drawn, lit ones light grey, the others
// near black, each outlined in black; the decimal point's strip stays black.
class BeatDigitView : public SkinWidget {
    Q_OBJECT
public:
    explicit BeatDigitView(BeatDigit& model, QWidget* parent);

    static const QColor litColour;
    static const QColor unlitColour;
    // Bars seg1..seg7 for a digit of the given size, in the widget's pixels.
    static std::array<QPolygon, 7> bars(QSize size);

protected:
    void draw(QPainter& painter) override;

private:
    BeatDigit& model_;
};
