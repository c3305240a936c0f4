#pragma once

#include "engine/panel/Indicator.h"

namespace tactavo {

// A view on a strip of same-sized pictures that shows exactly one frame.
class Strip : public Indicator {
    Q_OBJECT
public:
    Strip(int frameCount, bool visible = true, QObject* parent = nullptr);

    int frame() const { return frame_; }
    int frameCount() const { return frameCount_; }
    // A frame outside the strip is ignored, as the picture list has nothing to show.
    void setFrame(int frame);

private:
    int frame_ = 0;
    int frameCount_;
};

} // namespace tactavo
