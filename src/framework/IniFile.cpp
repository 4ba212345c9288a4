/*
 * Reads keys from a profile file through the platform port and writes them by replacing the file's
 * whole text. parseIniInteger turns stored text into an int, with a fallback for anything it
 * cannot read, and readInteger and readBool build on it. writeValues edits the current text with
 * profile::write one key after another and writes the file back, trying a refused attempt again
 * after a short sleep before it raises IniFileError.
 */
#include "IniFile.h"

#include "Exception.h"
#include "platform/Port.h"
#include "platform/ProfileText.h"
#include "platform/WholeFile.h"

#include <cstdint>

namespace orvo {

int parseIniInteger(const std::string& raw, int fallback) {
    std::string text = raw;
    // 0x is rewritten as $ so both prefixes share one path; a lone "0x" stays as it is and fails
    // as decimal.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.replace(0, 2, "$");
    size_t i = 0;
    bool negative = false;
    // Only one sign is taken, and it must come before the $: "-$10" gives -16, while "$-10" gives
    // the fallback.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const bool hex = i < text.size() && text[i] == '$';
    if (hex) ++i;
    // An empty text, or a bare sign or prefix, gives the fallback.
    if (i >= text.size()) return fallback;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return fallback;
        value = value * (hex ? 16 : 10) + digit;
        // Hexadecimal may spell a full 32-bit pattern; decimal must fit a signed 32-bit value.
        if (value > (hex ? int64_t(0xFFFFFFFF) : int64_t(2147483647) + (negative ? 1 : 0))) return fallback;
    }
    // A hex pattern above 7FFFFFFF wraps to a negative int through uint32_t, e.g. $FFFFFFFF gives
    // -1.
    if (hex && !negative) return static_cast<int>(static_cast<uint32_t>(value));
    // Decimal -2147483648 gets here because the bound above allows one more for negative values.
    return static_cast<int>(negative ? -value : value);
}

IniValue IniValue::number(const std::string& section, const std::string& key, int value) {
    return {section, key, std::to_string(value)};
}

IniValue IniValue::flag(const std::string& section, const std::string& key, bool value) {
    return {section, key, value ? "1" : "0"};
}

std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& fallback) const {
    return port().readProfileString(path_, section, key, fallback);
}

int IniFile::readInteger(const std::string& section, const std::string& key, int fallback) const {
    return parseIniInteger(readString(section, key, ""), fallback);
}

bool IniFile::readBool(const std::string& section, const std::string& key, bool fallback) const {
    // The fallback goes in as 1 or 0, so a missing or unreadable key returns the fallback itself.
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

namespace {
constexpr int kWriteTries = 5;
constexpr unsigned kWriteRetryMs = 20;
} // namespace

void IniFile::writeValues(const std::vector<IniValue>& values) {
    // Attempts are numbered from 1, and the fifth refusal raises instead of sleeping, so at most
    // four 20 ms waits happen.
    for (int attempt = 1; !tryWriteValues(values); ++attempt) {
        if (attempt == kWriteTries) throw IniFileError("Unable to write to " + path_);
        port().sleep(kWriteRetryMs);
    }
}

bool IniFile::tryWriteValues(const std::vector<IniValue>& values) {
    std::vector<uint8_t> bytes;
    // A file that is there but cannot be read would be replaced by the new keys alone.
    if (port().fileExists(path_) && !port().readFile(path_, bytes)) return false;
    // A file that does not exist yet starts from empty text.
    std::string text(bytes.begin(), bytes.end());
    // Each key is written into the text that already holds the keys before it.
    for (const IniValue& v : values) text = profile::write(text, v.section, v.key, v.value);
    return writeWholeFile(path_, std::vector<uint8_t>(text.begin(), text.end()));
}

void IniFile::writeString(const std::string& section, const std::string& key, const std::string& value) {
    writeValues({{section, key, value}});
}

void IniFile::writeInteger(const std::string& section, const std::string& key, int value) {
    writeValues({IniValue::number(section, key, value)});
}

void IniFile::writeBool(const std::string& section, const std::string& key, bool value) {
    writeValues({IniValue::flag(section, key, value)});
}

} // namespace orvo
