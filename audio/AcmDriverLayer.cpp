/*
 * Hands out the installed layer, or the system's when none is; setAcmDriverLayer takes no
 * ownership.
 */
#include "AcmDriverLayer.h"

#include "SystemAcmDrivers.h"

namespace {
AcmDriverLayer* installed = nullptr;
}

AcmDriverLayer& acmDriverLayer()
{
    static SystemAcmDrivers system;
    return installed ? *installed : system;
}

void setAcmDriverLayer(AcmDriverLayer* layer)
{
    installed = layer;
}
