/*
 * Answers questions about a control's value and keys by calling stored callbacks when asked, so
 * the answers follow the control without being refreshed. give() attaches the traits as a child of
 * the control, which is where of() finds them again.
 */
#include "ui/AccessibleTraits.h"

#include <QVariant>
#include <QWidget>

namespace tactavo {

AccessibleTraits::AccessibleTraits(QWidget& control, QAccessible::Role role) : QObject(&control), role_(role)
{
}

// The traits go first: naming a control may make Qt build its interface at once.
AccessibleTraits& AccessibleTraits::give(QWidget& control, QAccessible::Role role, const QString& name,
                                         const QString& description)
{
    // The control owns the traits as their QObject parent and deletes them with itself.
    auto* traits = new AccessibleTraits(control, role);
    control.setAccessibleName(name);
    control.setAccessibleDescription(description);
    return *traits;
}

AccessibleTraits* AccessibleTraits::of(const QObject* control)
{
    // Direct children only, so a container doesn't pick up the traits of a control nested inside
    // it.
    return control ? control->findChild<AccessibleTraits*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QVariant AccessibleTraits::value() const
{
    if (number_)
        return number_->current();
    return valueText();
}

QStringList AccessibleTraits::actionNames() const
{
    QStringList names;
    for (const Action& action : actions_)
        names << action.name;
    return names;
}

const AccessibleTraits::Action* AccessibleTraits::find(const QString& actionName) const
{
    // The first match wins if names repeat; the pointer is good only until actions_ next grows.
    for (const Action& action : actions_)
        if (action.name == actionName)
            return &action;
    return nullptr;
}

QString AccessibleTraits::descriptionOf(const QString& actionName) const
{
    const Action* action = find(actionName);
    return action ? action->description : QString();
}

QString AccessibleTraits::keyFor(const QString& actionName) const
{
    const Action* action = find(actionName);
    // An action without a key callback gives an empty string, as an unknown name does.
    return action && action->key ? action->key() : QString();
}

void AccessibleTraits::run(const QString& actionName) const
{
    if (const Action* action = find(actionName))
        action->run();
}

} // namespace tactavo
