/*
 * Keeps a name-to-bytes table that registerResources fills and findResource searches. Entries are
 * views rather than copies, so the registered bytes must outlive every lookup.
 */
#include "Resources.h"

#include <map>

namespace orvo {

namespace {
std::map<std::string, std::string_view>& table() {
    // Built on the first call, so it exists whichever function runs first.
    static std::map<std::string, std::string_view> map;
    return map;
}
} // namespace

std::string_view findResource(const std::string& name) {
    auto it = table().find(name);
    return it == table().end() ? std::string_view() : it->second;
}

void registerResources(const ResourceEntry* entries, int count) {
    // A repeated name replaces the earlier entry; end - begin leaves out the zero byte that
    // ORVO_EMBED places after the end label.
    for (int i = 0; i < count; ++i)
        table()[entries[i].name] = std::string_view(reinterpret_cast<const char*>(entries[i].begin),
                                                    entries[i].end - entries[i].begin);
}

} // namespace orvo
