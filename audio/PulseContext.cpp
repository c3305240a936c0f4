#include "audio/PulseContext.h"

#include <pulse/proplist.h>
#include <pulse/rtclock.h>

namespace tactavo {

namespace {

// A server that takes longer than this to accept a connection or a stream is taken as
// not there: the program must never hang on start or on a press.
constexpr int ConnectTimeoutMs = 3000;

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

bool PulseContext::Connect()
{
    if (!start())
        return false;
    Locker locked(*this);
    if (context_ && pa_context_get_state(context_) == PA_CONTEXT_READY)
        return true;
    disconnect();

    // What the desktop's mixer shows for the program as a whole.
    pa_proplist* props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Tactavo");
    pa_proplist_sets(props, PA_PROP_APPLICATION_ID, "tactavo");
    pa_proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, "tactavo");
    context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Tactavo", props);
    pa_proplist_free(props);
    if (!context_)
        return false;
    pa_context_set_state_callback(context_, onState, this);
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        disconnect();
        return false;
    }
    WaitUntil([this] { return settled(pa_context_get_state(context_)); }, ConnectTimeoutMs);
    if (pa_context_get_state(context_) == PA_CONTEXT_READY)
        return true;
    disconnect();
    return false;
}

void PulseContext::onState(pa_context*, void* self)
{
    static_cast<PulseContext*>(self)->Signal();
}

bool PulseContext::WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    bool timedOut = false;
    struct Alarm {
        PulseContext* context;
        bool* timedOut;
    } alarm{ this, &timedOut };
    pa_time_event* event = pa_context_rttime_new(context_, pa_rtclock_now() + pa_usec_t(timeoutMs) * 1000,
        [](pa_mainloop_api*, pa_time_event*, const struct timeval*, void* data) {
            auto* a = static_cast<Alarm*>(data);
            *a->timedOut = true;
            a->context->Signal();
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
