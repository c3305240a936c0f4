/*
 * Keeps one process-wide list of codec entries, which a count or lookup builds when it is absent.
 * A refresh empties it, then builds an entry for each id the driver layer enumerates. Entries
 * register themselves here and unregister on destruction, so deleting one is what shrinks the
 * list.
 */
#include "audio/codecs/CodecList.h"

#include "audio/AudioError.h"
#include "audio/codecs/Codec.h"
#include "audio/codecs/CodecDriverLayer.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tactavo {

namespace {

// Absent until first needed; at program end every entry is destroyed with it.
struct CodecListHolder {
    // Runs before the list member is destroyed, so dying entries can still unregister from it.
    ~CodecListHolder()
    {
        if (list)
            clearCodecs();
    }
    std::unique_ptr<std::vector<Codec*>> list;
};

CodecListHolder holder;

std::vector<Codec*>& codecList()
{
    if (!holder.list)
        holder.list = std::make_unique<std::vector<Codec*>>();
    return *holder.list;
}

} // namespace

int32_t codecCount()
{
    if (!holder.list)
        refreshCodecs();
    return int32_t(holder.list->size());
}

Codec* codecAt(int32_t index)
{
    if (!holder.list)
        refreshCodecs();
    if (index < 0 || size_t(index) >= holder.list->size())
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    return (*holder.list)[size_t(index)];
}

void refreshCodecs()
{
    clearCodecs();
    // Creates the list even if no driver is enumerated; without it codecCount() would dereference
    // null.
    codecList();
    codecDriverLayer().forEachDriver([](CodecDriverId id) {
        try {
            new Codec(id); // lists itself; the list owns it from then on
        } catch (const AudioError&) {
        }
        return true;
    });
}

void clearCodecs()
{
    if (!holder.list)
        return;
    // Each deleted entry unregisters itself, which moves front() on; otherwise the loop would not
    // end.
    while (!holder.list->empty())
        delete holder.list->front();
}

void registerCodec(Codec* codec)
{
    codecList().push_back(codec);
}

void unregisterCodec(Codec* codec)
{
    if (!holder.list)
        return;
    auto& list = *holder.list;
    list.erase(std::remove(list.begin(), list.end(), codec), list.end());
}

} // namespace tactavo
