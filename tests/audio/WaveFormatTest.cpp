#include "audio/WaveFormat.h"
#include "audio/AudioError.h"
#include "audio/AudioMessages.h"

#include <gtest/gtest.h>

namespace tactavo {

TEST(WaveFormat, NewFormatHoldsTheDefaultsAndEqualsAnotherNewOne)
{
    WaveFormat format;
    EXPECT_EQ(format.FormatTag(), 1);
    EXPECT_EQ(format.Channels(), 2);
    EXPECT_EQ(format.SampleRate(), 11025u);
    EXPECT_EQ(format.BytesPerSecond(), 22050u);
    EXPECT_EQ(format.BlockAlign(), 2);
    EXPECT_EQ(format.BitsPerSample(), 8);
    EXPECT_EQ(format.ExtraSize(), 0);
    EXPECT_TRUE(format.IsEqual(WaveFormat()));
    const QByteArray bytes = format.FormatBuffer();
    EXPECT_TRUE(std::all_of(bytes.begin() + WaveFormat::HeaderSize, bytes.end(), [](char b) { return b == 0; }));
}

// Each field sits at its little-endian offset in the buffer the device receives.
TEST(WaveFormat, FieldsAreStoredLittleEndianAtTheirOffsets)
{
    WaveFormat format;
    format.SetFormatTag(0x0102);
    format.SetChannels(0x0304);
    format.SetSampleRate(0x05060708);
    format.SetBytesPerSecond(0x090A0B0C);
    format.SetBlockAlign(0x0D0E);
    format.SetBitsPerSample(0x0F10);
    format.SetExtraSize(0x01EE);
    const uint8_t expected[] = {0x02, 0x01, 0x04, 0x03, 0x08, 0x07, 0x06, 0x05, 0x0C,
                                0x0B, 0x0A, 0x09, 0x0E, 0x0D, 0x10, 0x0F, 0xEE, 0x01};
    const uint8_t* buffer = format.Bytes();
    for (size_t i = 0; i < sizeof expected; ++i)
        EXPECT_EQ(buffer[i], expected[i]) << "byte " << i;
    EXPECT_EQ(format.SampleRate(), 0x05060708u);
    EXPECT_EQ(format.ExtraSize(), 0x01EE);
}

TEST(WaveFormat, ExtraSizeMustLeaveTheHeaderRoomInTheBuffer)
{
    WaveFormat format;
    format.SetExtraSize(494);
    EXPECT_EQ(format.ExtraSize(), 494);
    try {
        format.SetExtraSize(495);
        FAIL() << "495 extra bytes were accepted";
    } catch (const AudioError& e) {
        EXPECT_STREQ(e.what(), AudioMessages::FormatBufferTooSmall);
    }
    EXPECT_EQ(format.ExtraSize(), 494);
}

TEST(WaveFormat, EqualityLooksAtEveryByteIncludingUnusedExtraBytes)
{
    WaveFormat a;
    WaveFormat b;
    QByteArray stored = b.FormatBuffer();
    stored[300] = 7;
    b.ReadFormatBuffer(stored);
    EXPECT_EQ(b.ExtraSize(), 0);
    EXPECT_FALSE(a.IsEqual(b));
    a.Assign(b);
    EXPECT_TRUE(a.IsEqual(b));
}

TEST(WaveFormat, AssignCopiesTheBufferNotAReference)
{
    WaveFormat source;
    source.SetSampleRate(44100);
    WaveFormat copy;
    copy.Assign(source);
    source.SetSampleRate(8000);
    EXPECT_EQ(copy.SampleRate(), 44100u);
}

TEST(WaveFormat, StoredBufferIsAlways512BytesAndReadsReplaceOnlyWhatIsGiven)
{
    WaveFormat format;
    format.SetExtraSize(100);
    EXPECT_EQ(format.FormatBuffer().size(), 512);

    QByteArray twenty(20, '\0');
    twenty[0] = 1; // PCM
    twenty[2] = 1; // mono
    twenty[4] = char(0x44);
    twenty[5] = char(0xAC); // 44100
    format.ReadFormatBuffer(twenty);
    EXPECT_EQ(format.Channels(), 1);
    EXPECT_EQ(format.SampleRate(), 44100u);
    EXPECT_EQ(format.ExtraSize(), 0); // bytes 16..19 came from the stored value
    EXPECT_EQ(format.FormatBuffer().mid(20), WaveFormat().FormatBuffer().mid(20));

    QByteArray tooLong(600, char(0x11));
    format.ReadFormatBuffer(tooLong);
    EXPECT_EQ(format.FormatBuffer(), tooLong.left(512));
}

// An empty stored value may come with no data pointer at all; reading it must not touch
// the buffer (nor hand that null pointer on: the sanitizer build checks that).
TEST(WaveFormat, ReadingAnEmptyStoredValueKeepsTheWholeBuffer)
{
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
        format.SetSampleRate(44100);
        format.SetExtraSize(3);
        const QByteArray before = format.FormatBuffer();
        format.ReadFormatBuffer(c.stored);
        EXPECT_EQ(format.FormatBuffer(), before) << c.what;
    }
}

} // namespace tactavo
