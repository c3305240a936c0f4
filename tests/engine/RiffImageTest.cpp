/*
 * Checks that RiffImage finds the data chunk in a WAVE image, and that a malformed image makes its
 * constructor throw a runtime_error with a telling message. The images are put together in memory,
 * chunk by chunk, by the helper riff.
 */
#include "engine/sounds/RiffImage.h"
#include "SoundTestImages.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace soundtest;

namespace tactavo {
namespace {

TEST(RiffImage, FindsTheDataChunkPastOtherChunks)
{
    // A plain image has its data at 44: 12 bytes of RIFF header, 8 of chunk header, 16 of format
    // and 8 more of chunk header. The three bytes of "abc" take a padding byte, so that chunk adds
    // 8 + 3 + 1 = 12 and moves the data to 56.
    const struct {
        const char* what;
        std::string image;
        std::size_t offset;
        std::size_t bytes;
    } cases[] = {
        {"plain 16-byte format", riff({{"fmt ", pcmFormat()}, {"data", std::string(10, 'x')}}), 44, 10},
        {"18-byte format", riff({{"fmt ", pcmFormat(2)}, {"data", std::string(8, 'x')}}), 46, 8},
        {"odd chunk padded", riff({{"fmt ", pcmFormat()}, {"LIST", "abc"}, {"data", std::string(4, 'x')}}), 56, 4},
        {"empty data", riff({{"fmt ", pcmFormat()}, {"data", ""}}), 44, 0},
        {"trailing bytes after the RIFF", riff({{"fmt ", pcmFormat()}, {"data", "xx"}}) + "junk", 44, 2},
    };
    for (const auto& c : cases) {
        const RiffImage riffImage(c.image);
        EXPECT_EQ(riffImage.dataOffset(), c.offset) << c.what;
        EXPECT_EQ(riffImage.dataBytes(), c.bytes) << c.what;
    }
}

TEST(RiffImage, MalformedImagesFailWithAClearMessage)
{
    const std::string good = riff({{"fmt ", pcmFormat()}, {"data", std::string(100, 'x')}});
    // A third value in a chunk replaces its true size in the header. With 0xFFFFFFFE, adding the 8
    // header bytes in 32 bits would wrap to 6 and seem to fit, so the size has to be checked
    // without wrapping.
    const struct {
        const char* what;
        std::string image;
        const char* message;
    } cases[] = {
        {"empty", "", "truncated header"},
        {"shorter than the header", good.substr(0, 11), "truncated header"},
        {"not RIFF", "RIFX" + good.substr(4), "not a RIFF WAVE"},
        {"not WAVE", good.substr(0, 8) + "AVI " + good.substr(12), "not a RIFF WAVE"},
        {"cut short", good.substr(0, good.size() - 1), "truncated"},
        {"no data chunk", riff({{"fmt ", pcmFormat()}, {"LIST", "abcd"}}), "no data chunk"},
        {"no format chunk", riff({{"data", "abcd"}}), "no format chunk"},
        {"format chunk under 14 bytes", riff({{"fmt ", pcmFormat().substr(0, 12)}, {"data", "ab"}}),
         "format chunk of 12"},
        {"data size past the end", riff({{"fmt ", pcmFormat()}, {"data", "abcd", 5000}}), "past the end"},
        {"other chunk past the end", riff({{"fmt ", pcmFormat()}, {"LIST", "abcd", 0x7FFFFFF0}}), "past the end"},
        {"chunk size wrapping around", riff({{"fmt ", pcmFormat()}, {"LIST", "abcd", 0xFFFFFFFE}}), "past the end"},
    };
    for (const auto& c : cases) {
        try {
            RiffImage image(c.image);
            // Reached only if the constructor did not throw.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

} // namespace
} // namespace tactavo
