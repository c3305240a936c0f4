#include "audio/PulseContext.h"

#include <pulse/error.h>
#include <pulse/proplist.h>
#include <pulse/rtclock.h>
#include <pulse/timeval.h>

#include <algorithm>
#include <cstring>

namespace tactavo {

namespace {

// A server that takes longer than this to accept a connection or a stream is taken as
// not there: the program must never hang on start or on a press.
constexpr int connectTimeoutMs = 3000;
// While the server is gone the loop tries again this often: back within a fraction of
// a second, at the cost of a few wake-ups a second meanwhile.
constexpr pa_usec_t retryUs = 200000;

bool settled(pa_context_state_t state)
{
    return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
}

} // namespace

PulseContext::~PulseContext()
{
    if (!loop_)
        return;
    pa_threaded_mainloop_stop(loop_);
    if (retry_)
        pa_threaded_mainloop_get_api(loop_)->time_free(retry_);
    disconnect();
    pa_threaded_mainloop_free(loop_);
}

bool PulseContext::start()
{
    if (loop_)
        return true;
    loop_ = pa_threaded_mainloop_new();
    if (!loop_)
        return false;
    pa_threaded_mainloop_set_name(loop_, "tactavo-sound");
    if (pa_threaded_mainloop_start(loop_) < 0) {
        pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
        return false;
    }
    return true;
}

void PulseContext::disconnect()
{
    if (!context_)
        return;
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
}

// Locked. Replaces the connection by a new one on its way to the server; false when it
// failed at once. The old one stays when no new one can be made, so the streams' timers
// always have a connection to be set by.
bool PulseContext::connectNew()
{
    // What the desktop's mixer shows for the program as a whole.
    pa_proplist* props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Tactavo");
    // The id names the program's menu entry and icon, so the mixer shows the same icon.
    pa_proplist_sets(props, PA_PROP_APPLICATION_ID, TACTAVO_APP_ID);
    pa_proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, TACTAVO_APP_ID);
    pa_context* context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Tactavo", props);
    pa_proplist_free(props);
    if (!context)
        return false;
    disconnect();
    context_ = context;
    pa_context_set_state_callback(context_, onState, this);
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        failure_ = pa_strerror(pa_context_errno(context_));
        return false;
    }
    return true;
}

bool PulseContext::connect()
{
    if (!start())
        return false;
    Locker locked(*this);
    if (kept_) {
        waitUntil([this] { return up_; }, connectTimeoutMs);
        return up_;
    }
    if (!connectNew()) {
        disconnect();
        return false;
    }
    waitUntil([this] { return settled(pa_context_get_state(context_)) && (!up_ || serverKnown_); }, connectTimeoutMs);
    if (up_) {
        kept_ = true;
        return true;
    }
    const int error = pa_context_errno(context_);
    failure_ = pa_strerror(error == PA_OK ? PA_ERR_TIMEOUT : error);
    disconnect();
    return false;
}

void PulseContext::attach(Client& client)
{
    clients_.push_back(&client);
}

void PulseContext::detach(Client& client)
{
    std::erase(clients_, &client);
}

// Locked.
void PulseContext::retryLater()
{
    timeval at;
    pa_timeval_add(pa_gettimeofday(&at), retryUs);
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
    if (retry_)
        api->time_restart(retry_, &at);
    else
        retry_ = api->time_new(api, &at, onRetry, this);
}

void PulseContext::onState(pa_context* context, void* self)
{
    auto* c = static_cast<PulseContext*>(self);
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY && !c->up_) {
        c->up_ = true;
        // Asked before any stream is made; a stream made again once the connection is
        // back goes by what the server was before.
        if (pa_operation* asked = pa_context_get_server_info(context, onServerInfo, c))
            pa_operation_unref(asked);
        for (Client* client : c->clients_)
            client->connectionBack();
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        if (c->up_) {
            c->up_ = false;
            for (Client* client : c->clients_)
                client->connectionLost();
        }
        if (c->kept_)
            c->retryLater();
    }
    c->signal();
}

void PulseContext::onRetry(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self)
{
    auto* c = static_cast<PulseContext*>(self);
    if (!c->connectNew())
        c->retryLater();
}

void PulseContext::onServerInfo(pa_context*, const pa_server_info* info, void* self)
{
    auto* c = static_cast<PulseContext*>(self);
    c->pipeWire_ = info && info->server_name && std::strstr(info->server_name, "PipeWire");
    c->serverKnown_ = true;
    c->signal();
}

bool PulseContext::waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    bool timedOut = false;
    struct Alarm {
        PulseContext* context;
        bool* timedOut;
    } alarm{this, &timedOut};
    pa_time_event* event = pa_context_rttime_new(
        context_, pa_rtclock_now() + pa_usec_t(timeoutMs) * 1000,
        [](pa_mainloop_api*, pa_time_event*, const struct timeval*, void* data) {
            auto* a = static_cast<Alarm*>(data);
            *a->timedOut = true;
            a->context->signal();
        },
        &alarm);
    if (!event)
        return done();
    while (!done() && !timedOut)
        pa_threaded_mainloop_wait(loop_);
    pa_threaded_mainloop_get_api(loop_)->time_free(event);
    return done();
}

} // namespace tactavo
