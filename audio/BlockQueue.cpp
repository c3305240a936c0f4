/*
 * A ring for one appending and one retiring thread, whose indices keep counting up and are reduced
 * modulo capacity only to find a slot. Storing head_ publishes a filled slot, and storing tail_
 * hands retired slots back to push().
 */
#include "audio/BlockQueue.h"

namespace tactavo {

BlockQueue::BlockQueue(uint32_t frameBytes) : frameBytes_(frameBytes), blocks_(new Block[capacity]())
{
}

bool BlockQueue::push(BlockHeader& header)
{
    const size_t head = head_.load(std::memory_order_relaxed);
    if (head - tail_.load(std::memory_order_acquire) == capacity)
        return false;
    // The division drops a partial frame: 1001 bytes at 4 bytes a frame give 250 frames.
    blocks_[head % capacity] = {header.data, header.size / frameBytes_, &header, header.openTag, 0, 0};
    head_.store(head + 1, std::memory_order_release);
    return true;
}

bool BlockQueue::empty() const
{
    return head_.load(std::memory_order_relaxed) == tail_.load(std::memory_order_acquire);
}

void BlockQueue::retirePlayed(size_t limit, int64_t played, CompletionQueue& target)
{
    size_t tail = tail_.load(std::memory_order_relaxed);
    // Blocks from limit on may have no valid end yet, so the scan must stop there.
    while (tail != limit && blocks_[tail % capacity].end <= played) {
        target.post({blocks_[tail % capacity].header, blocks_[tail % capacity].openTag});
        ++tail;
    }
    tail_.store(tail, std::memory_order_release);
}

void BlockQueue::retireAll(CompletionQueue& target)
{
    const size_t head = head_.load(std::memory_order_acquire);
    for (size_t tail = tail_.load(std::memory_order_relaxed); tail != head; ++tail)
        target.post({blocks_[tail % capacity].header, blocks_[tail % capacity].openTag});
    tail_.store(head, std::memory_order_release);
}

} // namespace tactavo
