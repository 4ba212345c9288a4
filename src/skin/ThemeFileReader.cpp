/*
 * Parses a theme file image held in memory into four name-value lists, one per entry kind, and
 * answers lookups by name from them. The constructor reads the whole file through the platform
 * port and FromBytes takes the caller's bytes; both hand over to Load, which walks the entry chain
 * from the header's first offset. A damaged header or chain empties every list and sets the
 * status, while an entry whose data is out of range or the wrong size is only skipped. Lookups
 * scan linearly and ignore letter case, so the first entry with a name wins.
 */
#include "ThemeFileReader.h"

#include "ThemeFileFormat.h"
#include "framework/Exception.h"
#include "platform/Port.h"

#include <cstring>
#include <set>
#include <strings.h>

namespace orvo::skin {

using namespace themefile;

namespace {

// Returns an iterator to the first pair whose name matches ignoring case, or end() when none does;
// the tables are plain vectors, so this is a linear scan.
template <typename Table> auto findByName(const Table& table, const std::string& name) {
    for (auto it = table.begin(); it != table.end(); ++it)
        if (strcasecmp(it->first.c_str(), name.c_str()) == 0) return it;
    return table.end();
}

} // namespace

bool IsSkinThemeFile(const std::string& fileName) {
    std::vector<uint8_t> data;
    try {
        if (!port().readFile(fileName, data)) return false;
    } catch (...) {
        return false;
    }
    // Fewer than 16 bytes rejects the file; with at least that much, the 12-byte magic field can
    // be scanned without running past the data.
    if (data.size() < 16) return false;
    const char* head = reinterpret_cast<const char*>(data.data());
    // The magic is compared up to its first zero byte within the 12-byte field, so whatever
    // follows that zero inside the field is ignored.
    const size_t len = strnlen(head, kMagicField);
    return std::string(head, len) == kMagic;
}

TskThemeFileReader::TskThemeFileReader(const std::string& fileName) {
    std::vector<uint8_t> data;
    if (!port().readFile(fileName, data)) throw Exception("Cannot open file \"" + fileName + "\"");
    Load(data.data(), data.size());
}

TskThemeFileReader TskThemeFileReader::FromBytes(const uint8_t* data, size_t size) {
    TskThemeFileReader reader;
    reader.Load(data, size);
    return reader;
}

void TskThemeFileReader::Load(const uint8_t* data, size_t size) {
    const auto reject = [this](TskThemeFileStatus why) {
        status_ = why;
        files_.clear();
        integers_.clear();
        flags_.clear();
        texts_.clear();
    };
    if (size < static_cast<size_t>(kHeaderSize)) return reject(TskThemeFileStatus::TooShort);
    // Bytes 12 to 15 must hold the header size 24, which is what the writer's Bytes stores there.
    if (readInt32(data + 12) != kHeaderSize) return reject(TskThemeFileStatus::BadHeaderSize);
    // Entries may not overlap, so a file holds at most this many; a longer chain loops or overlaps.
    const size_t maxEntries = size / kEntrySize;
    // Data copied out never exceeds the file's own size, whatever the entries claim.
    size_t budget = size;
    std::set<int64_t> seen;
    // Bytes 20 to 23 give the first entry's offset; it is widened to 64 bits so that offset plus
    // entry size cannot overflow in the check below.
    int64_t offset = readInt32(data + 20);
    for (;;) {
        // Each hop must land on an entry lying wholly inside the image that has not been visited
        // before; the set catches loops and maxEntries caps the chain. Example: a 200-byte image
        // holds at most 2 entries (200 / 77), so a third distinct offset rejects the file.
        if (offset < 0 || static_cast<uint64_t>(offset) + kEntrySize > size || !seen.insert(offset).second ||
            seen.size() > maxEntries)
            return reject(TskThemeFileStatus::BrokenChain);
        const uint8_t* entry = data + offset;
        const int32_t next = readInt32(entry + kNextAt);
        // A next link of zero ends the chain, so the last entry is a terminator whose own data is
        // never read; the writer appends such a zeroed entry for this reason.
        if (next == 0) break;
        // The offset advances before the data checks, so the continue statements for skipped
        // entries still move the walk forward.
        offset = next;
        const int64_t dataOffset = readInt32(entry + kDataOffsetAt),
                      dataSize = readInt32(entry + kDataSizeAt);
        // An entry whose data range is negative or runs past the image is skipped, not fatal; the
        // sum is done in 64 bits, so two large 32-bit values cannot wrap.
        if (dataOffset < 0 || dataSize < 0 || static_cast<uint64_t>(dataOffset + dataSize) > size) continue;
        const uint8_t* bytes = data + dataOffset;
        // The name takes up to 64 bytes and is cut at the first zero byte.
        const std::string name(reinterpret_cast<const char*>(entry),
                               strnlen(reinterpret_cast<const char*>(entry), kNameField));
        switch (entry[kKindAt]) {
        case File:
        case Text:
            // File and text data share one budget equal to the image size; an entry that would
            // exceed what remains is skipped.
            if (static_cast<size_t>(dataSize) > budget) continue;
            budget -= static_cast<size_t>(dataSize);
            if (entry[kKindAt] == File)
                files_.emplace_back(name, std::vector<uint8_t>(bytes, bytes + dataSize));
            else
                texts_.emplace_back(
                    name, std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(dataSize)));
            break;
        case Integer:
            // Integers need exactly 4 data bytes and flags exactly 1; other sizes, like unknown
            // kinds, are dropped silently.
            if (dataSize == 4) integers_.emplace_back(name, readInt32(bytes));
            break;
        case Flag:
            if (dataSize == 1) flags_.emplace_back(name, bytes[0]);
            break;
        default:
            break;
        }
    }
    status_ = TskThemeFileStatus::Ok;
}

const std::vector<uint8_t>* TskThemeFileReader::GetFile(const std::string& name) const {
    const auto it = findByName(files_, name);
    return it == files_.end() ? nullptr : &it->second;
}

int32_t TskThemeFileReader::GetInteger(const std::string& name) const {
    const auto it = findByName(integers_, name);
    // A stored -1 reads back the same as an absent name.
    return it == integers_.end() ? -1 : it->second;
}

bool TskThemeFileReader::GetBool(const std::string& name) const {
    const auto it = findByName(flags_, name);
    // Any nonzero flag byte counts as true.
    return it != flags_.end() && it->second != 0;
}

std::string TskThemeFileReader::GetStr(const std::string& name) const {
    const auto it = findByName(texts_, name);
    return it == texts_.end() ? std::string() : it->second;
}

} // namespace orvo::skin
