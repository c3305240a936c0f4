/*
 * Copies queued blocks into the device's stream and stamps each with the positions where it starts
 * and ends, which retirement and reproduce() read later. Blocks before cursor_ are placed whole,
 * the one at cursor_ as far as cursorOffset_, and the rest up to the head wait. The rewinds move
 * cursor_ back to the tail, so produce() places and stamps the same blocks again. Silence has no
 * block: it is the gap between one block's end and the next one's start.
 */
#include "audio/BlockFeed.h"

#include <algorithm>
#include <cstring>

namespace tactavo {

BlockFeed::BlockFeed(const PcmLayout& layout) : layout_(layout), blocks_(layout.frameBytes())
{
}

bool BlockFeed::oldestEnd(int64_t& end)
{
    if (!holdsWholeBlock())
        return false;
    end = blocks_[blocks_.tail()].end;
    return true;
}

bool BlockFeed::oldestDueEnd(int64_t& end)
{
    if (oldestEnd(end))
        return true;
    if (cursorOffset_ == 0)
        return false;
    // No whole block is held here, so cursor_ is the tail and this partly placed block is the
    // oldest.
    const BlockQueue::Block& block = blocks_[cursor_];
    end = block.start + block.frames;
    return true;
}

int64_t BlockFeed::produce(uint8_t* out, int64_t count, OutputVolume volume)
{
    const uint32_t frameBytes = layout_.frameBytes();
    const size_t head = blocks_.head();
    int64_t done = 0;
    while (cursor_ != head && done < count) {
        BlockQueue::Block& block = blocks_[cursor_];
        // A block resumed part way has its start where it would have been, so its end
        // still counts its frames.
        block.start = position_ + done - cursorOffset_;
        const int64_t n = std::min<int64_t>(count - done, block.frames - cursorOffset_);
        layout_.applyVolume(block.data + size_t(cursorOffset_) * frameBytes, out + done * frameBytes, size_t(n),
                            volume);
        done += n;
        cursorOffset_ += uint32_t(n);
        // With 100 frames at position 1000 and count 60, the first call leaves cursorOffset_ at
        // 60; the next computes start as 1060 - 60 = 1000 again and sets end to 1100.
        if (cursorOffset_ == block.frames) {
            block.end = position_ + done;
            ++cursor_;
            cursorOffset_ = 0;
        }
    }
    position_ += done;
    return done;
}

void BlockFeed::produceSilence(uint8_t* out, int64_t count)
{
    silence(out, count);
    position_ += count;
}

void BlockFeed::reproduce(uint8_t* out, int64_t from, int64_t count, OutputVolume volume)
{
    const uint32_t frameBytes = layout_.frameBytes();
    size_t index = blocks_.tail();
    int64_t done = 0;
    while (done < count) {
        const int64_t at = from + done;
        if (!placed(index)) {
            silence(out + done * frameBytes, count - done);
            return;
        }
        const BlockQueue::Block& block = blocks_[index];
        // The block at cursor_ gets its end only when placed whole, and after a rewind may still
        // carry an old one, so its placed frames are counted instead.
        const int64_t end = index == cursor_ ? block.start + cursorOffset_ : block.end;
        if (end <= at) {
            ++index;
            continue;
        }
        if (at < block.start) {
            const int64_t n = std::min(count - done, block.start - at);
            silence(out + done * frameBytes, n);
            done += n;
            continue;
        }
        const int64_t n = std::min(count - done, end - at);
        layout_.applyVolume(block.data + size_t(at - block.start) * frameBytes, out + done * frameBytes, size_t(n),
                            volume);
        done += n;
    }
}

void BlockFeed::discardAll(CompletionQueue& target)
{
    blocks_.retireAll(target);
    cursor_ = blocks_.head();
    cursorOffset_ = 0;
}

void BlockFeed::rewindTo(int64_t played)
{
    if (!holdsPlaced())
        return;
    const size_t tail = blocks_.tail();
    const BlockQueue::Block& block = blocks_[tail];
    // For a block starting at 1000 with 100 frames, played 1030 resumes at frame 30 and played 980
    // at frame 0.
    cursorOffset_ = uint32_t(std::clamp<int64_t>(played - block.start, 0, block.frames));
    cursor_ = tail;
}

void BlockFeed::silence(uint8_t* out, int64_t count) const
{
    // One-byte samples are unsigned and rest at 0x80; wider ones rest at zero.
    std::memset(out, layout_.bytesPerSample == 1 ? 0x80 : 0, size_t(count) * layout_.frameBytes());
}

void BlockFeed::rewindToOldest()
{
    cursor_ = blocks_.tail();
    cursorOffset_ = 0;
}

} // namespace tactavo
