#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace tactavo {

// Input delivered as the window system delivers it, so that what assistive technology
// does to the panel takes the very path a click or a key takes.

// A left click at a point of control: a press, then a release at the same point.
void clickAt(QWidget* control, QPoint at);

// A key struck on window, typing text: a press, then a release.
void strikeKey(QWidget* window, int key, const QString& text = {});

} // namespace tactavo
