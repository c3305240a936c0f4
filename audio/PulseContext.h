#pragma once

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/thread-mainloop.h>

#include <functional>
#include <string>
#include <vector>

namespace tactavo {

// The program's one connection to the sound server, and the thread that services it
// and every stream on it. Calls into the client library are made with the loop locked;
// the loop's own callbacks run locked already. Once a connection has been made it is
// kept: when the server goes away the loop tries again a few times a second, and tells
// the streams on it when it is lost and when it is back.
class PulseContext {
public:
    // A stream on the connection. Called on the loop's thread, locked.
    class Client {
    public:
        virtual void ConnectionLost() = 0;
        virtual void ConnectionBack() = 0;

    protected:
        ~Client() = default;
    };

    PulseContext() = default;
    ~PulseContext();
    PulseContext(const PulseContext&) = delete;
    PulseContext& operator=(const PulseContext&) = delete;

    // GUI thread, unlocked. Connects; once a connection has been kept, waits for it to be
    // back if it is not. False when no server answers in time.
    bool Connect();
    // GUI thread, or locked. Whether a connection has been made and is kept from now
    // on, up or not (only Connect sets it).
    bool Kept() const { return kept_; }
    // Locked. Whether the connection is up now.
    bool Up() const { return up_; }
    // Locked. Whether the server is PipeWire's PulseAudio service, as it said once the
    // connection was up (Connect waits for its word).
    bool OnPipeWire() const { return pipeWire_; }
    // The client library's own words for why the last connection failed: the GUI
    // thread may read it while no connection is kept, else only locked.
    const std::string& Failure() const { return failure_; }

    // Locked, GUI thread.
    void Attach(Client& client);
    void Detach(Client& client);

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
    bool connectNew();
    void disconnect();
    void retryLater();
    static void onState(pa_context* context, void* self);
    static void onRetry(pa_mainloop_api* api, pa_time_event* event, const struct timeval* tv, void* self);
    static void onServerInfo(pa_context* context, const pa_server_info* info, void* self);

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_time_event* retry_ = nullptr;
    bool kept_ = false;
    bool up_ = false;
    bool pipeWire_ = false;
    bool serverKnown_ = false;
    std::string failure_;
    std::vector<Client*> clients_;
};

} // namespace tactavo
