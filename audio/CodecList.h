#pragma once

#include <cstdint>

namespace tactavo {

class Codec;

// The list of the system's codec drivers, built on first use. The list owns its
// entries; an entry destroyed directly leaves it.

// Builds the list first if it was never built; an emptied list stays empty.
int32_t CodecCount();
// Raises std::out_of_range outside 0 .. CodecCount() - 1.
Codec* Codecs(int32_t index);
// Lists the installed drivers anew, as new entries; a driver whose entry cannot be
// built is left out.
void RefreshCodecs();
// Destroys every entry; the list itself stays, empty.
void ClearCodecs();

// For Codec: an entry joins the list when built and leaves it when destroyed.
void RegisterCodec(Codec* codec);
void UnregisterCodec(Codec* codec);

} // namespace tactavo
