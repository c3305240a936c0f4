/*
 * Keeps an audio format as raw bytes and gives typed access to its header fields. Each getter and
 * setter pairs a field offset with a 16-bit or 32-bit helper that converts between host order and
 * little-endian, so the buffer itself is what gets compared, copied and stored. No field is
 * derived from another: code that changes the channels or the sample rate must also set the byte
 * rate and the block align.
 */
#include "audio/WaveFormat.h"

#include "audio/AudioError.h"
#include "audio/AudioMessages.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace tactavo {

namespace {
// The fields are packed without gaps; the last one starts at 16 and takes two bytes, so it ends
// exactly at headerSize.
constexpr int tagOffset = 0;
constexpr int channelsOffset = 2;
constexpr int rateOffset = 4;
constexpr int bytesPerSecOffset = 8;
constexpr int alignOffset = 12;
constexpr int bitsOffset = 14;
constexpr int extraOffset = 16;
} // namespace

WaveFormat::WaveFormat()
{
    setDefaults();
}

uint16_t WaveFormat::formatTag() const
{
    return read16(tagOffset);
}
uint16_t WaveFormat::channels() const
{
    return read16(channelsOffset);
}
uint32_t WaveFormat::sampleRate() const
{
    return read32(rateOffset);
}
uint32_t WaveFormat::bytesPerSecond() const
{
    return read32(bytesPerSecOffset);
}
uint16_t WaveFormat::blockAlign() const
{
    return read16(alignOffset);
}
uint16_t WaveFormat::bitsPerSample() const
{
    return read16(bitsOffset);
}
uint16_t WaveFormat::extraSize() const
{
    return read16(extraOffset);
}

void WaveFormat::setFormatTag(uint16_t value)
{
    write16(tagOffset, value);
}
void WaveFormat::setChannels(uint16_t value)
{
    write16(channelsOffset, value);
}
void WaveFormat::setSampleRate(uint32_t value)
{
    write32(rateOffset, value);
}
void WaveFormat::setBytesPerSecond(uint32_t value)
{
    write32(bytesPerSecOffset, value);
}
void WaveFormat::setBlockAlign(uint16_t value)
{
    write16(alignOffset, value);
}
void WaveFormat::setBitsPerSample(uint16_t value)
{
    write16(bitsOffset, value);
}

void WaveFormat::setExtraSize(uint16_t value)
{
    // The sum is computed as int, so a large value cannot wrap: 494 extra bytes give 512 and fit,
    // 495 throw before anything is written.
    if (headerSize + value > bufferSize)
        throw AudioError(AudioMessages::formatBufferTooSmall);
    write16(extraOffset, value);
}

bool WaveFormat::isEqual(const WaveFormat& other) const
{
    return buffer_ == other.buffer_;
}

// Only the header is rewritten. Extra bytes left by an earlier format stay in the buffer, so
// isEqual can still tell such an object from a fresh one.
void WaveFormat::setDefaults()
{
    setFormatTag(pcmTag);
    setChannels(2);
    setSampleRate(11025);
    setBytesPerSecond(22050);
    setBlockAlign(2);
    setBitsPerSample(8);
    setExtraSize(0);
}

void WaveFormat::assign(const WaveFormat& source)
{
    buffer_ = source.buffer_;
}

QByteArray WaveFormat::formatBuffer() const
{
    return QByteArray(reinterpret_cast<const char*>(buffer_.data()), bufferSize);
}

void WaveFormat::readFormatBuffer(QByteArrayView stored)
{
    // An empty view may have no data at all, and memcpy from a null pointer is undefined
    // even for zero bytes.
    const auto count = std::min<qsizetype>(stored.size(), bufferSize);
    if (count > 0)
        std::memcpy(buffer_.data(), stored.data(), static_cast<size_t>(count));
}

uint16_t WaveFormat::read16(int offset) const
{
    return qFromLittleEndian<uint16_t>(buffer_.data() + offset);
}

uint32_t WaveFormat::read32(int offset) const
{
    return qFromLittleEndian<uint32_t>(buffer_.data() + offset);
}

void WaveFormat::write16(int offset, uint16_t value)
{
    qToLittleEndian(value, buffer_.data() + offset);
}

void WaveFormat::write32(int offset, uint32_t value)
{
    qToLittleEndian(value, buffer_.data() + offset);
}

} // namespace tactavo
