#pragma once

#include <cstdint>

namespace tactavo {

class Codec;

// The list of the system's codec drivers, built on first use. The list owns its
// entries; an entry destroyed directly leaves it.

// Builds the list first if it was never built; an emptied list stays empty.
int32_t codecCount();
// Raises std::out_of_range outside 0 .. codecCount() - 1.
Codec* codecAt(int32_t index);
// Lists the installed drivers anew, as new entries; a driver whose entry cannot be
// built is left out.
void refreshCodecs();
// Destroys every entry; the list itself stays, empty.
void clearCodecs();

// For Codec: an entry joins the list when built and leaves it when destroyed.
void registerCodec(Codec* codec);
void unregisterCodec(Codec* codec);

} // namespace tactavo
