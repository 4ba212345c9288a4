#pragma once

#include <string>
#include <vector>

namespace orvo {

// One key to write, with the text the file stores for it.
struct IniValue {
    std::string section, key, value;

    static IniValue number(const std::string& section, const std::string& key, int value);
    static IniValue flag(const std::string& section, const std::string& key, bool value);
};

// A profile file read one key at a time. Every write goes to the file at once, as one replacement of
// the whole file: a crash or a refusal halfway leaves it as it was.
class IniFile {
public:
    explicit IniFile(std::string path)
        : path_(std::move(path)) {}

    const std::string& fileName() const { return path_; }

    std::string readString(const std::string& section, const std::string& key,
                           const std::string& fallback) const;
    // Decimal with an optional sign, or hexadecimal after "$" or "0x"; anything else gives the fallback.
    int readInteger(const std::string& section, const std::string& key, int fallback) const;
    // An integer read with fallback 1 or 0; non-zero is true.
    bool readBool(const std::string& section, const std::string& key, bool fallback) const;

    // Sets the keys in the file's text, every other line kept in its place, and replaces the file with
    // it. A refused write raises IniFileError "Unable to write to <path>" and changes nothing.
    // Another program may hold the file for a moment (a scanner, a backup, an editor saving it): a
    // refusal is tried again a few times before it counts.
    void writeValues(const std::vector<IniValue>& values);
    void writeString(const std::string& section, const std::string& key, const std::string& value);
    void writeInteger(const std::string& section, const std::string& key, int value);
    void writeBool(const std::string& section, const std::string& key, bool value);

private:
    bool tryWriteValues(const std::vector<IniValue>& values);

    std::string path_;
};

// The integer rule alone, for callers that hold the text already.
int parseIniInteger(const std::string& text, int fallback);

} // namespace orvo
