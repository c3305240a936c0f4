/*
 * Hands out sound images by index, loading a built-in one at its first request and keeping it in
 * items_ for later ones.
 */
#include "engine/sounds/SoundBank.h"

#include "engine/sounds/SoundResource.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace tactavo {

namespace {

void checkIndex(int index)
{
    if (index < 0 || index >= SoundBank::ItemCount)
        throw std::out_of_range("No sound item " + std::to_string(index));
}

} // namespace

// With builtIn_ false, a null image among the items is handed out as an empty span and not
// replaced by a built-in sound.
SoundBank::SoundBank(std::array<QByteArray, ItemCount> items) : items_(std::move(items)), builtIn_(false)
{
}

std::span<const char> SoundBank::item(int index) const
{
    checkIndex(index);
    // A reference into the mutable array, so that what is loaded below is kept although the method
    // is const.
    QByteArray& image = items_[index];
    // The four "Maracas" items are one sound, read from the same built-in bytes.
    if (builtIn_ && image.isNull())
        image = loadSoundResource(QString::fromLatin1(bankItems[index].sound->file));
    return {image.constData(), static_cast<std::size_t>(image.size())};
}

const char* SoundBank::name(int index)
{
    checkIndex(index);
    return bankItems[index].name;
}

} // namespace tactavo
