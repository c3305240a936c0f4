/*
 * Checks the format block that WaveFormat keeps as 512 raw bytes: an 18-byte little-endian header
 * of seven fields, then room for extra bytes. The tests set fields through the setters or load
 * stored bytes with readFormatBuffer, then look at the result through the getters, the raw bytes
 * or isEqual. Each test builds its own objects, so none depends on the order they run in.
 */
#include "audio/WaveFormat.h"
#include "audio/AudioError.h"
#include "audio/AudioMessages.h"

#include <gtest/gtest.h>

namespace tactavo {

TEST(WaveFormat, NewFormatHoldsTheDefaultsAndEqualsAnotherNewOne)
{
    WaveFormat format;
    EXPECT_EQ(format.formatTag(), 1);
    EXPECT_EQ(format.channels(), 2);
    EXPECT_EQ(format.sampleRate(), 11025u);
    EXPECT_EQ(format.bytesPerSecond(), 22050u);
    EXPECT_EQ(format.blockAlign(), 2);
    EXPECT_EQ(format.bitsPerSample(), 8);
    EXPECT_EQ(format.extraSize(), 0);
    EXPECT_TRUE(format.isEqual(WaveFormat()));
    const QByteArray bytes = format.formatBuffer();
    EXPECT_TRUE(std::all_of(bytes.begin() + WaveFormat::headerSize, bytes.end(), [](char b) { return b == 0; }));
}

// Each field sits at its little-endian offset in the buffer the device receives.
TEST(WaveFormat, FieldsAreStoredLittleEndianAtTheirOffsets)
{
    WaveFormat format;
    format.setFormatTag(0x0102);
    format.setChannels(0x0304);
    format.setSampleRate(0x05060708);
    format.setBytesPerSecond(0x090A0B0C);
    format.setBlockAlign(0x0D0E);
    format.setBitsPerSample(0x0F10);
    format.setExtraSize(0x01EE);
    // Low byte first: the rate 0x05060708 set above must appear as 08 07 06 05 at bytes 4 to 7.
    // The extra size 0x01EE is 494, the largest its setter takes.
    const uint8_t expected[] = {0x02, 0x01, 0x04, 0x03, 0x08, 0x07, 0x06, 0x05, 0x0C,
                                0x0B, 0x0A, 0x09, 0x0E, 0x0D, 0x10, 0x0F, 0xEE, 0x01};
    const uint8_t* buffer = format.bytes();
    for (size_t i = 0; i < sizeof expected; ++i)
        EXPECT_EQ(buffer[i], expected[i]) << "byte " << i;
    EXPECT_EQ(format.sampleRate(), 0x05060708u);
    EXPECT_EQ(format.extraSize(), 0x01EE);
}

TEST(WaveFormat, ExtraSizeMustLeaveTheHeaderRoomInTheBuffer)
{
    WaveFormat format;
    // 18 header bytes and 494 extra bytes fill the 512 exactly; one more must throw.
    format.setExtraSize(494);
    EXPECT_EQ(format.extraSize(), 494);
    try {
        format.setExtraSize(495);
        FAIL() << "495 extra bytes were accepted";
    } catch (const AudioError& e) {
        EXPECT_STREQ(e.what(), AudioMessages::formatBufferTooSmall);
    }
    // The refused call must leave the earlier value in place.
    EXPECT_EQ(format.extraSize(), 494);
}

TEST(WaveFormat, EqualityLooksAtEveryByteIncludingUnusedExtraBytes)
{
    WaveFormat a;
    WaveFormat b;
    QByteArray stored = b.formatBuffer();
    // Byte 300 lies past the header while the extra size is 0, so no field getter shows the
    // change; only a comparison of the whole buffer does.
    stored[300] = 7;
    b.readFormatBuffer(stored);
    EXPECT_EQ(b.extraSize(), 0);
    EXPECT_FALSE(a.isEqual(b));
    a.assign(b);
    EXPECT_TRUE(a.isEqual(b));
}

TEST(WaveFormat, AssignCopiesTheBufferNotAReference)
{
    WaveFormat source;
    source.setSampleRate(44100);
    WaveFormat copy;
    copy.assign(source);
    // Changed after the copy: if both shared one buffer, the copy would now read 8000.
    source.setSampleRate(8000);
    EXPECT_EQ(copy.sampleRate(), 44100u);
}

TEST(WaveFormat, StoredBufferIsAlways512BytesAndReadsReplaceOnlyWhatIsGiven)
{
    WaveFormat format;
    // Not zero, so that the 0 read back later proves bytes 16 and 17 were replaced.
    format.setExtraSize(100);
    EXPECT_EQ(format.formatBuffer().size(), 512);

    QByteArray twenty(20, '\0');
    twenty[0] = 1; // PCM
    twenty[2] = 1; // mono
    // Low byte first: 0xAC * 256 + 0x44 = 44032 + 68.
    twenty[4] = char(0x44);
    twenty[5] = char(0xAC); // 44100
    format.readFormatBuffer(twenty);
    EXPECT_EQ(format.channels(), 1);
    EXPECT_EQ(format.sampleRate(), 44100u);
    EXPECT_EQ(format.extraSize(), 0); // bytes 16..19 came from the stored value
    EXPECT_EQ(format.formatBuffer().mid(20), WaveFormat().formatBuffer().mid(20));

    // Longer than the buffer: the first 512 bytes are taken and the last 88 dropped.
    QByteArray tooLong(600, char(0x11));
    format.readFormatBuffer(tooLong);
    EXPECT_EQ(format.formatBuffer(), tooLong.left(512));
}

// An empty stored value may come with no data pointer at all; reading it must not touch
// the buffer (nor hand that null pointer on: the sanitizer build checks that).
TEST(WaveFormat, ReadingAnEmptyStoredValueKeepsTheWholeBuffer)
{
    // A view does not own its bytes, so this array is a named local that outlives the cases.
    const QByteArray empty("");
    const struct {
        const char* what;
        QByteArrayView stored;
    } cases[] = {
        {"null view", QByteArrayView()},
        {"empty string", QByteArrayView(empty)},
    };
    for (const auto& c : cases) {
        WaveFormat format;
        // Values other than the defaults, so that a reset would show as well as an overwrite.
        format.setSampleRate(44100);
        format.setExtraSize(3);
        const QByteArray before = format.formatBuffer();
        format.readFormatBuffer(c.stored);
        EXPECT_EQ(format.formatBuffer(), before) << c.what;
    }
}

} // namespace tactavo
