#pragma once

#include <QLineEdit>

// The box a number is typed into over an LCD counter: digits and Backspace, a minus
// key that toggles a leading sign, at most three characters. Enter and Escape are
// handed to whoever owns the entry.
class NumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NumEdit(QWidget* parent);

    // The text as a whole number, 1 when empty; throws std::invalid_argument when the
    // text is no number (a lone minus sign).
    int value() const;
    void setValue(int value);

signals:
    void keyDown(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
