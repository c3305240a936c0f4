/*
 * Holds one wave format as raw bytes, each field kept at a fixed little-endian offset. The getters
 * and setters all go through the four read and write helpers at the end, so the buffer can be
 * compared, copied and stored whole without converting anything. A setter touches its own field
 * alone: a caller that changes channels, rate or bits must also set the alignment and the bytes
 * per second that follow from them.
 */
#include "TkaWaveFormat.h"

#include "AudioConsts.h"
#include "EACMError.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {
// The fields lie without gaps: two bytes each, except the rate and the bytes per second with four,
// so the extra size at 16 ends at byte 18.
constexpr int TagOffset = 0;
constexpr int ChannelsOffset = 2;
constexpr int RateOffset = 4;
constexpr int BytesPerSecOffset = 8;
constexpr int AlignOffset = 12;
constexpr int BitsOffset = 14;
constexpr int ExtraOffset = 16;
} // namespace

TkaWaveFormat::TkaWaveFormat()
{
    SetDefaults();
}

uint16_t TkaWaveFormat::FormatTag() const { return read16(TagOffset); }
uint16_t TkaWaveFormat::Channels() const { return read16(ChannelsOffset); }
uint32_t TkaWaveFormat::SamplesPerSec() const { return read32(RateOffset); }
uint32_t TkaWaveFormat::AvgBytesPerSec() const { return read32(BytesPerSecOffset); }
uint16_t TkaWaveFormat::BlockAlign() const { return read16(AlignOffset); }
uint16_t TkaWaveFormat::BitsPerSample() const { return read16(BitsOffset); }
uint16_t TkaWaveFormat::ExtraSize() const { return read16(ExtraOffset); }

void TkaWaveFormat::SetFormatTag(uint16_t value) { write16(TagOffset, value); }
void TkaWaveFormat::SetChannels(uint16_t value) { write16(ChannelsOffset, value); }
void TkaWaveFormat::SetSamplesPerSec(uint32_t value) { write32(RateOffset, value); }
void TkaWaveFormat::SetAvgBytesPerSec(uint32_t value) { write32(BytesPerSecOffset, value); }
void TkaWaveFormat::SetBlockAlign(uint16_t value) { write16(AlignOffset, value); }
void TkaWaveFormat::SetBitsPerSample(uint16_t value) { write16(BitsOffset, value); }

void TkaWaveFormat::SetExtraSize(uint16_t value)
{
    // Checked before the write, so a refused size leaves the old count in place. Only the count
    // changes; the extra bytes themselves are not touched.
    if (HeaderSize + value > BufferSize)
        throw EACMError(AudioConsts::FormatBufferTooSmall);
    write16(ExtraOffset, value);
}

bool TkaWaveFormat::IsEqual(const TkaWaveFormat& other) const
{
    return buffer_ == other.buffer_;
}

void TkaWaveFormat::SetDefaults()
{
    // The values must agree: 2 channels of 8 bits make an alignment of 2, and 11025 * 2 gives
    // 22050 bytes per second.
    SetFormatTag(PcmTag);
    SetChannels(2);
    SetSamplesPerSec(11025);
    SetAvgBytesPerSec(22050);
    SetBlockAlign(2);
    SetBitsPerSample(8);
    SetExtraSize(0);
}

void TkaWaveFormat::Assign(const TkaWaveFormat& source)
{
    buffer_ = source.buffer_;
}

QByteArray TkaWaveFormat::FormatBuffer() const
{
    return QByteArray(reinterpret_cast<const char*>(buffer_.data()), BufferSize);
}

void TkaWaveFormat::ReadFormatBuffer(QByteArrayView stored)
{
    // A longer value is cut at the buffer's end; a shorter one replaces only the front.
    const auto count = std::min<qsizetype>(stored.size(), BufferSize);
    std::memcpy(buffer_.data(), stored.data(), static_cast<size_t>(count));
}

uint16_t TkaWaveFormat::read16(int offset) const
{
    return qFromLittleEndian<uint16_t>(buffer_.data() + offset);
}

uint32_t TkaWaveFormat::read32(int offset) const
{
    return qFromLittleEndian<uint32_t>(buffer_.data() + offset);
}

void TkaWaveFormat::write16(int offset, uint16_t value)
{
    qToLittleEndian(value, buffer_.data() + offset);
}

void TkaWaveFormat::write32(int offset, uint32_t value)
{
    qToLittleEndian(value, buffer_.data() + offset);
}
