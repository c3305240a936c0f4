#include "engine/sounds/BeatOutputFormat.h"

#include <QByteArray>
#include <array>

namespace tactavo {

namespace {

// The bytes themselves, not fields set one by one: the format is read as a whole
// buffer, all 512 bytes, the extra ones zero.
constexpr std::array<uint8_t, 18> formatHeader{
    0x01, 0x00,             // PCM
    0x01, 0x00,             // one channel
    0x44, 0xAC, 0x00, 0x00, // 44100 samples per second
    0x88, 0x58, 0x01, 0x00, // 88200 bytes per second
    0x02, 0x00,             // 2 bytes per frame
    0x10, 0x00,             // 16 bits
    0x00, 0x00,             // no extra bytes
};

} // namespace

WaveFormat beatOutputFormat()
{
    QByteArray buffer(WaveFormat::bufferSize, '\0');
    std::copy(formatHeader.begin(), formatHeader.end(), buffer.begin());
    WaveFormat format;
    format.readFormatBuffer(buffer);
    return format;
}

} // namespace tactavo
