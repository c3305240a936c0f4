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
    SetDefaults();
}

uint16_t WaveFormat::FormatTag() const
{
    return read16(TagOffset);
}
uint16_t WaveFormat::Channels() const
{
    return read16(ChannelsOffset);
}
uint32_t WaveFormat::SampleRate() const
{
    return read32(RateOffset);
}
uint32_t WaveFormat::BytesPerSecond() const
{
    return read32(BytesPerSecOffset);
}
uint16_t WaveFormat::BlockAlign() const
{
    return read16(AlignOffset);
}
uint16_t WaveFormat::BitsPerSample() const
{
    return read16(BitsOffset);
}
uint16_t WaveFormat::ExtraSize() const
{
    return read16(ExtraOffset);
}

void WaveFormat::SetFormatTag(uint16_t value)
{
    write16(TagOffset, value);
}
void WaveFormat::SetChannels(uint16_t value)
{
    write16(ChannelsOffset, value);
}
void WaveFormat::SetSampleRate(uint32_t value)
{
    write32(RateOffset, value);
}
void WaveFormat::SetBytesPerSecond(uint32_t value)
{
    write32(BytesPerSecOffset, value);
}
void WaveFormat::SetBlockAlign(uint16_t value)
{
    write16(AlignOffset, value);
}
void WaveFormat::SetBitsPerSample(uint16_t value)
{
    write16(BitsOffset, value);
}

void WaveFormat::SetExtraSize(uint16_t value)
{
    if (HeaderSize + value > BufferSize)
        throw AudioError(AudioMessages::FormatBufferTooSmall);
    write16(ExtraOffset, value);
}

bool WaveFormat::IsEqual(const WaveFormat& other) const
{
    return buffer_ == other.buffer_;
}

void WaveFormat::SetDefaults()
{
    SetFormatTag(PcmTag);
    SetChannels(2);
    SetSampleRate(11025);
    SetBytesPerSecond(22050);
    SetBlockAlign(2);
    SetBitsPerSample(8);
    SetExtraSize(0);
}

void WaveFormat::Assign(const WaveFormat& source)
{
    buffer_ = source.buffer_;
}

QByteArray WaveFormat::FormatBuffer() const
{
    return QByteArray(reinterpret_cast<const char*>(buffer_.data()), BufferSize);
}

void WaveFormat::ReadFormatBuffer(QByteArrayView stored)
{
    // An empty view may have no data at all, and memcpy from a null pointer is undefined
    // even for zero bytes.
    const auto count = std::min<qsizetype>(stored.size(), BufferSize);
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
