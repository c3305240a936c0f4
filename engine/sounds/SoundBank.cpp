/*
 * Serves sound images by index, loading a built-in one on its first request and keeping it in
 * items_ for later calls. The spans handed out point at the bytes held there, not at copies.
 */
#include "engine/sounds/SoundBank.h"

#include "engine/sounds/SoundResource.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace tactavo {

namespace {

struct ItemSource {
    const char* name;
    const char* file;
};

// The four "Maracas" items are one sound, read from the same built-in bytes.
constexpr std::array<ItemSource, SoundBank::ItemCount> Items = {{
    {"zoom", "zoom.wav"},
    {"clave", "clave.wav"},
    {"Maracas", "maracas.wav"},
    {"Metro Click 1", "metro-click-1.wav"},
    {"lowclave", "lowclave.wav"},
    {"Maracas", "maracas.wav"},
    {"Wood2", "wood2.wav"},
    {"Wood1", "wood1.wav"},
    {"Maracas", "maracas.wav"},
    {"Bongo2", "bongo2.wav"},
    {"Bongo1", "bongo1.wav"},
    {"Maracas", "maracas.wav"},
    {"Snare", "snare.wav"},
    {"Kick", "kick.wav"},
    {"hat", "hat.wav"},
}};

void checkIndex(int index)
{
    if (index < 0 || index >= SoundBank::ItemCount)
        throw std::out_of_range("No sound item " + std::to_string(index));
}

} // namespace

SoundBank::SoundBank(std::array<QByteArray, ItemCount> items) : items_(std::move(items)), builtIn_(false)
{
}

std::span<const char> SoundBank::item(int index) const
{
    checkIndex(index);
    QByteArray& image = items_[index];
    // A null image marks an item not loaded yet. A bank given its own images never loads, so a
    // null one there comes back as an empty span.
    if (builtIn_ && image.isNull())
        image = loadSoundResource(QString::fromLatin1(Items[index].file));
    return {image.constData(), static_cast<std::size_t>(image.size())};
}

const char* SoundBank::name(int index)
{
    checkIndex(index);
    // Static, so this is the built-in label even where a bank was given other images.
    return Items[index].name;
}

} // namespace tactavo
