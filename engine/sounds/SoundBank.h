#pragma once

#include <QByteArray>

#include <array>
#include <span>

namespace tactavo {

// The fifteen built-in percussion items, five sets of three. Item k belongs to sound set
// k / 3 + 1 and has the role k % 3: 0 the beat, 1 the accent, 2 the tuplet click. Each item
// is a whole RIFF WAVE image; the engine finds items by index, the names are labels.
class SoundBank {
public:
    static constexpr int ItemCount = 15;

    // Loads the built-in items.
    SoundBank();
    // A bank of other images, in the same order of sets and roles.
    explicit SoundBank(std::array<QByteArray, ItemCount> items);

    std::span<const char> item(int index) const;
    static const char* name(int index);

private:
    std::array<QByteArray, ItemCount> items_;
};

} // namespace tactavo
