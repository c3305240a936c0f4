/*
 * Answers assistive technology's questions about a panel control by asking its AccessibleTraits.
 * Qt calls the factory with an object; if traits are found, the interface built around them passes
 * on value, range and actions, and leaves the rest to QAccessibleWidget. Nothing is cached, so
 * answers follow the control's present state.
 */
#include "ui/AccessibleSkinControl.h"

#include "ui/AccessibleTraits.h"

#include <QWidget>

namespace tactavo {

// The traits are kept by reference and must outlive this interface. A number or action added after
// it was built is therefore seen as well.
AccessibleSkinControl::AccessibleSkinControl(QWidget* control, const AccessibleTraits& traits)
    : QAccessibleWidget(control, traits.role()), traits_(traits)
{
}

QAccessibleInterface* AccessibleSkinControl::create(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // Returning null tells Qt that this factory has no interface for the object, so it goes on to
    // look elsewhere.
    if (const AccessibleTraits* traits = AccessibleTraits::of(widget))
        return new AccessibleSkinControl(widget, *traits);
    return nullptr;
}

QString AccessibleSkinControl::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return traits_.valueText();
    return QAccessibleWidget::text(t);
}

// Only a control that stands for a number is a value to assistive technology.
void* AccessibleSkinControl::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters because the result is a bare void*: with two base classes, the value
    // interface does not lie at the address of this, and a caller would otherwise use the wrong
    // part of the object.
    if (type == QAccessible::ValueInterface)
        return traits_.number() ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
    return QAccessibleWidget::interface_cast(type);
}

QVariant AccessibleSkinControl::currentValue() const
{
    return traits_.number() ? QVariant(traits_.number()->current()) : QVariant();
}

void AccessibleSkinControl::setCurrentValue(const QVariant& value)
{
    const auto& number = traits_.number();
    // A request is dropped without a word if there is no number, if the number has no setter, or
    // if the value cannot be read as an int.
    if (number && number->set && value.canConvert<int>())
        number->set(value.toInt());
}

QVariant AccessibleSkinControl::maximumValue() const
{
    return traits_.number() ? QVariant(traits_.number()->maximum) : QVariant();
}

QVariant AccessibleSkinControl::minimumValue() const
{
    return traits_.number() ? QVariant(traits_.number()->minimum) : QVariant();
}

QVariant AccessibleSkinControl::minimumStepSize() const
{
    // Numbers are whole, so the smallest step is 1.
    return traits_.number() ? QVariant(1) : QVariant();
}

QStringList AccessibleSkinControl::actionNames() const
{
    return traits_.actionNames();
}

QString AccessibleSkinControl::localizedActionDescription(const QString& actionName) const
{
    const QString description = traits_.descriptionOf(actionName);
    // An action without a description of its own falls back on Qt's text for that name.
    return description.isEmpty() ? QAccessibleWidget::localizedActionDescription(actionName) : description;
}

void AccessibleSkinControl::doAction(const QString& actionName)
{
    traits_.run(actionName);
}

QStringList AccessibleSkinControl::keyBindingsForAction(const QString& actionName) const
{
    const QString key = traits_.keyFor(actionName);
    // With no key the list itself is empty, rather than holding one empty entry.
    return key.isEmpty() ? QStringList() : QStringList{key};
}

} // namespace tactavo
