#pragma once

#include <QValidator>

namespace tactavo {

// Whatever reaches a number box, typed, pasted, dropped or composed, keeps only its
// digits and a minus sign in front, up to the box's length; the rest is dropped.
class DigitFilter : public QValidator {
    Q_OBJECT
public:
    DigitFilter(int maxLength, QObject* parent);

    State validate(QString& input, int& pos) const override;

private:
    int maxLength_;
};

} // namespace tactavo
