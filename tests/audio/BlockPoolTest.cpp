#include "audio/BlockPool.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <deque>
#include <vector>

namespace tactavo {

namespace {

struct FitCase {
    std::vector<int32_t> released;
    int32_t request;
    int taken; // index into released, or -1 for new memory
};

} // namespace

TEST(BlockPool, BestFitTakesTheSmallestExcessBelowTheRequestSize)
{
    const FitCase cases[] = {
        {{1000}, 1000, 0},    {{1000}, 600, 0},     {{1000}, 400, -1},    {{1000}, 1001, -1},
        {{900, 800}, 700, 1}, {{800, 800}, 700, 0}, {{800, 800}, 800, 0}, {{750, 1000, 700}, 700, 2},
    };
    for (const auto& c : cases) {
        BlockPool pool;
        std::vector<uint8_t*> blocks;
        for (int32_t size : c.released)
            blocks.push_back(pool.acquire(size));
        for (uint8_t* b : blocks)
            pool.release(b);
        uint8_t* got = pool.acquire(c.request);
        if (c.taken < 0) {
            for (uint8_t* b : blocks)
                EXPECT_NE(got, b) << "request " << c.request;
        } else {
            EXPECT_EQ(got, blocks[size_t(c.taken)]) << "request " << c.request;
        }
    }
}

TEST(BlockPool, BlocksAreAlignedAndKeepTheirContents)
{
    BlockPool pool;
    uint8_t* a = pool.acquire(3);
    uint8_t* b = pool.acquire(5);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % alignof(std::max_align_t), 0u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % alignof(std::max_align_t), 0u);
    a[0] = 1;
    b[4] = 2;
    pool.release(a);
    EXPECT_EQ(pool.acquire(3), a);
    EXPECT_EQ(a[0], 1);
    pool.freeAll();
}

// A trainer's ramp down asks for a longer block on every beat: none released fits, so
// each is new memory. The pool must not keep one block per tempo passed; what the heap
// holds stays within a few of the longest blocks.
TEST(BlockPool, ALongRampHoldsNoMoreBlocksThanAreOutAtOnce)
{
    constexpr int32_t Shortest = 16538; // a beat at 320 BPM
    constexpr int32_t Longest = 44100;  // at 120 BPM
    constexpr size_t Queued = 5;
    BlockPool pool;
    std::deque<std::pair<uint8_t*, uint8_t*>> out; // header, data
    const size_t before = mallinfo2().uordblks;
    const auto beat = [&](int32_t size) {
        out.emplace_back(pool.acquire(48), pool.acquire(size));
        if (out.size() > Queued) {
            pool.release(out.front().second);
            pool.release(out.front().first);
            out.pop_front();
        }
    };
    for (int round = 0; round < 3; ++round) {
        for (int32_t size = Shortest; size <= Longest; size += 40)
            beat(size);
        for (int32_t size = Longest; size >= Shortest; size -= 40)
            beat(size);
    }
    const size_t held = mallinfo2().uordblks - before;
    EXPECT_LT(held, 3 * Queued * size_t(Longest)) << held << " bytes held";
    pool.freeAll();
}

} // namespace tactavo
