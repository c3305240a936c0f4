#pragma once

#include "resources/sounds/BankItems.h"

#include <QByteArray>

#include <array>
#include <span>

namespace tactavo {

// The fifteen built-in percussion items of bankItems, five sets of three. Item k belongs to
// sound set k / 3 + 1 and has the role k % 3: 0 the beat, 1 the accent, 2 the tuplet click.
// Each item is a whole RIFF WAVE image; the engine finds items by index, the names are labels.
class SoundBank {
public:
    static constexpr int ItemCount = static_cast<int>(bankItems.size());

    // The built-in items, each looked up when first asked for: even a look-up brings the
    // pages around an item into memory, and a session mostly plays one set.
    SoundBank() = default;
    // A bank of other images, in the same order of sets and roles.
    explicit SoundBank(std::array<QByteArray, ItemCount> items);

    std::span<const char> item(int index) const;
    static const char* name(int index);

private:
    mutable std::array<QByteArray, ItemCount> items_;
    bool builtIn_ = true;
};

} // namespace tactavo
