/*
 * Loads the tone's image at construction and finds its samples by walking the chunks.
 */
#include "engine/sounds/ReferenceTone.h"

#include "engine/sounds/RiffImage.h"
#include "engine/sounds/SoundResource.h"
#include "resources/sounds/BankItems.h"

namespace tactavo {

ReferenceTone::ReferenceTone() : image_(loadSoundResource(QString::fromLatin1(referenceToneFile)))
{
    const RiffImage riff(image());
    // A view into image_'s bytes, not a copy, so image_ must not be modified or replaced
    // afterwards.
    samples_ = image().subspan(riff.dataOffset(), riff.dataBytes());
}

std::span<const char> ReferenceTone::image() const
{
    // constData does not detach, so samples_ stays valid.
    return {image_.constData(), static_cast<std::size_t>(image_.size())};
}

std::span<const char> ReferenceTone::samples() const
{
    return samples_;
}

} // namespace tactavo
