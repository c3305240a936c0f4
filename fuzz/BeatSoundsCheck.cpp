/*
 * Turns the input into a tempo, a tuplet and one sound image, runs the beat-sound preparation on
 * them and compares the resulting blocks with their sources. The image takes either the beat and
 * accent places or the tuplet place in a bank otherwise filled with shortened built-in sounds. A
 * refusal carrying the RIFF walker's message ends the check as Rejected, while a broken promise
 * throws out of it. The bank's items only borrow their bytes, from the input or from the static
 * built-in images, so both must stay in place during a check.
 */
#include "fuzz/ReaderChecks.h"

#include "engine/Settings.h"
#include "engine/sounds/BeatSounds.h"
#include "engine/sounds/RiffImage.h"
#include "engine/sounds/SoundBank.h"
#include "fuzz/ShortenedImage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace tactavo {

namespace {

constexpr std::size_t HeaderBytes = 3;
constexpr int SoundSet = 1;

void require(bool holds, const char* promise)
{
    requirePromise(holds, "beat-sound preparation", promise);
}

// The array points at the caller's bytes without copying them, so they must outlive it and its
// shared copies.
QByteArray unowned(std::span<const char> bytes)
{
    return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The built-in sounds cut to 20000 bytes of samples: longer than a block at the fastest
// tempos, shorter at the slowest, so both ways a block ends are reached, and a run costs
// a sixth of what the whole sounds would.
constexpr std::size_t BuiltInDataBytes = 20000;

const std::array<std::string, SoundBank::ItemCount>& builtIn()
{
    // Built on the first call and kept, so later runs skip the cutting and views of these strings
    // stay valid.
    static const auto items = [] {
        const SoundBank bank;
        std::array<std::string, SoundBank::ItemCount> cut;
        for (int k = 0; k < SoundBank::ItemCount; ++k)
            cut[k] = shortenedImage(bank.item(k), BuiltInDataBytes);
        return cut;
    }();
    return items;
}

int16_t sampleOf(const char* at)
{
    // Copied rather than read through a cast pointer, because the image starts three bytes into
    // the input and a sample may sit at an odd address.
    int16_t value;
    std::memcpy(&value, at, 2);
    return value;
}

// The first sample of the click pattern: the tuplet sound's first two bytes from its data
// offset on, as far as the stream has them, zero after.
int16_t firstClickSample(std::span<const char> tuplet)
{
    const std::size_t offset = RiffImage(tuplet).dataOffset();
    char two[2] = {0, 0};
    std::memcpy(two, tuplet.data() + offset, std::min<std::size_t>(2, tuplet.size() - offset));
    return sampleOf(two);
}

// One block as prepared from its source image: where the data starts, how long it is, and
// what its first sample must be.
void checkBlock(std::span<const char> block, std::span<const char> source, const WaveStream& wave,
                const Settings& settings, std::span<const char> tuplet)
{
    require(wave.size() == source.size(), "a working stream changed its length");
    const std::size_t offset = RiffImage(source).dataOffset();
    require(std::equal(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(offset), wave.bytes().begin()),
            "the header of a sound was changed");
    const auto beatBytes = static_cast<std::size_t>(settings.beatBytes);
    // Compares addresses, not contents: the block has to be a view into the working stream itself.
    require(block.data() == wave.bytes().data() + offset, "a block that does not start at the samples");
    // The sound's length runs to the end of the image, not of its data chunk. With 20000 bytes
    // after the offset, a beat of 30000 bytes gives a block of 20000 and a beat of 15000 gives
    // 15000.
    require(block.size() == std::min(beatBytes, source.size() - offset),
            "a block longer than its beat or its sound, or cut short");
    // Fewer than two bytes hold no whole sample to compare.
    if (block.size() < 2)
        return;
    const int16_t original = sampleOf(source.data() + offset);
    // The sum needs 32 bits: 30000 and 20000 make 50000, past the 16-bit range, and halve to
    // 25000. The division rounds towards zero, so -4 and 1 give -1.
    const int16_t expected = settings.tuplet <= 1
        ? original
        : static_cast<int16_t>((int32_t{firstClickSample(tuplet)} + original) / 2);
    require(sampleOf(block.data()) == expected, "the first sample is not the sound and the click mixed");
    if (settings.tuplet <= 1)
        require(std::equal(block.begin(), block.end(), source.begin() + static_cast<std::ptrdiff_t>(offset)),
                "an unmixed block that differs from its sound");
}

} // namespace

ReaderOutcome checkBeatSounds(std::span<const char> input)
{
    if (input.size() < HeaderBytes)
        return ReaderOutcome::Rejected;
    // Going through unsigned char keeps a byte of 0x80 or more from spreading its sign over the
    // upper bits. Bytes 3C 00 give 60, hence tempo 100.
    const auto tempoBytes = static_cast<unsigned>(static_cast<unsigned char>(input[0]))
        | static_cast<unsigned>(static_cast<unsigned char>(input[1])) << 8;
    const auto roleByte = static_cast<unsigned char>(input[2]);
    const bool imageIsTuplet = (roleByte & 0x80) != 0;
    const std::span<const char> image = input.subspan(HeaderBytes);

    Settings settings;
    settings.tempo = static_cast<int32_t>(40 + tempoBytes % 281);
    settings.beatBytes = beatBytesForTempo(settings.tempo);
    // A role byte of 0x86 puts the image in the tuplet place and leaves 6 in the low bits, hence
    // tuplet 7.
    settings.tuplet = static_cast<int32_t>(1 + (roleByte & 0x7F) % 10);
    settings.soundSet = SoundSet;

    // Each set takes three neighbouring items in the order beat, accent, tuplet, so set 1 starts
    // at item 0.
    const int first = 3 * (SoundSet - 1);
    const std::span<const char> beat = imageIsTuplet ? builtIn()[first] : image;
    const std::span<const char> accent = imageIsTuplet ? builtIn()[first + 1] : image;
    const std::span<const char> tuplet = imageIsTuplet ? image : builtIn()[first + 2];
    std::array<QByteArray, SoundBank::ItemCount> items;
    for (int k = 0; k < SoundBank::ItemCount; ++k)
        items[k] = unowned(builtIn()[k]);
    items[first] = unowned(beat);
    items[first + 1] = unowned(accent);
    items[first + 2] = unowned(tuplet);
    const SoundBank bank(items);

    BeatSounds sounds(settings, bank);
    std::span<const char> accentBlock;
    std::span<const char> plainBlock;
    // Only runtime errors are caught, and one without the walker's message fails the promise below
    // instead of passing as a refusal.
    try {
        sounds.prepareBeatSounds(settings.tuplet);
        accentBlock = sounds.accentBlock();
        plainBlock = sounds.plainBlock();
    } catch (const std::runtime_error& e) {
        require(isMalformedImageError(e), "refusal without its message");
        return ReaderOutcome::Rejected;
    }
    checkBlock(accentBlock, accent, sounds.accentWave(), settings, tuplet);
    checkBlock(plainBlock, beat, sounds.beatWave(), settings, tuplet);
    require(sounds.tupletWave().size() == tuplet.size(), "the tuplet stream changed its length");
    return ReaderOutcome::Accepted;
}

} // namespace tactavo
