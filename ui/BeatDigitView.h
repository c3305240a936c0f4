#pragma once

#include "ui/SkinWidget.h"

#include <QPolygon>
#include <array>

namespace tactavo {

class BeatDigit;

// The big seven-segment digit: every bar drawn, lit ones light grey, the others
// near black, each outlined in black; the decimal point's strip stays black.
class BeatDigitView : public SkinWidget {
    Q_OBJECT
public:
    explicit BeatDigitView(const BeatDigit& model, QWidget* parent);

    static const QColor litColour;
    static const QColor unlitColour;
    // The seven bars, in the order of the segments, for a digit of the given size, in the
    // widget's pixels.
    static std::array<QPolygon, 7> bars(QSize size);

protected:
    void draw(QPainter& painter) override;

private:
    const BeatDigit& model_;
};

} // namespace tactavo
