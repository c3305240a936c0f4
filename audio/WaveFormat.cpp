/*
 * Keeps a wave format as the very bytes that are stored and passed on, so no separate fields have
 * to be kept in step with them. Named access goes through the little-endian helpers at the end,
 * while comparing, assigning and storing work on the entire buffer. Nothing is derived
 * automatically: after a change of channels, rate or bits the caller sets block alignment and
 * bytes per second itself.
 */
#include "audio/WaveFormat.h"

#include "audio/AudioError.h"
#include "audio/AudioMessages.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace tactavo {

namespace {
constexpr int TagOffset = 0;
constexpr int ChannelsOffset = 2;
constexpr int RateOffset = 4;
constexpr int BytesPerSecOffset = 8;
constexpr int AlignOffset = 12;
constexpr int BitsOffset = 14;
constexpr int ExtraOffset = 16;
} // namespace

WaveFormat::WaveFormat()
{
    // The buffer starts zeroed, so two newly built formats are equal in their unused bytes too.
    setDefaults();
}

uint16_t WaveFormat::formatTag() const
{
    return read16(TagOffset);
}
uint16_t WaveFormat::channels() const
{
    return read16(ChannelsOffset);
}
uint32_t WaveFormat::sampleRate() const
{
    return read32(RateOffset);
}
uint32_t WaveFormat::bytesPerSecond() const
{
    return read32(BytesPerSecOffset);
}
uint16_t WaveFormat::blockAlign() const
{
    return read16(AlignOffset);
}
uint16_t WaveFormat::bitsPerSample() const
{
    return read16(BitsOffset);
}
uint16_t WaveFormat::extraSize() const
{
    return read16(ExtraOffset);
}

void WaveFormat::setFormatTag(uint16_t value)
{
    write16(TagOffset, value);
}
void WaveFormat::setChannels(uint16_t value)
{
    write16(ChannelsOffset, value);
}
void WaveFormat::setSampleRate(uint32_t value)
{
    write32(RateOffset, value);
}
void WaveFormat::setBytesPerSecond(uint32_t value)
{
    write32(BytesPerSecOffset, value);
}
void WaveFormat::setBlockAlign(uint16_t value)
{
    write16(AlignOffset, value);
}
void WaveFormat::setBitsPerSample(uint16_t value)
{
    write16(BitsOffset, value);
}

void WaveFormat::setExtraSize(uint16_t value)
{
    // The sum is an int and cannot wrap: 494 extra bytes fill the buffer exactly (18 + 494 = 512),
    // and 495 is the first value refused.
    if (HeaderSize + value > BufferSize)
        throw AudioError(AudioMessages::FormatBufferTooSmall);
    write16(ExtraOffset, value);
}

bool WaveFormat::isEqual(const WaveFormat& other) const
{
    return buffer_ == other.buffer_;
}

void WaveFormat::setDefaults()
{
    // Only the 18 header bytes are rewritten. Extra bytes from an earlier readFormatBuffer stay
    // behind the count of 0 and still take part in isEqual.
    setFormatTag(PcmTag);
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
    return QByteArray(reinterpret_cast<const char*>(buffer_.data()), BufferSize);
}

void WaveFormat::readFormatBuffer(QByteArrayView stored)
{
    // An empty view may have no data at all, and memcpy from a null pointer is undefined
    // even for zero bytes.
    const auto count = std::min<qsizetype>(stored.size(), BufferSize);
    if (count > 0)
        std::memcpy(buffer_.data(), stored.data(), static_cast<size_t>(count));
}

uint16_t WaveFormat::read16(int offset) const
{
    // The conversion works from a byte pointer, so neither the machine's byte order nor the
    // field's alignment matters.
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
    // Low byte first: a rate of 11025 (0x2B11) is stored as 11 2B 00 00 from offset 4.
    qToLittleEndian(value, buffer_.data() + offset);
}

} // namespace tactavo
