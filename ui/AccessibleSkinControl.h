#pragma once

#include <QAccessibleWidget>

namespace tactavo {

class AccessibleTraits;

// How assistive technology sees a panel control that carries AccessibleTraits: the
// role, value and actions come from the traits, everything else (name, description,
// place, visibility) from the widget as for any other.
class AccessibleSkinControl : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    AccessibleSkinControl(QWidget* control, const AccessibleTraits& traits);

    // The factory to install with QAccessible::installFactory: an interface for every
    // object that carries traits, none for any other.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    QStringList actionNames() const override;
    QString localizedActionDescription(const QString& actionName) const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    const AccessibleTraits& traits_;
};

} // namespace tactavo
