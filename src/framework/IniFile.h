#pragma once

#include <string>

namespace orvo {

// A profile file read and written one key at a time; every write goes to the file at once.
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

    // A refused write raises IniFileError "Unable to write to <path>".
    void writeString(const std::string& section, const std::string& key, const std::string& value);
    void writeInteger(const std::string& section, const std::string& key, int value);
    void writeBool(const std::string& section, const std::string& key, bool value);

private:
    std::string path_;
};

// The integer rule alone, for callers that hold the text already.
int parseIniInteger(const std::string& text, int fallback);

} // namespace orvo
