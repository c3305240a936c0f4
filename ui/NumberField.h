#pragma once

#include "engine/Ranges.h"
#include "ui/FocusableControl.h"

#include <QImage>
#include <functional>
#include <optional>

namespace tactavo {

// An LCD field that shows a whole number with leading zeros, as the panel's counters do,
// and sets it from the keys while it has the keyboard: Up and Down by 1, Page Up and
// Page Down by 5, Home and End to the ends of its range; the wheel by 1. The number is the
// model's: the field asks for a new one and shows what the model then holds.
class NumberField : public FocusableControl {
    Q_OBJECT
public:
    struct Value {
        std::function<int()> current;
        ValueRange range;
        std::function<void(int)> set;
    };

    // place is the field's window in the case; the digits sit on its screen.
    NumberField(Value value, int digits, const QRect& place, QWidget* parent);

    int value() const { return value_.current(); }
    const ValueRange& range() const { return value_.range; }
    // Asks for the number by more, kept to the range; the same number asks for nothing.
    void step(int by);
    // The value at which the field reads "off" instead of a number.
    void setOffAt(int value) { offAt_ = value; }
    bool showsOff() const { return offAt_ && value() == *offAt_; }
    // Drawn faintly while the number is not in use.
    void setDimmed(bool dimmed);
    bool dimmed() const { return dimmed_; }

    static constexpr int pageStep = 5;

protected:
    void drawPictures(qreal ratio) override;
    void draw(QPainter& painter) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    Value value_;
    int digits_;
    std::optional<int> offAt_;
    bool dimmed_ = false;
    QImage glyphs_;
    QImage offWord_;
};

} // namespace tactavo
