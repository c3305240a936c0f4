#pragma once

#include "audio/BlockHeader.h"
#include "audio/EventFd.h"

#include <QSocketNotifier>

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>

namespace tactavo {

// A device's report that it has finished a block: the header and the open it was
// written under.
struct BlockDone {
    BlockHeader* header = nullptr;
    uint64_t openTag = 0;
};

// Brings a device's finished-block reports onto the thread that created the queue, one
// at a time and in the order they were posted. The device posts from its own thread
// without locking or allocating: the room for each report is claimed on the owning
// thread (reserve()) before the block goes to the device, so a post never finds the ring
// full. Only one thread posts at a time (a device hands over at open and close).
class CompletionQueue {
public:
    // Blocks an output can have at its device at once: far more than the program keeps
    // queued (the click track ten at most, the tone three). The ring, and the device's
    // queue of the same length, stay in memory for as long as they live.
    static constexpr size_t capacity = 256;
    using Handler = std::function<void(const BlockDone&)>;

    explicit CompletionQueue(Handler handler);
    ~CompletionQueue();
    CompletionQueue(const CompletionQueue&) = delete;
    CompletionQueue& operator=(const CompletionQueue&) = delete;

    // Owning thread. False when every slot is already claimed.
    bool reserve();
    // Owning thread: gives back a claim whose block never reached the device.
    void unreserve();
    // Device side: never blocks, locks or allocates.
    void post(const BlockDone& done);
    // Owning thread: hands every report posted so far to the handler. A handler may
    // dispatch again (nested); an exception from it leaves the rest queued and wakes
    // the queue again before it propagates.
    void dispatch();

private:
    Handler handler_;
    std::unique_ptr<BlockDone[]> ring_;
    std::atomic<size_t> head_{0};
    std::atomic<size_t> tail_{0};
    size_t reserved_ = 0;
    EventFd wake_;
    // Goes before the descriptor it watches.
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace tactavo
