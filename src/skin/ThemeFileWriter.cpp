/*
 * Builds a theme file from name-value pairs held as text and writes it through the platform port.
 * The Add methods only record pairs. Bytes reads embedded files from disk and lays out the header,
 * then the entries in the order files, texts, integers, flags, then a terminator. Save replaces
 * any existing target with those bytes, and the destructor calls Save once more, swallowing any
 * error.
 */
#include "ThemeFileWriter.h"

#include "ThemeFileFormat.h"
#include "framework/Exception.h"
#include "platform/Port.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace orvo::skin {

namespace {

using namespace themefile;

// The value of a pair is looked up by its name: of two pairs with one name, the first one's value counts.
const std::string& valueOf(const std::vector<std::pair<std::string, std::string>>& list,
                           const std::string& name) {
    // The search ignores letter case, so for a repeated name every occurrence is written with the
    // first one's value.
    for (const auto& [n, v] : list)
        if (strcasecmp(n.c_str(), name.c_str()) == 0) return v;
    return name; // not reached: the pair itself is in the list
}

void appendEntry(std::vector<uint8_t>& out, const std::string& name, Kind kind,
                 const std::vector<uint8_t>& data) {
    // The entry starts zeroed, so a name shorter than 64 bytes ends at a zero byte, and a longer
    // name is cut to 64.
    uint8_t entry[kEntrySize] = {};
    std::memcpy(entry, name.data(), std::min(name.size(), kNameField));
    entry[kKindAt] = kind;
    // Data follows its own entry directly, and the next link points just past that data. Example:
    // the first entry at 24 with 10 data bytes gets data offset 101 and next 111.
    const size_t dataOffset = out.size() + kEntrySize;
    writeInt32(entry + kDataOffsetAt, static_cast<int32_t>(dataOffset));
    writeInt32(entry + kDataSizeAt, static_cast<int32_t>(data.size()));
    writeInt32(entry + kNextAt, static_cast<int32_t>(dataOffset + data.size()));
    out.insert(out.end(), entry, entry + kEntrySize);
    out.insert(out.end(), data.begin(), data.end());
}

std::vector<uint8_t> int32Bytes(int32_t v) {
    std::vector<uint8_t> b(4);
    writeInt32(b.data(), v);
    return b;
}

} // namespace

TskThemeFileWriter::TskThemeFileWriter(std::string fileName)
    : fileName_(std::move(fileName)) {}

TskThemeFileWriter::~TskThemeFileWriter() {
    // A destructor must not throw; an explicit Save reports the failure instead.
    try {
        Save();
    } catch (...) {
    }
}

void TskThemeFileWriter::AddFile(const std::string& name, const std::string& path) {
    files_.emplace_back(name, path);
}

void TskThemeFileWriter::AddInteger(const std::string& name, int32_t value) {
    integers_.emplace_back(name, std::to_string(value));
}

void TskThemeFileWriter::AddBool(const std::string& name, bool value) {
    flags_.emplace_back(name, value ? "1" : "0");
}

void TskThemeFileWriter::AddStr(const std::string& name, const std::string& text) {
    texts_.emplace_back(name, text);
}

std::vector<uint8_t> TskThemeFileWriter::Bytes() const {
    // Header layout: magic at 0, header size 24 at 12, the value 1 at 16, and the first entry's
    // offset 24 at 20.
    std::vector<uint8_t> out(kHeaderSize, 0);
    std::memcpy(out.data(), kMagic, std::strlen(kMagic));
    writeInt32(out.data() + 12, kHeaderSize);
    writeInt32(out.data() + 16, 1);
    writeInt32(out.data() + 20, kHeaderSize);
    for (const auto& [name, unused] : files_) {
        std::vector<uint8_t> data;
        const std::string& path = valueOf(files_, name);
        // A file that cannot be read aborts the whole build, and with it Save, before the target
        // is touched.
        if (!port().readFile(path, data)) throw Exception("Cannot open file \"" + path + "\"");
        appendEntry(out, name, File, data);
    }
    for (const auto& [name, unused] : texts_) {
        const std::string& text = valueOf(texts_, name);
        appendEntry(out, name, Text, std::vector<uint8_t>(text.begin(), text.end()));
    }
    // Integers were recorded as decimal text and are parsed back with strtol here.
    for (const auto& [name, unused] : integers_)
        appendEntry(
            out, name, Integer,
            int32Bytes(static_cast<int32_t>(std::strtol(valueOf(integers_, name).c_str(), nullptr, 10))));
    for (const auto& [name, unused] : flags_) {
        const long v = std::strtol(valueOf(flags_, name).c_str(), nullptr, 10);
        // Only the low byte of the parsed value is stored; AddBool records only 1 or 0.
        appendEntry(out, name, Flag, {static_cast<uint8_t>(v & 0xFF)});
    }
    // The terminator's next link is zero, which is where the reader's walk stops; only its kind
    // byte is set, to flag.
    uint8_t terminator[kEntrySize] = {};
    terminator[kKindAt] = Flag;
    out.insert(out.end(), terminator, terminator + kEntrySize);
    return out;
}

void TskThemeFileWriter::Save() {
    const std::vector<uint8_t> bytes = Bytes();
    // The bytes are built before this point, so a failing read leaves the old file in place; an
    // existing target is deleted so that createNewFile can make it anew.
    if (port().fileExists(fileName_)) port().deleteFile(fileName_);
    if (!port().createNewFile(fileName_, bytes)) throw Exception("Unable to write to " + fileName_);
}

} // namespace orvo::skin
