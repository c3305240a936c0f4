#pragma once

#include <QObject>
#include <cstdint>

// The big beat display's seven-segment digit: a lit pattern over seg1..seg8, where
// segment n is bit n-1 (top, middle, bottom, upper left, upper right, lower left,
// lower right, decimal point). It is driven on every beat whether or not its window
// is shown, and repaints only when the pattern changes.
class BeatDigit : public QObject {
    Q_OBJECT
public:
    enum Segment : uint8_t {
        seg1 = 1, seg2 = 2, seg3 = 4, seg4 = 8, seg5 = 16, seg6 = 32, seg7 = 64, seg8 = 128
    };

    uint8_t segments() const { return segments_; }
    void ShowSegments(uint8_t segments);
    // Digits 0..9; anything above 9 leaves the display as it was.
    void ShowBeatNumber(uint8_t digit);

    static uint8_t digitPattern(uint8_t digit);

signals:
    void changed();

private:
    uint8_t segments_ = 0;
};
