#include "audio/EventFd.h"

#include <gtest/gtest.h>

#include <poll.h>

namespace tactavo {

namespace {

bool readable(const EventFd& event)
{
    pollfd watched{event.fd(), POLLIN, 0};
    return poll(&watched, 1, 0) == 1 && (watched.revents & POLLIN);
}

} // namespace

// A feeder that polls on it must sleep once woken and drained, however many wake-ups
// came before it looked.
TEST(EventFd, ManySignalsWakeOnceAndADrainTakesThemAll)
{
    EventFd event;
    ASSERT_TRUE(event.valid());
    EXPECT_FALSE(readable(event));
    event.signal();
    event.signal();
    event.signal();
    EXPECT_TRUE(readable(event));
    event.drain();
    EXPECT_FALSE(readable(event));
    event.drain(); // with nothing to take it returns at once
    EXPECT_FALSE(readable(event));
    event.signal();
    EXPECT_TRUE(readable(event));
}

} // namespace tactavo
