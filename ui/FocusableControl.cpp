#include "ui/FocusableControl.h"

#include "resources/artwork/Palette.h"
#include "ui/AccessibleTraits.h"

#include <QAccessibleValueChangeEvent>
#include <QPainter>

namespace tactavo {

FocusableControl::FocusableControl(QWidget* parent) : SkinWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

// The model changes often (the session's clock every second) and mostly elsewhere: only
// a change of what this control shows repaints it.
void FocusableControl::follow()
{
    const AccessibleTraits* traits = AccessibleTraits::of(this);
    if (!traits) {
        update();
        return;
    }
    const QVariant now = traits->value();
    if (now == shown_)
        return;
    // The first value is the one the control starts with, not a change.
    const bool first = !shown_.isValid();
    shown_ = now;
    update();
    if (!first && QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, now);
        QAccessible::updateAccessibility(&event);
    }
}

void FocusableControl::paintEvent(QPaintEvent* event)
{
    SkinWidget::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(artwork::palette::keyboardFocus, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 3, 3);
}

void FocusableControl::focusInEvent(QFocusEvent* event)
{
    SkinWidget::focusInEvent(event);
    update();
}

void FocusableControl::focusOutEvent(QFocusEvent* event)
{
    SkinWidget::focusOutEvent(event);
    update();
}

} // namespace tactavo
