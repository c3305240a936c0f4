#pragma once

#include <pulse/context.h>
#include <pulse/thread-mainloop.h>

#include <functional>

namespace tactavo {

// The program's one connection to the sound server, and the thread that services it
// and every stream on it. Calls into the client library are made with the loop locked;
// the loop's own callbacks run locked already.
class PulseContext {
public:
    PulseContext() = default;
    ~PulseContext();
    PulseContext(const PulseContext&) = delete;
    PulseContext& operator=(const PulseContext&) = delete;

    // GUI thread, unlocked. Connects, or connects anew after the server went away;
    // false when no server answers in time.
    bool Connect();

    pa_context* Context() const { return context_; }
    pa_threaded_mainloop* Loop() const { return loop_; }
    void Lock() { pa_threaded_mainloop_lock(loop_); }
    void Unlock() { pa_threaded_mainloop_unlock(loop_); }
    // Locked: wakes whatever waits in WaitUntil.
    void Signal() { pa_threaded_mainloop_signal(loop_, 0); }
    // Locked, not on the loop's thread: waits until done() holds or timeoutMs have
    // passed, and answers done(). Callbacks that change what done() reads call Signal.
    bool WaitUntil(const std::function<bool()>& done, int timeoutMs);

    class Locker {
    public:
        explicit Locker(PulseContext& context) : context_(context) { context_.Lock(); }
        ~Locker() { context_.Unlock(); }
        Locker(const Locker&) = delete;
        Locker& operator=(const Locker&) = delete;

    private:
        PulseContext& context_;
    };

private:
    bool start();
    void disconnect();
    static void onState(pa_context* context, void* self);

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
};

} // namespace tactavo
