#pragma once

#include "ui/SkinWidget.h"

#include <QPolygon>
#include <QRegion>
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
    void follow();
    // What changes on the screen when the lit pattern goes from one to the other: the
    // bars whose state differs, with their outline.
    static QRegion changedArea(QSize size, uint8_t from, uint8_t to);

    const BeatDigit& model_;
    // The pattern the last repaint request was for.
    uint8_t shown_ = 0;
};

} // namespace tactavo
