/*
 * Runs the open and close protocol of an audio component and owns the memory its device buffers
 * come from. Open and Close wrap the derived class's device calls in events and change the active
 * state only once the device call has succeeded. Blocks come from a pool: released ones are kept
 * for reuse, and all memory goes back together when the component opens, closes or is destroyed.
 */
#include "TkaAudioIO.h"

#include "AudioConsts.h"
#include "EACMAudioOutError.h"

#include <cstdlib>
#include <cstring>

namespace {
// The usable part of a pool block starts after its length, at an address aligned for
// any type, so headers can live in the pool as well as sample data.
constexpr size_t BlockPrefix = alignof(std::max_align_t);
} // namespace

// WndProc is virtual and looked up at each report, so a derived class receives them by overriding
// it.
TkaAudioIO::TkaAudioIO(QObject* owner)
    : QObject(owner), notifyWindow_([this](const WaveDone& done) { WndProc(done); })
{
}

TkaAudioIO::~TkaAudioIO()
{
    FreeAllBlocks();
}

void TkaAudioIO::Open()
{
    if (active_)
        return;
    FreeAllBlocks();
    if (BeforeOpen)
        BeforeOpen(this);
    // If this throws, active_ stays false and AfterOpen does not run.
    OpenDevice();
    active_ = true;
    if (AfterOpen)
        AfterOpen(this);
}

void TkaAudioIO::Close()
{
    if (!active_)
        return;
    if (BeforeClose)
        BeforeClose(this);
    // The device must let go of the blocks before their memory is freed. If this throws, the
    // component stays active and the pool is kept.
    CloseDevice();
    FreeAllBlocks();
    active_ = false;
    if (AfterClose)
        AfterClose(this);
}

void TkaAudioIO::SetActive(bool value)
{
    if (value == active_)
        return;
    if (value)
        Open();
    else
        Close();
}

void TkaAudioIO::Loaded()
{
    if (autoOpen_)
        SetActive(true);
}

void TkaAudioIO::WriteBufferCount(uint8_t value)
{
    bufferCount_ = value;
}

void TkaAudioIO::WndProc(const WaveDone&)
{
}

void TkaAudioIO::CheckActive() const
{
    if (!active_)
        throw EACMAudioIOError(AudioConsts::NotActive);
}

void TkaAudioIO::CheckInactive() const
{
    if (active_)
        throw EACMAudioIOError(AudioConsts::IsActive);
}

// This is the length first allocated, not the one last asked for: a 150-byte block reused for 100
// bytes still reads 150.
int32_t TkaAudioIO::blockLength(const uint8_t* block)
{
    int32_t length;
    std::memcpy(&length, block - BlockPrefix, sizeof length);
    return length;
}

uint8_t* TkaAudioIO::AllocBlock(int32_t size)
{
    auto best = freeBlocks_.end();
    // Starting at size limits the waste: for a request of 100, a block of 150 fits with an excess
    // of 50, but one of 200 has an excess of 100, which is not below the limit, and is passed
    // over.
    int32_t bestExcess = size;
    for (auto it = freeBlocks_.begin(); it != freeBlocks_.end(); ++it) {
        const int32_t length = blockLength(*it);
        if (length == size) {
            best = it;
            break;
        }
        if (length > size && length - size < bestExcess) {
            best = it;
            bestExcess = length - size;
        }
    }
    if (best != freeBlocks_.end()) {
        uint8_t* block = *best;
        freeBlocks_.erase(best);
        return block;
    }
    // The list entry is made before the memory, so a failure to grow the list cannot leak a block.
    blocks_.push_back(nullptr);
    void* memory = std::malloc(BlockPrefix + size_t(size));
    if (!memory) {
        blocks_.pop_back();
        throw EACMAudioOutError(AudioConsts::CannotAllocate);
    }
    blocks_.back() = memory;
    std::memcpy(memory, &size, sizeof size);
    return static_cast<uint8_t*>(memory) + BlockPrefix;
}

void TkaAudioIO::ReleaseBlock(uint8_t* block)
{
    freeBlocks_.push_back(block);
}

void TkaAudioIO::FreeAllBlocks()
{
    freeBlocks_.clear();
    for (void* memory : blocks_)
        std::free(memory);
    blocks_.clear();
}

WaveHeader* TkaAudioIO::AllocHeader()
{
    // A reused block still holds old bytes, so the header is constructed afresh in it.
    auto* header = new (AllocBlock(int32_t(sizeof(WaveHeader)))) WaveHeader();
    headers_.push_back(header);
    return header;
}
