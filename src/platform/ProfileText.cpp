/*
 * Reads and rewrites one key of profile-style text held in a string, without touching any file.
 * splitLines cuts the text into byte ranges once. locate walks those ranges, tracking whether it
 * is inside the first section whose name matches, and reports where the key's line is or where a
 * new key would go. read trims and unquotes the value found there. write splices a "key=value"
 * line into the original text, so every other byte stays as it was.
 */
#include "ProfileText.h"

#include <cctype>
#include <string_view>
#include <vector>

namespace orvo::profile {

namespace {

// Byte offsets into the original text rather than copies, so write can splice around a line
// without rebuilding the rest.
struct Line {
    size_t begin; // offset of the first byte of the line
    size_t end;   // offset just past the line's text (before the line break)
    size_t next;  // offset of the next line
};

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::vector<Line> splitLines(const std::string& text) {
    std::vector<Line> lines;
    // An editor's byte order mark is no part of the first line: its section must still be found.
    size_t pos = std::string_view(text).substr(0, kUtf8Mark.size()) == kUtf8Mark ? kUtf8Mark.size() : 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        size_t next = nl == std::string::npos ? text.size() : nl + 1;
        size_t end = nl == std::string::npos ? text.size() : nl;
        // A CR directly before the LF belongs to the line break, not the text: "a=1\r\n" gives end
        // 3 and next 5.
        if (end > pos && text[end - 1] == '\r') --end;
        lines.push_back({pos, end, next});
        pos = next;
    }
    return lines;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Compares byte by byte after tolower, so only ASCII letters fold; names of different byte lengths
// never match.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Section name of a "[name]" line, or nullopt-like empty flag.
bool sectionName(std::string_view line, std::string_view& name) {
    line = trim(line);
    if (line.empty() || line.front() != '[') return false;
    size_t close = line.find(']');
    // An unclosed "[name" still counts as a section header, named by the rest of the line.
    name = trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1));
    return true;
}

bool keyValue(std::string_view line, std::string_view& key, std::string_view& value) {
    std::string_view t = trim(line);
    // Comment lines are rejected before the '=' search, so "; a=b" never counts as a key.
    if (t.empty() || t.front() == ';') return false;
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    key = trim(line.substr(0, eq));
    value = trim(line.substr(eq + 1));
    return true;
}

// sectionEnd means something only when section is true, and valueLine only when key is true.
struct Found {
    bool section = false;
    size_t sectionEnd = 0; // offset where a new key of the section goes
    bool key = false;
    size_t valueLine = 0; // index of the key's line
};

Found locate(const std::string& text, const std::vector<Line>& lines, std::string_view section,
             std::string_view key) {
    Found f;
    bool inSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view line(text.data() + lines[i].begin, lines[i].end - lines[i].begin);
        std::string_view name;
        if (sectionName(line, name)) {
            // Any header ends the matching section, so a later section with the same name is never
            // searched.
            if (inSection) return f; // the first matching section is the one used
            inSection = sameName(name, section);
            if (inSection) {
                f.section = true;
                f.sectionEnd = lines[i].next;
            }
            continue;
        }
        if (!inSection) continue;
        std::string_view k, v;
        // Any non-blank line, comments included, moves the insertion point past it, so a new key
        // lands after the section's last written line and before its trailing blank lines.
        if (!trim(line).empty()) f.sectionEnd = lines[i].next;
        if (keyValue(line, k, v) && sameName(k, key)) {
            f.key = true;
            f.valueLine = i;
            return f;
        }
    }
    return f;
}

// New lines end as the file's first line does; CR LF in a file without any.
std::string_view lineBreakOf(const std::string& text) {
    const size_t nl = text.find('\n');
    return nl != std::string::npos && (nl == 0 || text[nl - 1] != '\r') ? "\n" : "\r\n";
}

} // namespace

std::string read(const std::string& text, const std::string& section, const std::string& key,
                 const std::string& fallback) {
    auto lines = splitLines(text);
    Found f = locate(text, lines, section, key);
    if (!f.key) return fallback;
    std::string_view line(text.data() + lines[f.valueLine].begin,
                          lines[f.valueLine].end - lines[f.valueLine].begin);
    std::string_view k, v;
    // Cannot fail here, because locate already matched this line with the same parse.
    keyValue(line, k, v);
    // Only one matching pair is removed: 'a b' in single quotes gives a b, while a value opening
    // with a double quote and closing with a single one stays as written.
    if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

std::string write(const std::string& text, const std::string& section, const std::string& key,
                  const std::string& value) {
    auto lines = splitLines(text);
    Found f = locate(text, lines, section, key);
    // The key is written as the caller spells it, with no blanks around '=', even when it replaces
    // a line spelt differently.
    const std::string pair = key + "=" + value;
    if (f.key) {
        const Line& l = lines[f.valueLine];
        // Splicing between begin and end keeps the line's own break and, on the first line, the
        // skipped byte order mark.
        return text.substr(0, l.begin) + pair + text.substr(l.end);
    }
    const std::string lineBreak(lineBreakOf(text));
    if (f.section) {
        std::string before = text.substr(0, f.sectionEnd);
        // Trace: "[a]\r\nx=1" gives sectionEnd 8, the end of the text; the text has no final
        // break, so "\r\n" is added and y=2 yields "[a]\r\nx=1\r\ny=2\r\n".
        if (!before.empty() && before.back() != '\n') before += lineBreak;
        return before + pair + lineBreak + text.substr(f.sectionEnd);
    }
    // No matching section: a new one goes at the end, after a line break if the text lacks one.
    std::string out = text;
    if (!out.empty() && out.back() != '\n') out += lineBreak;
    out += "[" + section + "]" + lineBreak + pair + lineBreak;
    return out;
}

} // namespace orvo::profile
