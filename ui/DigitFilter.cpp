#include "ui/DigitFilter.h"

namespace tactavo {

DigitFilter::DigitFilter(int maxLength, QObject* parent)
    : QValidator(parent), maxLength_(maxLength)
{
}

// The cursor stays after the same kept characters it followed.
QValidator::State DigitFilter::validate(QString& input, int& pos) const
{
    QString kept;
    int keptBeforeCursor = 0;
    for (qsizetype i = 0; i < input.size() && kept.size() < maxLength_; ++i) {
        const QChar c = input[i];
        if ((c >= u'0' && c <= u'9') || (c == u'-' && i == 0)) {
            kept += c;
            if (i < pos)
                ++keptBeforeCursor;
        }
    }
    input = kept;
    pos = keptBeforeCursor;
    return Acceptable;
}

} // namespace tactavo
