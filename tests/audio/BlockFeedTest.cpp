#include "audio/BlockFeed.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace tactavo {

namespace {

// Mono 16-bit blocks whose samples say which block and which frame they are, fed the
// way both device streams feed theirs, with the reports collected in order.
class BlockFeedTest : public ::testing::Test {
protected:
    BlockFeedTest() : reports([this](const BlockDone& done) { reported.push_back(done.header); }) {}

    // A block of frames frames, plus an odd byte when asked; block k frame i holds k * 1000 + i.
    BlockHeader& queue(uint32_t frames, bool oddByte = false)
    {
        const auto k = int16_t(headers.size() + 1);
        std::vector<int16_t>& samples = data.emplace_back();
        for (uint32_t i = 0; i < frames; ++i)
            samples.push_back(int16_t(k * 1000 + int16_t(i)));
        samples.push_back(-1); // past the block: must never be placed
        BlockHeader& header = headers.emplace_back();
        header.data = reinterpret_cast<uint8_t*>(samples.data());
        header.size = frames * 2 + (oddByte ? 1 : 0);
        EXPECT_TRUE(feed.push(header));
        return header;
    }

    std::vector<int16_t> produce(int64_t count, OutputVolume volume = {})
    {
        std::vector<int16_t> out(size_t(count), 0x7777);
        out.resize(size_t(feed.produce(reinterpret_cast<uint8_t*>(out.data()), count, volume)));
        return out;
    }

    void retire(int64_t played)
    {
        feed.retirePlayed(played, reports);
        reports.dispatch();
    }

    static std::vector<int16_t> frames(int16_t block, int16_t first, int16_t count)
    {
        std::vector<int16_t> out;
        for (int16_t i = first; i < first + count; ++i)
            out.push_back(int16_t(block * 1000 + i));
        return out;
    }

    static std::vector<int16_t> join(std::vector<int16_t> a, const std::vector<int16_t>& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    BlockFeed feed{PcmLayout{1, 2, 44100}};
    std::deque<std::vector<int16_t>> data;
    std::deque<BlockHeader> headers;
    CompletionQueue reports;
    std::vector<BlockHeader*> reported;
};

} // namespace

TEST_F(BlockFeedTest, PlacesBlocksBackToBackAndReportsEachOnceItsLastFrameIsHeard)
{
    BlockHeader& first = queue(3);
    BlockHeader& second = queue(4, true); // the odd byte is not played
    BlockHeader& third = queue(2);
    EXPECT_TRUE(feed.pending());

    EXPECT_EQ(produce(2), frames(1, 0, 2));
    EXPECT_EQ(produce(4), join(frames(1, 2, 1), frames(2, 0, 3)));
    EXPECT_EQ(produce(10), join(frames(2, 3, 1), frames(3, 0, 2)));
    EXPECT_FALSE(feed.pending());
    EXPECT_EQ(feed.position(), 9);
    EXPECT_TRUE(produce(5).empty());

    int64_t end = 0;
    ASSERT_TRUE(feed.oldestEnd(end));
    EXPECT_EQ(end, 3);
    retire(2);
    EXPECT_TRUE(reported.empty());
    retire(3);
    EXPECT_EQ(reported, std::vector<BlockHeader*>{&first});
    ASSERT_TRUE(feed.oldestEnd(end));
    EXPECT_EQ(end, 7);
    retire(9);
    EXPECT_EQ(reported, (std::vector<BlockHeader*>{&first, &second, &third}));
    EXPECT_FALSE(feed.holdsPlaced());
    EXPECT_FALSE(feed.oldestEnd(end));
}

TEST_F(BlockFeedTest, ABlockIsReportedOnlyOncePlacedWhole)
{
    queue(4);
    produce(3);
    EXPECT_TRUE(feed.holdsPlaced());
    EXPECT_FALSE(feed.holdsWholeBlock());
    retire(100);
    EXPECT_TRUE(reported.empty());
    produce(1);
    retire(4);
    EXPECT_EQ(reported.size(), 1u);
}

// The report of a block is timed as soon as part of it is placed: a block longer than
// what the stream writes at a time is placed over several writes.
TEST_F(BlockFeedTest, TheOldestBlockIsAwaitedFromWhereItWillEndOncePartOfItIsPlaced)
{
    feed.setPosition(1000);
    queue(3);
    queue(4);
    int64_t end = -1;
    EXPECT_FALSE(feed.oldestDueEnd(end));
    produce(2);
    ASSERT_TRUE(feed.oldestDueEnd(end));
    EXPECT_EQ(end, 1003);
    produce(2); // the first whole, the second begun
    retire(1003);
    ASSERT_TRUE(feed.oldestDueEnd(end));
    EXPECT_EQ(end, 1007);
    retire(1007); // not reported before it is placed whole
    EXPECT_EQ(reported.size(), 1u);
    produce(3);
    ASSERT_TRUE(feed.oldestDueEnd(end));
    EXPECT_EQ(end, 1007);
    retire(1007);
    EXPECT_FALSE(feed.oldestDueEnd(end));
}

TEST_F(BlockFeedTest, PlacesAtTheVolumeItIsGiven)
{
    queue(2);
    EXPECT_EQ(produce(2, OutputVolume{0x8000, 0x8000}), (std::vector<int16_t>{500, 500}));
}

TEST_F(BlockFeedTest, PositionsFollowTheStreamsCount)
{
    feed.setPosition(1000);
    queue(3);
    produce(3);
    int64_t end = 0;
    ASSERT_TRUE(feed.oldestEnd(end));
    EXPECT_EQ(end, 1003);
    EXPECT_EQ(feed.oldestStart(), 1000);
}

// A pause drops what the device held and the stream counts from zero again: playing goes
// on from the first frame not heard, and the block's report still waits for its end.
TEST_F(BlockFeedTest, RewindingToThePlayedPositionGoesOnFromTheFirstFrameNotHeard)
{
    queue(4);
    queue(3);
    produce(6);
    retire(2);
    feed.rewindTo(2);
    feed.setPosition(0);
    EXPECT_EQ(produce(3), join(frames(1, 2, 2), frames(2, 0, 1)));
    int64_t end = 0;
    ASSERT_TRUE(feed.oldestEnd(end));
    EXPECT_EQ(end, 2);
    retire(1);
    EXPECT_TRUE(reported.empty());
    retire(2);
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(produce(5), frames(2, 1, 2));
}

TEST_F(BlockFeedTest, ASecondPauseInTheSameBlockGoesOnWhereTheListenerIs)
{
    queue(6);
    produce(3);
    feed.rewindTo(2);
    feed.setPosition(0);
    produce(2);
    feed.rewindTo(1);
    feed.setPosition(0);
    EXPECT_EQ(produce(6), frames(1, 3, 3));
}

TEST_F(BlockFeedTest, RewindingWithNothingPlacedStartsTheNextBlockAtItsStart)
{
    queue(2);
    produce(2);
    retire(2);
    queue(2);
    feed.rewindTo(1);
    EXPECT_EQ(produce(2), frames(2, 0, 2));
}

TEST_F(BlockFeedTest, RewindingToTheOldestPlacesACutOffBlockWholeAgain)
{
    queue(4);
    queue(2);
    produce(5);
    feed.rewindToOldest();
    feed.setPosition(0);
    EXPECT_EQ(produce(10), join(frames(1, 0, 4), frames(2, 0, 2)));
}

TEST_F(BlockFeedTest, DiscardingReportsEveryBlockInOrderAndPlacesNothingMore)
{
    BlockHeader& first = queue(4);
    BlockHeader& second = queue(4);
    produce(2);
    feed.discardAll(reports);
    reports.dispatch();
    EXPECT_EQ(reported, (std::vector<BlockHeader*>{&first, &second}));
    EXPECT_FALSE(feed.pending());
    EXPECT_FALSE(feed.holdsPlaced());
    EXPECT_TRUE(feed.empty());
    queue(1);
    EXPECT_EQ(produce(4), frames(3, 0, 1));
}

TEST_F(BlockFeedTest, ReproducesPlacedFramesFromAnyPositionAtANewVolume)
{
    queue(3);
    queue(4);
    produce(5); // the second block is placed in part
    std::vector<int16_t> out(4, 0x7777);
    feed.reproduce(reinterpret_cast<uint8_t*>(out.data()), 1, 4, OutputVolume{0x8000, 0x8000});
    EXPECT_EQ(out, (std::vector<int16_t>{500, 501, 1000, 1000}));
}

// Silence placed after a block that ran dry, and before the next: the positions step
// over it, and it is reproduced as silence, in the gap and after the last block alike.
TEST_F(BlockFeedTest, SilencePlacedBetweenBlocksMovesThePositionsOnAndIsReproducedAsSilence)
{
    queue(3);
    EXPECT_EQ(produce(8), frames(1, 0, 3));
    std::vector<int16_t> silence(2, 0x7777);
    feed.produceSilence(reinterpret_cast<uint8_t*>(silence.data()), 2);
    EXPECT_EQ(silence, (std::vector<int16_t>{0, 0}));
    EXPECT_EQ(feed.position(), 5);
    queue(2);
    EXPECT_EQ(produce(8), frames(2, 0, 2));
    feed.produceSilence(reinterpret_cast<uint8_t*>(silence.data()), 2);
    EXPECT_EQ(feed.position(), 9);

    std::vector<int16_t> out(8, 0x7777);
    feed.reproduce(reinterpret_cast<uint8_t*>(out.data()), 1, 8, OutputVolume{0x8000, 0x8000});
    EXPECT_EQ(out, (std::vector<int16_t>{500, 501, 0, 0, 1000, 1000, 0, 0}));
    retire(5);
    ASSERT_EQ(reported.size(), 1u);
    retire(7);
    EXPECT_EQ(reported.size(), 2u);
}

} // namespace tactavo
