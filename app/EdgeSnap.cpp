/*
 * Snaps left and top first, then tests right and bottom from the adjusted position, so those win
 * when both sides are in range.
 */
#include "app/EdgeSnap.h"

#include <cstdlib>

namespace tactavo {

QPoint snapToWorkArea(const QRect& frame, const QRect& workArea, int distance)
{
    // One past QRect::right(): x 0 and width 1920 give 1920, not 1919.
    const int right = workArea.x() + workArea.width();
    const int bottom = workArea.y() + workArea.height();
    int left = frame.x();
    int top = frame.y();
    if (std::abs(left - workArea.x()) < distance)
        left = workArea.x();
    if (std::abs(top - workArea.y()) < distance)
        top = workArea.y();
    if (std::abs(left + frame.width() - right) < distance)
        left = right - frame.width();
    if (std::abs(top + frame.height() - bottom) < distance)
        top = bottom - frame.height();
    return {left, top};
}

} // namespace tactavo
