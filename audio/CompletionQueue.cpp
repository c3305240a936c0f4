/*
 * Carries reports between threads through a ring: post() stores one and signals wake_, whose
 * notifier runs dispatch() from the owning thread's event loop. A claim made by reserve() is given
 * back as its report is taken out.
 */
#include "audio/CompletionQueue.h"

#include <stdexcept>

namespace tactavo {

CompletionQueue::CompletionQueue(Handler handler) : handler_(std::move(handler)), ring_(new BlockDone[capacity])
{
    if (!wake_.valid())
        throw std::runtime_error("eventfd failed");
    notifier_ = std::make_unique<QSocketNotifier>(wake_.fd(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { dispatch(); });
}

CompletionQueue::~CompletionQueue() = default;

bool CompletionQueue::reserve()
{
    if (reserved_ == capacity)
        return false;
    ++reserved_;
    return true;
}

void CompletionQueue::unreserve()
{
    if (reserved_ > 0)
        --reserved_;
}

void CompletionQueue::post(const BlockDone& done)
{
    const size_t head = head_.load(std::memory_order_relaxed);
    ring_[head % capacity] = done;
    head_.store(head + 1, std::memory_order_release);
    wake_.signal();
}

void CompletionQueue::dispatch()
{
    // Drained before the ring is read, so a report posted later signals afresh and is not missed.
    wake_.drain();
    for (;;) {
        const size_t tail = tail_.load(std::memory_order_relaxed);
        if (tail == head_.load(std::memory_order_acquire))
            return;
        const BlockDone done = ring_[tail % capacity];
        // The slot and its claim are freed before the handler runs, so it can reserve again or
        // dispatch nested; done is a copy for that reason.
        tail_.store(tail + 1, std::memory_order_release);
        unreserve();
        try {
            handler_(done);
        } catch (...) {
            if (tail_.load(std::memory_order_relaxed) != head_.load(std::memory_order_acquire))
                wake_.signal();
            throw;
        }
    }
}

} // namespace tactavo
