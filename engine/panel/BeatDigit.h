#pragma once

#include <QObject>
#include <cstdint>

namespace tactavo {

// The big beat display's seven-segment digit: a lit pattern of eight segments, segment
// n being bit n (top, middle, bottom, upper left, upper right, lower left, lower right,
// decimal point). It is driven on every beat whether or not its window is shown, and
// repaints only when the pattern changes.
class BeatDigit : public QObject {
    Q_OBJECT
public:
    enum Segment : uint8_t {
        top = 1,
        middle = 2,
        bottom = 4,
        upperLeft = 8,
        upperRight = 16,
        lowerLeft = 32,
        lowerRight = 64,
        point = 128
    };

    uint8_t segments() const { return segments_; }
    void showSegments(uint8_t segments);
    // Digits 0..9; anything above 9 leaves the display as it was.
    void showBeatNumber(uint8_t digit);

    static uint8_t digitPattern(uint8_t digit);

signals:
    void changed();

private:
    uint8_t segments_ = 0;
};

} // namespace tactavo
