#pragma once

#include <QValidator>

namespace tactavo {

// Whatever reaches a number box, typed, pasted, dropped or composed, keeps only its
// digits and a minus sign in front; each other character is dropped. What stood after
// the cursor was there before and stays; what arrived before the cursor is kept in
// order as far as the box's length leaves room.
class DigitFilter : public QValidator {
    Q_OBJECT
public:
    DigitFilter(int maxLength, QObject* parent);

    State validate(QString& input, int& pos) const override;

private:
    int maxLength_;
};

} // namespace tactavo
