#include "ui/NumberBox.h"

#include "resources/artwork/Fonts.h"
#include "ui/DigitFilter.h"

#include <QKeyEvent>

namespace tactavo {

namespace {
constexpr int maxCharacters = 3;
} // namespace

// The filter, not the line edit, keeps the text to its length: the line edit would cut a
// paste short before the filter had dropped the characters it refuses.
NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent)
{
    // Its digits are the first live text the panel draws: on a machine with no fonts of
    // its own they must come from the program's faces.
    artwork::Fonts::registerFaces();
    setValidator(new DigitFilter(maxCharacters, this));
    setFrame(false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A lime frame shows that the typing goes here; without the keyboard it is black.
    setStyleSheet(QStringLiteral("QLineEdit { background: black; color: lime; font-family: \"DejaVu Sans\"; "
                                 "font-size: 8pt; border: 1px solid black; } QLineEdit:focus { border-color: lime; }"));
    setContextMenuPolicy(Qt::NoContextMenu);
}

std::optional<int> NumberBox::value() const
{
    if (text().isEmpty())
        return 1;
    bool ok = false;
    const int number = text().toInt(&ok);
    if (!ok)
        return std::nullopt;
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
        // Like any typed character the sign replaces the selection first, so in a box
        // just opened it starts a new number.
        if (hasSelectedText())
            del();
        if (text().startsWith('-'))
            setText(text().mid(1));
        else if (text().size() < maxCharacters)
            setText(QLatin1Char('-') + text());
        return;
    }
    // Digits and editing keys pass; any other character is refused.
    if (!typed.isEmpty() && typed.front().isPrint() && !typed.front().isDigit())
        return;
    QLineEdit::keyPressEvent(event);
}

} // namespace tactavo
