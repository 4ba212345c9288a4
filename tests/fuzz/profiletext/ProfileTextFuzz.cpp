// Fuzz target over the profile text rules. The input is the file's text, then optionally a section, a key and
// a value, each after a zero byte. Whatever the text, a plain value written under a plain name reads back.
#include "platform/ProfileText.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Names and values the program writes: letters, digits and a few marks, no blanks at the ends.
bool plain(const std::string& s) {
    if (s.empty() || s.front() == ' ' || s.back() == ' ') return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ' && c != '_' && c != '-' && c != '.')
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && parts.size() < 4)
            parts.emplace_back();
        else
            parts.back() += static_cast<char>(data[i]);
    }
    const std::string& text = parts[0];
    const std::string section = parts.size() > 1 ? parts[1] : "Options";
    const std::string key = parts.size() > 2 ? parts[2] : "Left";
    const std::string value = parts.size() > 3 ? parts[3] : "12";
    orvo::profile::read(text, section, key, "");
    const std::string written = orvo::profile::write(text, section, key, value);
    if (plain(section) && plain(key) && plain(value) &&
        orvo::profile::read(written, section, key, "") != value)
        std::abort();
    return 0;
}
