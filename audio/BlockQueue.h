#pragma once

#include "audio/BlockHeader.h"
#include "audio/CompletionQueue.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace tactavo {

// The blocks a device stream has been given and has not yet reported, oldest first.
// The GUI thread appends; the thread that feeds the device places them in the stream
// and retires them once played. All of its memory is in place, zeroed, from
// construction, so a long stream never touches a new page.
class BlockQueue {
public:
    static constexpr size_t capacity = CompletionQueue::capacity;
    struct Block {
        const uint8_t* data;
        uint32_t frames; // whole frames: an odd byte at the end of a block is not played
        BlockHeader* header;
        uint64_t openTag;
        int64_t start; // the stream positions of its first frame and of the frame after
        int64_t end;   // its last, once the feeder has placed it
    };

    explicit BlockQueue(uint32_t frameBytes);

    // GUI thread: false when full.
    bool push(BlockHeader& header);
    bool empty() const;

    // Feeder thread.
    size_t head() const { return head_.load(std::memory_order_acquire); }
    size_t tail() const { return tail_.load(std::memory_order_relaxed); }
    Block& operator[](size_t index) { return blocks_[index % capacity]; }
    // Posts every block before `limit` whose end has been played, in order, and
    // retires it.
    void retirePlayed(size_t limit, int64_t played, CompletionQueue& target);
    // Posts and retires every block queued so far: the stream has discarded them.
    void retireAll(CompletionQueue& target);

private:
    const uint32_t frameBytes_;
    std::unique_ptr<Block[]> blocks_;
    std::atomic<size_t> head_{0};
    std::atomic<size_t> tail_{0};
};

} // namespace tactavo
