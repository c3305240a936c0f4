#include "audio/AlsaLibrary.h"

#include <dlfcn.h>

namespace tactavo {

const AlsaLibrary& AlsaLibrary::get()
{
    static const AlsaLibrary library;
    return library;
}

AlsaLibrary::AlsaLibrary()
{
    // Never closed: the device and its feeder threads live as long as the program.
    void* handle = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        failure_ = dlerror();
        return;
    }
    // dlsym finds each function's default version, the one the headers declare.
#define TACTAVO_ALSA_RESOLVE(name)                                                                                     \
    name = reinterpret_cast<decltype(name)>(dlsym(handle, "snd_" #name));                                              \
    if (!name) {                                                                                                       \
        failure_ = "libasound.so.2 has no snd_" #name;                                                                 \
        return;                                                                                                        \
    }
    TACTAVO_ALSA_ENTRY_POINTS(TACTAVO_ALSA_RESOLVE)
#undef TACTAVO_ALSA_RESOLVE
    loaded_ = true;
}

} // namespace tactavo
