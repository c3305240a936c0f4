#include "audio/CompletionQueue.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace tactavo {

CompletionQueue::CompletionQueue(Handler handler) : handler_(std::move(handler)), ring_(new BlockDone[Capacity])
{
    eventFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (eventFd_ < 0)
        throw std::runtime_error("eventfd failed");
    notifier_ = std::make_unique<QSocketNotifier>(eventFd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { dispatch(); });
}

CompletionQueue::~CompletionQueue()
{
    notifier_.reset();
    close(eventFd_);
}

bool CompletionQueue::reserve()
{
    if (reserved_ == Capacity)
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
    ring_[head % Capacity] = done;
    head_.store(head + 1, std::memory_order_release);
    wake();
}

void CompletionQueue::dispatch()
{
    uint64_t count;
    while (read(eventFd_, &count, sizeof count) < 0 && errno == EINTR) {
    }
    for (;;) {
        const size_t tail = tail_.load(std::memory_order_relaxed);
        if (tail == head_.load(std::memory_order_acquire))
            return;
        const BlockDone done = ring_[tail % Capacity];
        tail_.store(tail + 1, std::memory_order_release);
        unreserve();
        try {
            handler_(done);
        } catch (...) {
            if (tail_.load(std::memory_order_relaxed) != head_.load(std::memory_order_acquire))
                wake();
            throw;
        }
    }
}

void CompletionQueue::wake()
{
    const uint64_t one = 1;
    while (write(eventFd_, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

} // namespace tactavo
