#pragma once

#include <QPoint>
#include <QRect>

namespace tactavo {

// Where a window dragged to `frame` comes to rest: each edge closer than `distance`
// pixels to the same edge of the work area is pulled onto it.
QPoint snapToWorkArea(const QRect& frame, const QRect& workArea, int distance);

} // namespace tactavo
