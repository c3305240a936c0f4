#pragma once

#include <QPoint>

class QWidget;

namespace tactavo {

// A left click at a point of control, delivered as the window system delivers one:
// a press, then a release at the same point. Controls activated for assistive
// technology take the very path a pointer click takes.
void clickAt(QWidget* control, QPoint at);

} // namespace tactavo
