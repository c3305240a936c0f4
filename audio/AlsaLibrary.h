#pragma once

#include <alsa/asoundlib.h>

#include <string>

// The entry points of ALSA's library that the ALSA device calls, each named as in the
// library without its "snd_" prefix.
#define TACTAVO_ALSA_ENTRY_POINTS(X)                                                                                   \
    X(lib_error_set_handler)                                                                                           \
    X(strerror)                                                                                                        \
    X(pcm_open)                                                                                                        \
    X(pcm_close)                                                                                                       \
    X(pcm_hw_params_sizeof)                                                                                            \
    X(pcm_hw_params_any)                                                                                               \
    X(pcm_hw_params_set_access)                                                                                        \
    X(pcm_hw_params_set_format)                                                                                        \
    X(pcm_hw_params_set_channels)                                                                                      \
    X(pcm_hw_params_set_rate)                                                                                          \
    X(pcm_hw_params_set_period_time_near)                                                                              \
    X(pcm_hw_params_set_buffer_time_near)                                                                              \
    X(pcm_hw_params)                                                                                                   \
    X(pcm_hw_params_get_period_size)                                                                                   \
    X(pcm_hw_params_get_buffer_size)                                                                                   \
    X(pcm_sw_params_sizeof)                                                                                            \
    X(pcm_sw_params_current)                                                                                           \
    X(pcm_sw_params_set_start_threshold)                                                                               \
    X(pcm_sw_params_set_avail_min)                                                                                     \
    X(pcm_sw_params)                                                                                                   \
    X(pcm_prepare)                                                                                                     \
    X(pcm_drop)                                                                                                        \
    X(pcm_avail)                                                                                                       \
    X(pcm_avail_update)                                                                                                \
    X(pcm_writei)                                                                                                      \
    X(pcm_delay)                                                                                                       \
    X(pcm_recover)

namespace tactavo {

// ALSA's library, loaded the first time the program falls back to ALSA. Where a sound
// server answers, as on nearly every desktop, the library (its code, its relocated data
// and its configuration parser) is never mapped at all.
class AlsaLibrary {
public:
    // The library, loaded on the first call, from any thread.
    static const AlsaLibrary& get();
    // Whether it was found with every entry point; if not, none may be called.
    bool loaded() const { return loaded_; }
    // Why it could not be loaded, in the dynamic loader's words.
    const std::string& failure() const { return failure_; }

#define TACTAVO_ALSA_ENTRY_POINTER(name) decltype(&::snd_##name) name = nullptr;
    TACTAVO_ALSA_ENTRY_POINTS(TACTAVO_ALSA_ENTRY_POINTER)
#undef TACTAVO_ALSA_ENTRY_POINTER

private:
    AlsaLibrary();

    bool loaded_ = false;
    std::string failure_;
};

} // namespace tactavo
