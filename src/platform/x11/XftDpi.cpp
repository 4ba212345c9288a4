/*
 * Extracts the Xft.dpi setting from resource text, scanning line by line and keeping the last
 * acceptable value. A line counts only when the text before its first colon, trimmed, is exactly
 * Xft.dpi, and its value parses completely as a finite number. Rounding must give 48 to 960.
 */
#include "XftDpi.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace orvo::x11 {

namespace {

constexpr int kDefaultDpi = 96, kLeastDpi = 48, kMostDpi = 960;

std::string trimmed(const std::string& text) {
    // Spaces, tabs and carriage returns are stripped from both ends; an all-blank string becomes
    // empty.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

int xftDpiOf(const std::string& resources) {
    std::istringstream lines(resources);
    std::string line;
    int dpi = kDefaultDpi;
    // The last line wins, as in the resource database itself.
    while (std::getline(lines, line)) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos || trimmed(line.substr(0, colon)) != "Xft.dpi") continue;
        const std::string value = trimmed(line.substr(colon + 1));
        char* end = nullptr;
        const double parsed = std::strtod(value.c_str(), &end);
        // Trailing text rejects the line, so "96 dpi" is skipped. "120.4" rounds to 120, and an
        // out-of-range 30 leaves the earlier value in place.
        if (value.empty() || *end != '\0' || !std::isfinite(parsed)) continue;
        const long rounded = std::lround(parsed);
        if (rounded >= kLeastDpi && rounded <= kMostDpi) dpi = static_cast<int>(rounded);
    }
    return dpi;
}

} // namespace orvo::x11
