/*
 * Lets a file theme's bytes travel as the SkinData property. Storing reads the named source file
 * whole. Reading writes the bytes to a newly created temporary file, loads the theme from it and
 * deletes it, on success and on failure alike.
 */
#include "BuiltInFileTheme.h"

#include "framework/Exception.h"
#include "platform/Port.h"

namespace orvo::skin {

namespace {

constexpr int kMaxTemporaryNames = 10000;

} // namespace

TskBuiltInFileTheme::TskBuiltInFileTheme(Component* owner)
    : TskFileTheme(owner) {
    registerStringProperty(
        "ThemeFile", [this] { return sourceFile_; }, [this](const std::string& v) { setSourceFile(v); });
    registerProperty(
        "SkinData",
        [this] {
            PropertyValue v;
            v.kind = PropertyValue::Kind::Binary;
            v.bytes = WriteSkinData();
            return v;
        },
        [this](const PropertyValue& v) {
            if (v.kind != PropertyValue::Kind::Binary) throw Exception("SkinData needs binary data");
            ReadSkinData(v.bytes);
        });
}

void TskBuiltInFileTheme::ReadSkinData(const std::vector<uint8_t>& data) {
    std::string folder = port().tempFolder();
    // A separator is added only when the folder lacks one, so a folder path with or without a
    // trailing slash yields the same names.
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
    // Exclusive creation: a name taken meanwhile by someone else is skipped, never overwritten.
    std::string path;
    // Tries SKINKIT.skn, then SKINKIT1.skn and so on. A failed creation of a name that does not
    // exist is a hard error and stops the search at once.
    for (int i = 0; i < kMaxTemporaryNames && path.empty(); ++i) {
        const std::string candidate = folder + "SKINKIT" + (i == 0 ? "" : std::to_string(i)) + ".skn";
        if (port().createNewFile(candidate, data))
            path = candidate;
        else if (!port().fileExists(candidate))
            throw Exception("Cannot create file \"" + candidate + "\"");
    }
    if (path.empty()) throw Exception("Cannot create a temporary file in " + folder);
    try {
        loadThemeFile(path, true);
    } catch (...) {
        port().deleteFile(path);
        throw;
    }
    port().deleteFile(path);
}

std::vector<uint8_t> TskBuiltInFileTheme::WriteSkinData() const {
    std::vector<uint8_t> data;
    // A source that is unnamed, missing or unreadable gives empty bytes; clear drops any partial
    // read.
    if (sourceFile_.empty() || !port().fileExists(sourceFile_) || !port().readFile(sourceFile_, data))
        data.clear();
    return data;
}

} // namespace orvo::skin
