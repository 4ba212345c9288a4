#pragma once

#include <string>

// The system's profile-file rules, for adapters that have no profile functions of their own and for
// saves that write a whole file: sections and keys match without regard to case, blanks around keys
// and values are dropped, one pair of surrounding quotes is removed from a value, ';' starts a comment
// line, a leading UTF-8 byte order mark is kept and skipped.
namespace orvo::profile {

// The value of `key` in `section`, or `fallback` when the section or key is missing.
std::string read(const std::string& text, const std::string& section, const std::string& key,
                 const std::string& fallback);

// `text` with the key set: replaced in place when present, else appended to its section, else a new
// section at the end. Every other line stays as it was; new lines end the way the text's lines do.
std::string write(const std::string& text, const std::string& section, const std::string& key,
                  const std::string& value);

} // namespace orvo::profile
