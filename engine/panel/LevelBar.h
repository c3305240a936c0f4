#pragma once

#include "engine/panel/Indicator.h"

namespace tactavo {

// A picture shown clipped to a width: the volume bar on the LCD.
class LevelBar : public Indicator {
    Q_OBJECT
public:
    explicit LevelBar(int width, QObject* parent = nullptr);

    int width() const { return width_; }
    void setWidth(int width);

private:
    int width_;
};

} // namespace tactavo
