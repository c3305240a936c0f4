/*
 * Picks the driver layer callers get: the installed one, which is not owned here, or a built-in
 * system default.
 */
#include "audio/codecs/CodecDriverLayer.h"

#include "audio/codecs/SystemCodecDrivers.h"

namespace tactavo {

namespace {
CodecDriverLayer* installed = nullptr;
}

CodecDriverLayer& codecDriverLayer()
{
    static SystemCodecDrivers system;
    return installed ? *installed : system;
}

void setCodecDriverLayer(CodecDriverLayer* layer)
{
    installed = layer;
}

} // namespace tactavo
