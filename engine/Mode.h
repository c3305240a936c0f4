#pragma once

namespace tactavo {

// What the metronome is doing, numbered as the slide switch's positions from the bottom.
enum class Mode { Stop, Start, Auto, A440 };

} // namespace tactavo
