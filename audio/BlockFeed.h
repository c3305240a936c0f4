#pragma once

#include "audio/BlockHeader.h"
#include "audio/BlockQueue.h"
#include "audio/CompletionQueue.h"
#include "audio/PcmLayout.h"

#include <cstddef>
#include <cstdint>

namespace tactavo {

// The blocks a device stream has been given, and where its feeder is in them: the next
// block to place in the stream, how much of it is placed, and the stream positions each
// placed block takes, in frames counted by the feeder. A block is reported once the
// listener has heard its last frame.
class BlockFeed {
public:
    explicit BlockFeed(const PcmLayout& layout);

    // GUI thread: false when full.
    bool push(BlockHeader& header) { return blocks_.push(header); }
    bool empty() const { return blocks_.empty(); }

    // Feeder, from here on (or whoever holds the feeder off).
    // The stream position of the next frame to place.
    int64_t position() const { return position_; }
    // The stream counts from another position (a new stream, or the server's word on
    // where the next frame goes); placed blocks keep theirs.
    void setPosition(int64_t position) { position_ = position; }
    // Queued frames wait to be placed.
    bool pending() const { return cursor_ != blocks_.head(); }
    // A block placed whole has not been reported yet.
    bool holdsWholeBlock() const { return blocks_.tail() != cursor_; }
    // Some placed frames have not been reported yet.
    bool holdsPlaced() const { return blocks_.tail() != cursor_ || cursorOffset_ > 0; }
    // Where the oldest block not reported starts, once it is placed.
    int64_t oldestStart() { return blocks_[blocks_.tail()].start; }
    // The end of the oldest block not reported, when it is placed whole.
    bool oldestEnd(int64_t& end);
    // Where the oldest block not reported ends or will end: as oldestEnd(), or, for one
    // placed in part, its start and its frames.
    bool oldestDueEnd(int64_t& end);

    // Places up to count frames in out at the given volume: the queued blocks back to
    // back, each from its own first sample (an odd byte at the end of a block is left
    // out). Answers how many, fewer when the queue runs dry.
    int64_t produce(uint8_t* out, int64_t count, OutputVolume volume);
    // Places count frames of silence in out, between blocks: the stream's position moves
    // on past them. Only with nothing pending, so no block is left placed in part.
    void produceSilence(uint8_t* out, int64_t count);
    // Copies count placed frames from stream position `from` on into out again, at the
    // given volume, and silence where silence was placed; from is no earlier than the
    // start of the oldest block not reported and from + count no later than position().
    void reproduce(uint8_t* out, int64_t from, int64_t count, OutputVolume volume);

    // Reports, in order, every placed block whose end the listener has heard.
    void retirePlayed(int64_t played, CompletionQueue& target) { blocks_.retirePlayed(cursor_, played, target); }
    // Reports every block at once: the stream has dropped them.
    void discardAll(CompletionQueue& target);
    // The stream dropped what it held: placing starts again from the first frame the
    // listener has not heard (played), of the oldest block not reported.
    void rewindTo(int64_t played);
    // The stream went with what it held: placing starts again from the start of the
    // oldest block not reported (a block cut off is heard again whole).
    void rewindToOldest();

private:
    void silence(uint8_t* out, int64_t count) const;
    bool placed(size_t index) const { return index < cursor_ || (index == cursor_ && cursorOffset_ > 0); }

    const PcmLayout layout_;
    BlockQueue blocks_;
    size_t cursor_ = 0;
    uint32_t cursorOffset_ = 0;
    int64_t position_ = 0;
};

} // namespace tactavo
