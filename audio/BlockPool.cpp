#include "audio/BlockPool.h"

#include "audio/AudioMessages.h"
#include "audio/AudioOutputError.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tactavo {

namespace {
// The usable part of a pool block starts after its length, at an address aligned for
// any type, so headers can live in the pool as well as sample data.
constexpr size_t blockPrefix = alignof(std::max_align_t);
} // namespace

BlockPool::~BlockPool()
{
    freeAll();
}

int32_t BlockPool::blockLength(const uint8_t* block)
{
    int32_t length;
    std::memcpy(&length, block - blockPrefix, sizeof length);
    return length;
}

uint8_t* BlockPool::acquire(int32_t size)
{
    auto best = released_.end();
    int32_t bestExcess = size;
    // The released block nearest the request in proportion, should none fit.
    auto nearest = released_.end();
    double nearestRatio = 0;
    for (auto it = released_.begin(); it != released_.end(); ++it) {
        const int32_t length = blockLength(*it);
        if (length == size) {
            best = it;
            break;
        }
        if (length > size && length - size < bestExcess) {
            best = it;
            bestExcess = length - size;
        }
        const double ratio = length > size ? double(length) / size : double(size) / length;
        if (nearest == released_.end() || ratio < nearestRatio) {
            nearest = it;
            nearestRatio = ratio;
        }
    }
    if (best != released_.end()) {
        uint8_t* block = *best;
        released_.erase(best);
        return block;
    }
    // Nothing fits, as on every beat of a tempo on its way down: the new block takes the
    // place of the nearest released one, so a long ramp does not leave the pool holding
    // a block for every tempo it passed.
    if (nearest != released_.end()) {
        freeBlock(*nearest);
        released_.erase(nearest);
    }
    blocks_.push_back(nullptr);
    void* memory = std::malloc(blockPrefix + size_t(size));
    if (!memory) {
        blocks_.pop_back();
        throw AudioOutputError(AudioMessages::cannotAllocate);
    }
    blocks_.back() = memory;
    std::memcpy(memory, &size, sizeof size);
    return static_cast<uint8_t*>(memory) + blockPrefix;
}

void BlockPool::freeBlock(uint8_t* block)
{
    void* memory = block - blockPrefix;
    std::erase(blocks_, memory);
    std::free(memory);
}

void BlockPool::release(uint8_t* block)
{
    released_.push_back(block);
}

void BlockPool::freeAll()
{
    released_.clear();
    for (void* memory : blocks_)
        std::free(memory);
    blocks_.clear();
}

} // namespace tactavo
