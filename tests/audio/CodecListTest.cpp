/*
 * Builds the codec list and single codecs from a fake driver layer that answers out of a table, so
 * each driver failure can be staged. A test fills in the drivers, calls refreshCodecs() or
 * constructs a Codec, then reads the result through codecCount() and codecAt(). The list and the
 * layer pointer outlive a test, so the fixture installs its layer first and clears both at the
 * end. One test runs without the fake.
 */
#include "audio/codecs/CodecList.h"
#include "audio/codecs/Codec.h"
#include "audio/codecs/CodecDriverLayer.h"
#include "audio/codecs/CodecError.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace tactavo {

namespace {

// Copies the NUL too when it fits: "pcm" writes four bytes and leaves the rest of the field as it
// was. A text of N characters or more fills the field and has no terminator.
template <size_t N> void copyText(char (&field)[N], const std::string& text)
{
    std::memcpy(field, text.data(), std::min(N, text.size() + 1));
}

struct FakeFormat {
    std::string description;
    uint16_t tag;
    std::vector<uint8_t> extra;
};

struct FakeDriver {
    FakeDriver(CodecDriverId id, const char* shortName) : id(id), shortName(shortName) {}
    CodecDriverId id;
    std::string shortName;
    // Reported as it stands, even below the 18 bytes of a format header; raising it is left to the
    // code under test.
    uint32_t maxFormatSize = 50;
    std::vector<FakeFormat> formats;
    AudioResult detailsResult = AudioResult::Ok;
    // The fake does its work before returning these results, so a failing open still sets the
    // handle and a failing close is still counted.
    AudioResult openResult = AudioResult::Ok;
    AudioResult closeResult = AudioResult::Ok;
    bool detailsThrowsOther = false;
};

// A driver layer listing the drivers a test describes.
class FakeDrivers : public CodecDriverLayer {
public:
    // Counts the call even when there are no drivers, so a test can tell a new enumeration from a
    // read of the stored list.
    void forEachDriver(const std::function<bool(CodecDriverId)>& callback) override
    {
        ++enumerations;
        for (const FakeDriver& d : drivers)
            if (!callback(d.id))
                return;
    }
    AudioResult driverDetails(CodecDriverId id, CodecDriverDetails& details) override
    {
        const FakeDriver& d = find(id);
        if (d.detailsThrowsOther)
            throw std::logic_error("not a codec error");
        details.support = DriverSupport::codec | DriverSupport::local;
        copyText(details.shortName, d.shortName);
        std::memset(details.notice, 'n', sizeof details.notice); // fills the field, no NUL
        return d.detailsResult;
    }
    AudioResult driverPriority(CodecDriverId id, uint32_t& priority) override
    {
        priority = uint32_t(id);
        return AudioResult::Ok;
    }
    // The handle is the driver's id itself, which lets find() serve calls made with either.
    AudioResult openDriver(CodecDriverHandle& driver, CodecDriverId id) override
    {
        driver = id;
        return find(id).openResult;
    }
    AudioResult maxFormatSize(CodecDriverHandle driver, uint32_t& size) override
    {
        size = find(driver).maxFormatSize;
        return AudioResult::Ok;
    }
    // Every format goes through the caller's one buffer, so a callback must copy what it wants to
    // keep. The buffer needs at least 18 bytes: the tag is written at offset 0, the extra size at
    // 16, and the unsigned subtraction of 18 below would wrap on less.
    AudioResult forEachFormat(CodecDriverHandle driver, CodecFormatDetails& details,
                              const std::function<bool(const CodecFormatDetails&)>& callback) override
    {
        EXPECT_EQ(details.formatSize, find(driver).maxFormatSize < 18 ? 18u : find(driver).maxFormatSize);
        for (const FakeFormat& f : find(driver).formats) {
            // Wipes the previous format, so bytes left over from it cannot pass for this one's.
            std::memset(details.format, 0xEE, details.formatSize);
            qToLittleEndian(f.tag, details.format);
            // States the full extra size even when the copy below is cut short: ten extra bytes in
            // a 24-byte buffer are announced as 10, but only 6 are copied.
            qToLittleEndian(uint16_t(f.extra.size()), details.format + 16);
            if (!f.extra.empty())
                std::memcpy(details.format + 18, f.extra.data(),
                            std::min<size_t>(f.extra.size(), details.formatSize - 18));
            copyText(details.description, f.description);
            if (!callback(details))
                break;
        }
        return AudioResult::Ok;
    }
    AudioResult closeDriver(CodecDriverHandle driver) override
    {
        ++closes;
        return find(driver).closeResult;
    }

    const FakeDriver& find(uintptr_t id) const
    {
        for (const FakeDriver& d : drivers)
            if (d.id == id)
                return d;
        throw std::logic_error("unknown driver");
    }

    std::vector<FakeDriver> drivers;
    int enumerations = 0;
    int closes = 0;
};

std::vector<std::string> listedNames()
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < codecCount(); ++i)
        names.push_back(codecAt(i)->shortName());
    return names;
}

} // namespace

class CodecList : public ::testing::Test {
protected:
    CodecList() { setCodecDriverLayer(&layer); }
    // Runs before the layer member is destroyed, so the list is emptied and the pointer withdrawn
    // while the fake still exists.
    ~CodecList() override
    {
        clearCodecs();
        setCodecDriverLayer(nullptr);
    }
    FakeDrivers layer;
};

// A plain TEST, without the fixture, so the refresh asks the layer that is in place when no fake
// is set.
TEST(SystemCodecList, LinuxHasNoCodecDrivers)
{
    refreshCodecs();
    EXPECT_EQ(codecCount(), 0);
    EXPECT_THROW(codecAt(0), std::out_of_range);
}

TEST_F(CodecList, AnEmptiedListStaysEmptyUntilRefreshed)
{
    refreshCodecs();
    clearCodecs();
    layer.drivers = {{1, "one"}};
    EXPECT_EQ(codecCount(), 0);
    // Counting an emptied list must not enumerate again: the one enumeration so far is the first
    // refresh.
    EXPECT_EQ(layer.enumerations, 1);
    refreshCodecs();
    EXPECT_EQ(codecCount(), 1);
    // A second refresh replaces the entries; appending would give a count of 2.
    refreshCodecs();
    EXPECT_EQ(codecCount(), 1);
    EXPECT_EQ(layer.enumerations, 3);
}

TEST_F(CodecList, DriversThatFailAreLeftOutAndTheRestListedInOrder)
{
    layer.drivers = {{1, "a"}, {2, "open fails"}, {3, "b"}, {4, "details fail"}, {5, "close fails"}, {6, "c"}};
    layer.drivers[1].openResult = AudioResult::Allocated;
    layer.drivers[3].detailsResult = AudioResult::InvalidHandle;
    layer.drivers[4].closeResult = AudioResult::Error;
    // The formats are read before the close, so this driver fails with its entry already filled,
    // and must still be left out.
    layer.drivers[4].formats = {{"kept until the close failed", 1, {}}};
    refreshCodecs();
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"a", "b", "c"}));
    // Drivers 1, 3, 5 and 6 make the four. Driver 2 never opened, and 4 failed at its details
    // without reaching a close.
    EXPECT_EQ(layer.closes, 4); // every driver that opened was closed
}

// Built directly, a Codec lets its error reach the caller, where a refresh would skip the driver.
// The message joins the failed step and the text of the result with a line break.
TEST_F(CodecList, ConstructionFailuresNameTheQueryAndTheCause)
{
    layer.drivers = {{1, "open fails"}, {2, "close fails"}};
    layer.drivers[0].openResult = AudioResult::Allocated;
    layer.drivers[1].closeResult = AudioResult::InvalidHandle;
    try {
        Codec codec(1);
        FAIL() << "built";
    } catch (const CodecError& e) {
        EXPECT_STREQ(e.what(), "Error opening driver.\r\nDevice already allocated.");
    }
    try {
        Codec codec(2);
        FAIL() << "built";
    } catch (const CodecError& e) {
        EXPECT_STREQ(e.what(), "Error while closing driver.\r\nThe specified handle is invalid.");
    }
    EXPECT_EQ(codecCount(), 0);
}

// A refresh skips a driver only for a codec error; a std::logic_error passes through to the
// caller.
TEST_F(CodecList, OtherErrorsLeaveTheRefresh)
{
    layer.drivers = {{1, "a"}, {2, "b"}};
    layer.drivers[1].detailsThrowsOther = true;
    EXPECT_THROW(refreshCodecs(), std::logic_error);
}

TEST_F(CodecList, EntryKeepsTheDriversFormatsInOrderWithDuplicates)
{
    layer.drivers = {{7, "pcm"}};
    // Leaves 6 bytes for extra data after the 18-byte header, fewer than the last format claims.
    layer.drivers[0].maxFormatSize = 24;
    layer.drivers[0].formats = {{"8 kHz", 1, {}},
                                {"8 kHz", 1, {}},
                                {"with extra", 2, {1, 2, 3}},
                                {"claims more than fits", 3, std::vector<uint8_t>(10, 9)}};
    refreshCodecs();
    ASSERT_EQ(codecCount(), 1);
    const Codec& codec = *codecAt(0);
    EXPECT_EQ(codec.shortName(), "pcm");
    // The fake's notice has no NUL, so reading it must stop at the end of the 80-byte field.
    EXPECT_EQ(codec.notice(), std::string(80, 'n'));
    EXPECT_EQ(codec.priority(), 7u);
    EXPECT_TRUE(codec.support().codec && codec.support().local && !codec.support().filter);
    EXPECT_EQ(codec.maxFormatSize(), 24u);
    EXPECT_EQ(codec.maxExtraSize(), 6);
    ASSERT_EQ(codec.formats().size(), 4u);
    EXPECT_EQ(codec.formats()[0].description, "8 kHz");
    EXPECT_EQ(codec.formats()[1].description, "8 kHz");
    const std::vector<uint8_t>& extra = codec.formats()[2].format;
    // Each stored format keeps the whole 24 bytes, however little of them it uses. Byte 0 is the
    // low byte of the little-endian tag, and the extra data starts at 18.
    ASSERT_EQ(extra.size(), 24u);
    EXPECT_EQ(extra[0], 2);
    EXPECT_EQ(std::vector<uint8_t>(extra.begin() + 18, extra.begin() + 21), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(codec.formats()[3].format.size(), 24u);
    EXPECT_EQ(codec.formats()[3].format[23], 9);
}

// The driver says 10, which is raised to 18, so the extra size comes out as 0 and not as -8.
TEST_F(CodecList, SmallestFormatSizeIsTheHeader)
{
    layer.drivers = {{1, "tiny"}};
    layer.drivers[0].maxFormatSize = 10;
    layer.drivers[0].formats = {{"f", 1, {}}};
    refreshCodecs();
    ASSERT_EQ(codecCount(), 1);
    EXPECT_EQ(codecAt(0)->maxFormatSize(), 18u);
    EXPECT_EQ(codecAt(0)->maxExtraSize(), 0);
}

TEST_F(CodecList, DestroyingAnEntryRemovesItFromTheList)
{
    layer.drivers = {{1, "a"}, {2, "b"}};
    refreshCodecs();
    ASSERT_EQ(codecCount(), 2);
    // The entry takes itself out of the list when deleted, and the next one moves up to index 0.
    delete codecAt(0);
    EXPECT_EQ(listedNames(), std::vector<std::string>{"b"});
}

} // namespace tactavo
