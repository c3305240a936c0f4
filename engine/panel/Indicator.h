#pragma once

#include <QObject>

namespace tactavo {

// What the engine can do to any control on the panel: show or hide it. Widgets
// repaint from changed(); the engine never needs a window to run.
class Indicator : public QObject {
    Q_OBJECT
public:
    explicit Indicator(bool visible = true, QObject* parent = nullptr);

    bool visible() const { return visible_; }
    void setVisible(bool visible);

signals:
    void changed();

private:
    bool visible_;
};

} // namespace tactavo
