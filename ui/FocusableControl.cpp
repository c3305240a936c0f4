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

void FocusableControl::follow()
{
    update();
    const AccessibleTraits* traits = AccessibleTraits::of(this);
    if (!traits)
        return;
    const QVariant now = traits->value();
    if (now == reported_)
        return;
    // The first value is the one the control starts with, not a change.
    const bool first = !reported_.isValid();
    reported_ = now;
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
