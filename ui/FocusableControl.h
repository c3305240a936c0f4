#pragma once

#include "ui/SkinWidget.h"

#include <QVariant>

namespace tactavo {

// A control of the Practice window: drawn like the panel's, but it takes the keyboard,
// from Tab and from a click, and while it has it a ring in the panel's keyboard colour
// lights around it. It tells assistive technology when the value it shows changes.
class FocusableControl : public SkinWidget {
    Q_OBJECT
public:
    explicit FocusableControl(QWidget* parent);

    // Repaints with what the control's model now holds, and reports a changed value, when
    // what it shows has changed.
    void follow();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QVariant shown_;
};

} // namespace tactavo
