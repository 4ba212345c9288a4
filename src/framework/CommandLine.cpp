/*
 * Turns a raw command line into words: runs of blanks or control characters split words, quoted
 * runs are copied without their quotes, and the first word can be dropped to leave only the
 * program's arguments.
 */
#include "CommandLine.h"

namespace orvo {

namespace {
bool isSeparator(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}
} // namespace

std::vector<std::string> splitCommandLine(const std::string& raw) {
    std::vector<std::string> out;
    size_t i = 0;
    const size_t n = raw.size();
    for (;;) {
        while (i < n && isSeparator(raw[i])) ++i;
        if (i >= n) break;
        std::string arg;
        while (i < n && !isSeparator(raw[i])) {
            // A quote inside a word joins what follows it, so a"b c"d gives the single word ab cd;
            // an unclosed quote takes the rest of the line.
            if (raw[i] == '"') {
                ++i;
                while (i < n && raw[i] != '"') arg += raw[i++];
                if (i < n) ++i; // closing quote
            } else {
                arg += raw[i++];
            }
        }
        out.push_back(std::move(arg));
    }
    return out;
}

std::vector<std::string> programArguments(const std::string& raw) {
    std::vector<std::string> all = splitCommandLine(raw);
    if (!all.empty()) all.erase(all.begin());
    return all;
}

} // namespace orvo
