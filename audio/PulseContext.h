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
        virtual void connectionLost() = 0;
        virtual void connectionBack() = 0;

    protected:
        ~Client() = default;
    };

    PulseContext() = default;
    ~PulseContext();
    PulseContext(const PulseContext&) = delete;
    PulseContext& operator=(const PulseContext&) = delete;

    // GUI thread, unlocked. Connects; once a connection has been kept, waits for it to be
    // back if it is not. False when no server answers in time.
    bool connect();
    // GUI thread, or locked. Whether a connection has been made and is kept from now
    // on, up or not (only connect() sets it).
    bool kept() const { return kept_; }
    // Locked. Whether the connection is up now.
    bool up() const { return up_; }
    // Locked. Whether the server is PipeWire's PulseAudio service, as it said once the
    // connection was up (connect() waits for its word).
    bool onPipeWire() const { return pipeWire_; }
    // The client library's own words for why the last connection failed: the GUI
    // thread may read it while no connection is kept, else only locked.
    const std::string& failure() const { return failure_; }

    // Locked, GUI thread.
    void attach(Client& client);
    void detach(Client& client);

    pa_context* context() const { return context_; }
    pa_threaded_mainloop* loop() const { return loop_; }
    void lock() { pa_threaded_mainloop_lock(loop_); }
    void unlock() { pa_threaded_mainloop_unlock(loop_); }
    // Locked: wakes whatever waits in waitUntil().
    void signal() { pa_threaded_mainloop_signal(loop_, 0); }
    // Locked, not on the loop's thread: waits until done() holds or timeoutMs have
    // passed, and answers done(). Callbacks that change what done() reads call signal().
    bool waitUntil(const std::function<bool()>& done, int timeoutMs);

    class Locker {
    public:
        explicit Locker(PulseContext& context) : context_(context) { context_.lock(); }
        ~Locker() { context_.unlock(); }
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
