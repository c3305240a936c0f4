#pragma once

namespace tactavo {

// A kernel event counter, for waking a thread that waits in poll (or an event loop that
// watches the descriptor) from another thread: signalling never blocks, locks or
// allocates, and any number of signals before the waiter looks wake it once.
class EventFd {
public:
    EventFd();
    ~EventFd();
    EventFd(const EventFd&) = delete;
    EventFd& operator=(const EventFd&) = delete;

    // False when the system had no descriptor to give.
    bool valid() const { return fd_ >= 0; }
    // For poll and socket notifiers: readable while signalled.
    int fd() const { return fd_; }
    void signal();
    // Takes back every signal made so far; the descriptor is no longer readable.
    void drain();

private:
    int fd_;
};

} // namespace tactavo
