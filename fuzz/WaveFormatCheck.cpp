/*
 * Feeds one stored buffer to the wave-format reader and holds the result to its promises: bytes
 * kept as given, fields decoded as little-endian, and equality after reading back and assigning.
 * The last step sets the stored extra size again, and its answer alone decides between Accepted
 * and Rejected. A broken promise leaves through requirePromise as an exception.
 */
#include "fuzz/ReaderChecks.h"

#include "audio/AudioError.h"
#include "audio/WaveFormat.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QtEndian>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tactavo {

namespace {

void require(bool holds, const char* promise)
{
    requirePromise(holds, "wave-format reader", promise);
}

} // namespace

ReaderOutcome checkWaveFormat(std::span<const char> input)
{
    const auto stored = QByteArrayView(input.data(), static_cast<qsizetype>(input.size()));
    WaveFormat format;
    // Taken before the read, as the reference for the bytes that a short input must leave alone.
    const QByteArray before = format.formatBuffer();
    format.readFormatBuffer(stored);

    const QByteArray after = format.formatBuffer();
    // An input of 20 bytes must leave bytes 20 to 511 as before; of one of 600 bytes only the
    // first 512 are compared, and the tail is empty.
    const auto read = std::min<qsizetype>(stored.size(), WaveFormat::bufferSize);
    // Checked first, since taking the first `read` bytes below needs a buffer at least that long.
    require(after.size() == WaveFormat::bufferSize, "stored form not 512 bytes");
    require(QByteArrayView(after).first(read) == stored.first(read), "the stored bytes not read as given");
    require(after.mid(read) == before.mid(read), "bytes past the stored value changed");

    const auto* bytes = reinterpret_cast<const uchar*>(after.constData());
    require(format.formatTag() == qFromLittleEndian<uint16_t>(bytes)
                && format.channels() == qFromLittleEndian<uint16_t>(bytes + 2)
                && format.sampleRate() == qFromLittleEndian<uint32_t>(bytes + 4)
                && format.bytesPerSecond() == qFromLittleEndian<uint32_t>(bytes + 8)
                && format.blockAlign() == qFromLittleEndian<uint16_t>(bytes + 12)
                && format.bitsPerSample() == qFromLittleEndian<uint16_t>(bytes + 14)
                && format.extraSize() == qFromLittleEndian<uint16_t>(bytes + 16),
            "a field that is not its little-endian bytes");

    // A fresh object, so that equality can come only from the stored bytes.
    WaveFormat readBack;
    readBack.readFormatBuffer(after);
    require(readBack.isEqual(format), "stored form does not read back equal");
    WaveFormat assigned;
    assigned.assign(format);
    require(assigned.formatBuffer() == after, "an assigned copy that differs");

    // The stored extra size is not checked on reading; setting it again is, and a refusal
    // must keep the value.
    const uint16_t extra = format.extraSize();
    try {
        format.setExtraSize(extra);
    } catch (const AudioError&) {
        // Held both ways: a refusal needs a size that does not fit, and the acceptance below needs
        // one that does.
        require(WaveFormat::headerSize + extra > WaveFormat::bufferSize, "refused extra bytes that fit");
        require(format.formatBuffer() == after, "a refused extra size changed the buffer");
        return ReaderOutcome::Rejected;
    }
    require(WaveFormat::headerSize + extra <= WaveFormat::bufferSize, "accepted extra bytes that do not fit");
    return ReaderOutcome::Accepted;
}

} // namespace tactavo
