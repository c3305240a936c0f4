#pragma once

#include <QLineEdit>
#include <optional>

namespace tactavo {

// The box a number is typed into over an LCD counter: digits and Backspace, a minus
// key that toggles a leading sign, at most three characters. Enter and Escape are
// handed to whoever owns the entry.
class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent);

    // The text as a whole number, 1 when empty; none when the text is no number (a lone
    // minus sign).
    std::optional<int> value() const;
    void setValue(int value);

signals:
    void keyPressed(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tactavo
