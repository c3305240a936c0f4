/*
 * Follows a drag on the switch's picture: a press takes hold, and from then until the release each
 * position is turned into a mode for the panel's input.
 */
#include "ui/SwitchSlider.h"

#include "engine/Ranges.h"
#include "engine/input/PanelInput.h"
#include "layout/PanelLayout.h"
#include "ui/SkinWidget.h"

namespace tactavo {

SwitchSlider::SwitchSlider(SkinWidget& picture, PanelInput& input) : QObject(&picture), input_(input)
{
    connect(&picture, &SkinWidget::pressed, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos) { grab(pos); });
    connect(&picture, &SkinWidget::moved, this, &SwitchSlider::slideTo);
    connect(&picture, &SkinWidget::released, this, &SwitchSlider::letGo);
}

// The top gives the highest mode. At a height of 54 with four modes, y = 13 gives 104 / 108 = 0
// steps down and y = 14 gives 112 / 108 = 1. Outside the switch there is no mode, so the last one
// stays.
std::optional<Mode> SwitchSlider::positionAt(int y)
{
    const int height = layout::modeSwitch.height();
    if (y <= 0 || y >= height)
        return std::nullopt;
    // A quarter is 13.5 pixels: y / 13.5 truncated, in whole numbers.
    return static_cast<Mode>(modeRange.high - (2 * y * modeRange.count()) / (2 * height));
}

void SwitchSlider::grab(QPoint pos)
{
    // Set first, because slideTo ignores positions while nothing is held.
    held_ = true;
    slideTo(pos);
}

// The metronome applies a mode only when it really changes.
void SwitchSlider::slideTo(QPoint pos)
{
    if (!held_)
        return;
    if (const std::optional<Mode> mode = positionAt(pos.y()))
        input_.slideSwitchTo(*mode);
}

void SwitchSlider::letGo()
{
    held_ = false;
}

} // namespace tactavo
