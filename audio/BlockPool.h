#pragma once

#include <cstdint>
#include <vector>

namespace tactavo {

// The memory an output's device blocks and their headers come from. A released block
// is kept for a later request rather than freed, so a long stream of like-sized blocks
// allocates nothing once it runs; a block that no longer fits any request is given back
// when a new one is made, so the pool holds no more blocks than were out at once.
class BlockPool {
public:
    BlockPool() = default;
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    // Best fit from the released blocks (only one shorter than twice the request
    // qualifies), else new memory in place of the released block nearest in size. The
    // address stays valid until it is released.
    uint8_t* acquire(int32_t size);
    void release(uint8_t* block);
    // Gives all pool memory back at once; every block handed out is invalid after it.
    void freeAll();

private:
    static int32_t blockLength(const uint8_t* block);
    void freeBlock(uint8_t* block);

    std::vector<uint8_t*> released_;
    std::vector<void*> blocks_;
};

} // namespace tactavo
