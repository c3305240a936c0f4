#include "ui/NumberBox.h"

#include "ui/DigitFilter.h"

#include <QKeyEvent>
#include <stdexcept>

namespace tactavo {

NumberBox::NumberBox(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(3);
    setValidator(new DigitFilter(maxLength(), this));
    setFrame(false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A lime frame shows that the typing goes here; without the keyboard it is black.
    setStyleSheet(QStringLiteral("QLineEdit { background: black; color: lime; font-family: \"DejaVu Sans\"; "
                                 "font-size: 8pt; border: 1px solid black; } QLineEdit:focus { border-color: lime; }"));
    setContextMenuPolicy(Qt::NoContextMenu);
}

int NumberBox::value() const
{
    if (text().isEmpty())
        return 1;
    bool ok = false;
    const int number = text().toInt(&ok);
    if (!ok)
        throw std::invalid_argument("'" + text().toStdString() + "' is not a valid integer value");
    return number;
}

void NumberBox::setValue(int value)
{
    setText(QString::number(value));
}

void NumberBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        emit keyPressed(key);
        return;
    }
    const QString typed = event->text();
    if (typed == QLatin1String("-")) {
        if (text().startsWith('-'))
            setText(text().mid(1));
        else if (text().size() < maxLength())
            setText(QLatin1Char('-') + text());
        return;
    }
    // Digits and editing keys pass; any other character is refused.
    if (!typed.isEmpty() && typed.front().isPrint() && !typed.front().isDigit())
        return;
    QLineEdit::keyPressEvent(event);
}

} // namespace tactavo
