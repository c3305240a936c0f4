// Writes the seed corpus of the fuzz targets into <folder>/<target>/: valid inputs cut
// down from the program's own sounds and output format, and truncated and corrupted ones
// made from them. File names say what the corpus replay test expects: "valid-" inputs are
// accepted, "bad-" ones refused. Usage: tactavo_make_corpus <folder>   (fuzz/corpus)

#include "audio/WaveFormat.h"
#include "engine/sounds/BeatOutputFormat.h"
#include "engine/sounds/ReferenceTone.h"
#include "engine/sounds/RiffImage.h"
#include "engine/sounds/SoundBank.h"
#include "fuzz/ShortenedImage.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

using Bytes = std::string;

// Stores the low bytes of the value, lowest first, over bytes that must already exist: 0x10000 in
// four bytes becomes 00 00 01 00.
void setLe(Bytes& bytes, std::size_t at, uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i) & 0xFF);
}

Bytes le(uint32_t value, int width)
{
    Bytes bytes(static_cast<std::size_t>(width), '\0');
    setLe(bytes, 0, value, width);
    return bytes;
}

// The image with a chunk of the given tag and body (padded when odd) before its data chunk.
Bytes withChunkBeforeData(const Bytes& image, const Bytes& tag, const Bytes& body, uint32_t declared)
{
    // The data chunk's tag and size fill the eight bytes before its samples, so this is where that
    // chunk begins.
    const std::size_t at = tactavo::RiffImage(image).dataOffset() - 8;
    // The declared size is independent of the body, which lets a caller store a false one. A body
    // of "abc" declared as 3 gets a pad byte that the size does not count.
    Bytes chunk = tag + le(declared, 4) + body + (body.size() % 2 ? Bytes(1, '\0') : Bytes());
    Bytes out = image.substr(0, at) + chunk + image.substr(at);
    // The RIFF size leaves out its own tag and size field, the first eight bytes.
    setLe(out, 4, static_cast<uint32_t>(out.size() - 8), 4);
    return out;
}

Bytes bankItem(const tactavo::SoundBank& bank, int index, std::size_t dataBytes)
{
    return tactavo::shortenedImage(bank.item(index), dataBytes);
}

// Tempo 40 + value % 281, then the tuplet byte (top bit: the image is the tuplet sound).
Bytes beatInput(int tempo, int tuplet, bool imageIsTuplet, const Bytes& image)
{
    // Reverses the decoding in checkBeatSounds: tempo 100 is stored as 60 0, and tuplet 7 with a
    // click image as 6 | 0x80 = 0x86. Tempos of 40 to 320 and tuplets of 1 to 10 come back
    // unchanged.
    return le(static_cast<uint32_t>(tempo - 40), 2)
        + le(static_cast<uint32_t>((tuplet - 1) | (imageIsTuplet ? 0x80 : 0)), 1) + image;
}

void write(const std::filesystem::path& folder, const std::string& name, const Bytes& bytes)
{
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state too, so one test covers opening and
    // writing.
    if (!out)
        throw std::runtime_error("cannot write " + (folder / name).string());
}

void writeRiffImages(const std::filesystem::path& folder, const tactavo::SoundBank& bank)
{
    // The fixed offsets below count on a 16-byte format chunk: its size at 16, the data tag at 36,
    // the data size at 40 and the samples from 44.
    const Bytes zoom = bankItem(bank, 0, 2048);
    const tactavo::ReferenceTone tone;
    write(folder, "valid-zoom.wav", zoom);
    write(folder, "valid-hat.wav", bankItem(bank, 14, 1024));
    write(folder, "valid-reference-tone.wav", tactavo::shortenedImage(tone.image(), 1024)); // 18-byte format chunk
    write(folder, "valid-odd-chunk-before-data.wav", withChunkBeforeData(zoom, "LIST", "abc", 3));
    // Neither size field counts the four added bytes, so they lie beyond the announced end.
    write(folder, "valid-trailing-bytes.wav", zoom + "junk");
    Bytes noisy = zoom;
    // Starting at 44 leaves the headers intact, so only sample values change.
    for (std::size_t i = 44; i < noisy.size(); i += 7)
        noisy[i] = static_cast<char>(noisy[i] ^ 0x5A);
    write(folder, "valid-corrupted-samples.wav", noisy);

    write(folder, "bad-empty.wav", "");
    // One byte short of the 12 that the RIFF header and form type take.
    write(folder, "bad-truncated-header.wav", zoom.substr(0, 11));
    // The size fields still announce all 2048 sample bytes, 100 more than are left.
    write(folder, "bad-cut-short.wav", zoom.substr(0, zoom.size() - 100));
    // The format chunk's body covers bytes 20 to 35, so the cut falls inside it.
    write(folder, "bad-cut-in-format.wav", zoom.substr(0, 30));
    Bytes wrongForm = zoom;
    wrongForm.replace(8, 4, "AVI ");
    write(folder, "bad-not-wave.wav", wrongForm);
    Bytes noData = zoom;
    noData.replace(36, 4, "dat_");
    write(folder, "bad-no-data-chunk.wav", noData);
    Bytes dataTooLong = zoom;
    // Declares 65536 bytes of samples where 2048 follow.
    setLe(dataTooLong, 40, 0x10000, 4);
    write(folder, "bad-data-past-the-end.wav", dataTooLong);
    Bytes shortFormat = zoom;
    setLe(shortFormat, 16, 12, 4);
    write(folder, "bad-format-under-14-bytes.wav", shortFormat);
    // In 32 bits, 0xFFFFFFFE plus the 8 bytes of the chunk header wraps to 6, so a walker adding
    // them that way would take the chunk for one that fits.
    write(folder, "bad-chunk-size-wraps.wav", withChunkBeforeData(zoom, "LIST", "abcd", 0xFFFFFFFE));
}

void writeFormats(const std::filesystem::path& folder)
{
    // Held in a variable because the pointer taken on the next line is valid only while the array
    // lives.
    const QByteArray stored = tactavo::beatOutputFormat().formatBuffer();
    const Bytes beat(stored.constData(), static_cast<std::size_t>(stored.size()));
    const QByteArray defaults = tactavo::WaveFormat().formatBuffer();
    write(folder, "valid-beat-output.fmt", beat);
    write(folder, "valid-defaults.fmt", Bytes(defaults.constData(), static_cast<std::size_t>(defaults.size())));
    // Eighteen bytes end just after the extra-size field, the last one in the header.
    write(folder, "valid-header-only.fmt", beat.substr(0, 18));
    write(folder, "valid-first-20-bytes.fmt", beat.substr(0, 20));
    write(folder, "valid-one-byte.fmt", beat.substr(0, 1));
    write(folder, "valid-empty.fmt", "");
    // 512 + 88 = 600 bytes, of which the reader takes the first 512.
    write(folder, "valid-longer-than-512.fmt", beat + Bytes(88, '\x11'));
    Bytes most = beat;
    // The largest extra size that fits: 18 + 494 fills the 512-byte buffer exactly, and 495 below
    // is one too many.
    setLe(most, 16, 494, 2);
    write(folder, "valid-494-extra-bytes.fmt", most);
    Bytes tooMany = beat;
    setLe(tooMany, 16, 495, 2);
    write(folder, "bad-495-extra-bytes.fmt", tooMany);
    setLe(tooMany, 16, 0xFFFF, 2);
    // Cut after the header, so the claim of 65535 extra bytes has none behind it.
    write(folder, "bad-65535-extra-bytes.fmt", tooMany.substr(0, 18));
}

void writeBeatInputs(const std::filesystem::path& folder, const tactavo::SoundBank& bank)
{
    const Bytes snare = bankItem(bank, 12, 3000);
    const Bytes maracas = bankItem(bank, 2, 2000);
    write(folder, "valid-tempo-100-unmixed.bin", beatInput(100, 1, false, snare));
    write(folder, "valid-tempo-100-tuplet-7.bin", beatInput(100, 7, false, snare));
    write(folder, "valid-tempo-320-tuplet-10.bin", beatInput(320, 10, false, snare));
    write(folder, "valid-tempo-40-tuplet-3-click.bin", beatInput(40, 3, true, maracas));
    write(folder, "valid-tempo-41-tuplet-2-click.bin", beatInput(41, 2, true, maracas));
    // An empty data chunk is still a valid image; its beat and accent blocks come out empty.
    write(folder, "valid-no-samples.bin", beatInput(120, 4, false, tactavo::shortenedImage(bank.item(12), 0)));
    // One byte cannot hold the three that come before the image, so the check rejects it before
    // looking for a sound.
    write(folder, "bad-too-short.bin", "\x3c");
    // The header still announces 3000 sample bytes, but the whole image is now 1000 bytes long.
    write(folder, "bad-cut-short-beat.bin", beatInput(100, 1, false, snare.substr(0, 1000)));
    write(folder, "bad-cut-short-click.bin", beatInput(200, 5, true, maracas.substr(0, 43)));
    Bytes noFormat = snare;
    // The renamed chunk keeps its size, so a walker can still step over it and reach the samples
    // without having met a format.
    noFormat.replace(12, 4, "junk");
    write(folder, "bad-no-format-chunk.bin", beatInput(60, 2, false, noFormat));
}

} // namespace

int main(int argc, char** argv)
{
    // A wrong call exits with 2, and a failure while building or writing the corpus with 1.
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <corpus folder>\n";
        return 2;
    }
    try {
        const std::filesystem::path root = argv[1];
        const tactavo::SoundBank bank;
        writeRiffImages(root / "riff_image", bank);
        writeFormats(root / "wave_format");
        writeBeatInputs(root / "beat_sounds", bank);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
