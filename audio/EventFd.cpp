/*
 * Wraps one non-blocking eventfd: signal() adds to its kernel counter, drain() reads it back to
 * zero.
 */
#include "audio/EventFd.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace tactavo {

EventFd::EventFd() : fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

EventFd::~EventFd()
{
    if (fd_ >= 0)
        close(fd_);
}

void EventFd::signal()
{
    const uint64_t one = 1;
    while (write(fd_, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

void EventFd::drain()
{
    uint64_t count;
    // With nothing signalled the read fails with EAGAIN, ending the loop.
    while (read(fd_, &count, sizeof count) < 0 && errno == EINTR) {
    }
}

} // namespace tactavo
