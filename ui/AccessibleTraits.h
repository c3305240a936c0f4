#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace tactavo {

// What assistive technology needs to know of a panel control that a plain widget
// cannot tell it: what kind of control it is, what it shows and what a user can make
// it do. It lives as a child of the control; the control's name and description are
// the widget's own accessible name and description.
class AccessibleTraits : public QObject {
    Q_OBJECT
public:
    // A value a number stands for, within its range; set changes it the way the control
    // does, so setting need not land exactly on the number asked for.
    struct Number {
        std::function<int()> current;
        int minimum = 0;
        int maximum = 0;
        std::function<void(int)> set;
    };
    // Something the user can make the control do: one of the standard action names,
    // what it does in the panel's words, and the panel key that does the same now, if
    // one does.
    struct Action {
        QString name;
        QString description;
        std::function<QString()> key;
        std::function<void()> run;
    };

    AccessibleTraits(QWidget& control, QAccessible::Role role);

    // Gives control its role, name and description; the traits are the control's, for
    // its value and actions.
    static AccessibleTraits& give(QWidget& control, QAccessible::Role role, const QString& name,
                                  const QString& description);
    // The traits given to control, if any.
    static AccessibleTraits* of(const QObject* control);

    QAccessible::Role role() const { return role_; }

    void setValueText(std::function<QString()> text) { valueText_ = std::move(text); }
    QString valueText() const { return valueText_ ? valueText_() : QString(); }
    void setNumber(Number number) { number_ = std::move(number); }
    const std::optional<Number>& number() const { return number_; }
    // What a change of value is reported with: the number where there is one, else the text.
    QVariant value() const;

    void addAction(Action action) { actions_.push_back(std::move(action)); }
    QStringList actionNames() const;
    QString descriptionOf(const QString& actionName) const;
    QString keyFor(const QString& actionName) const;
    void run(const QString& actionName) const;

private:
    QAccessible::Role role_;
    std::function<QString()> valueText_;
    std::optional<Number> number_;
    std::vector<Action> actions_;

    const Action* find(const QString& actionName) const;
};

} // namespace tactavo
