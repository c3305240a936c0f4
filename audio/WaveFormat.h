#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstdint>

namespace tactavo {

// One audio stream format: the 18-byte little-endian wave format header followed by the
// format's extra bytes, in a fixed 512-byte buffer that goes to the device unchanged.
// Copies are deep.
class WaveFormat {
public:
    static constexpr int bufferSize = 512;
    static constexpr int headerSize = 18;
    static constexpr uint16_t pcmTag = 1;

    WaveFormat();

    uint16_t formatTag() const;
    uint16_t channels() const;
    uint32_t sampleRate() const;
    uint32_t bytesPerSecond() const;
    uint16_t blockAlign() const;
    uint16_t bitsPerSample() const;
    uint16_t extraSize() const;

    void setFormatTag(uint16_t value);
    void setChannels(uint16_t value);
    void setSampleRate(uint32_t value);
    void setBytesPerSecond(uint32_t value);
    void setBlockAlign(uint16_t value);
    void setBitsPerSample(uint16_t value);
    // Raises AudioError when the extra bytes would not fit the buffer; keeps the old value.
    void setExtraSize(uint16_t value);

    const uint8_t* bytes() const { return buffer_.data(); }

    // Byte-for-byte over the whole buffer, extra bytes beyond extraSize() included.
    bool isEqual(const WaveFormat& other) const;
    // PCM, 2 channels, 11025 per second, 22050 bytes per second, align 2, 8 bits, no extra.
    void setDefaults();
    void assign(const WaveFormat& source);

    // The stored form of the format: always the whole 512 bytes.
    QByteArray formatBuffer() const;
    // Reads a stored value into the start of the buffer: at most 512 bytes, the rest kept.
    void readFormatBuffer(QByteArrayView stored);

private:
    uint16_t read16(int offset) const;
    uint32_t read32(int offset) const;
    void write16(int offset, uint16_t value);
    void write32(int offset, uint32_t value);

    std::array<uint8_t, bufferSize> buffer_{};
};

} // namespace tactavo
