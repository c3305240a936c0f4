/*
 * Exercises a byte stream in memory whose reads and writes share one position and move it on by
 * the bytes handled. Once filled with a RIFF image, the stream also finds its sample data from the
 * header.
 */
#include "SoundTestImages.h"
#include "engine/sounds/WaveStream.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace soundtest;

namespace tactavo {
namespace {

TEST(WaveStream, ReadCopiesWhatExistsAndNothingAtTheEnd)
{
    WaveStream stream;
    stream.write("abcdef", 6);
    // Two bytes are left from here, so the read is short and the rest of dest keeps its dots.
    stream.setPosition(4);
    char dest[4] = {'.', '.', '.', '.'};
    EXPECT_EQ(stream.read(dest, 4), 2u);
    EXPECT_EQ(std::string(dest, 4), "ef..");
    EXPECT_EQ(stream.position(), 6u);
    EXPECT_EQ(stream.read(dest, 4), 0u);
    EXPECT_EQ(std::string(dest, 4), "ef..");
    stream.setPosition(100);
    EXPECT_EQ(stream.read(dest, 4), 0u);
    EXPECT_EQ(std::string(dest, 4), "ef..");
}

TEST(WaveStream, WriteOverwritesAndExtends)
{
    WaveStream stream;
    stream.write("abcdef", 6);
    stream.setPosition(4);
    stream.write("XYZ", 3);
    EXPECT_EQ(std::string(stream.bytes().begin(), stream.bytes().end()), "abcdXYZ");
    EXPECT_EQ(stream.position(), 7u);
    // The position may go past the end; the write then fills the gap, bytes 7 and 8, with zeros.
    stream.setPosition(9);
    stream.write("!", 1);
    EXPECT_EQ(std::string(stream.bytes().begin(), stream.bytes().end()), std::string("abcdXYZ\0\0!", 10));
}

TEST(WaveStream, FillMakesTheStreamExactlyTheImage)
{
    // A longer image first: nothing of it may remain after a shorter one.
    WaveStream stream;
    // This image takes 56 bytes and the next one 48, so plain overwriting would leave eight old
    // bytes behind.
    stream.fillFrom(waveImage({1, 2, 3, 4, 5, 6}));
    const std::string shorter = waveImage({-7, -8});
    stream.fillFrom(shorter);
    EXPECT_EQ(std::string(stream.bytes().begin(), stream.bytes().end()), shorter);
    EXPECT_EQ(stream.dataOffset(), 44u);
    EXPECT_EQ(sampleAt(stream.dataPointer(), 1), -8);
}

TEST(WaveStream, DataPointerFollowsTheHeader)
{
    WaveStream stream;
    stream.fillFrom(riff({{"fmt ", pcmFormat(2)}, {"data", samplesBody({42})}}));
    // The two extension bytes move the data from 44 to 46, so a fixed offset would fail here.
    EXPECT_EQ(stream.dataOffset(), 46u);
    EXPECT_EQ(stream.dataPointer(), stream.bytes().data() + 46);
    EXPECT_EQ(sampleAt(stream.dataPointer(), 0), 42);
}

TEST(WaveStream, AnEmptyStreamHasNoData)
{
    WaveStream stream;
    EXPECT_THROW(stream.dataOffset(), std::runtime_error);
}

} // namespace
} // namespace tactavo
