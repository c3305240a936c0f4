#include "TextPrints.h"

// Resources of a static library are not registered by themselves.
static void initTextPrintResources()
{
    Q_INIT_RESOURCE(text_prints);
}

namespace tactavo::artwork {

void registerBuiltInTextPrints()
{
    static const bool registered = (initTextPrintResources(), true);
    Q_UNUSED(registered);
}

} // namespace tactavo::artwork
