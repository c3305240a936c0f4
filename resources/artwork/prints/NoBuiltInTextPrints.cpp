#include "TextPrints.h"

namespace tactavo::artwork {

// The tool that makes the prints has none built in: it draws every run from the fonts.
void registerBuiltInTextPrints()
{
}

} // namespace tactavo::artwork
