#include "ui/DigitFilter.h"

#include <algorithm>

namespace tactavo {

namespace {

// The digits of text, and a minus sign at its front.
QString digitsAndSign(QStringView text)
{
    QString kept;
    for (const QChar c : text)
        if ((c >= u'0' && c <= u'9') || (c == u'-' && kept.isEmpty()))
            kept += c;
    return kept;
}

} // namespace

DigitFilter::DigitFilter(int maxLength, QObject* parent) : QValidator(parent), maxLength_(maxLength)
{
}

// Whatever arrives ends at the cursor. Nothing goes before a sign that is there, and
// the cursor stays after the same kept characters it followed.
QValidator::State DigitFilter::validate(QString& input, int& pos) const
{
    const QString afterCursor = digitsAndSign(QStringView(input).mid(pos)).left(maxLength_);
    QString beforeCursor = digitsAndSign(QStringView(input).left(pos));
    const qsizetype room = afterCursor.startsWith(u'-') ? 0 : maxLength_ - afterCursor.size();
    beforeCursor.truncate(std::max<qsizetype>(0, room));
    input = beforeCursor + afterCursor;
    pos = static_cast<int>(beforeCursor.size());
    return Acceptable;
}

} // namespace tactavo
