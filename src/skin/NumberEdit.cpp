/*
 * Keeps a number as formatted text: setValue formats through FormatNumber with the current mask,
 * and value parses the text back. setMask reads the value before swapping the mask, so the number
 * survives a mask change. On focus, the trailing AutoSelectSigns characters are selected.
 */
#include "NumberEdit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orvo::skin {

TskNumberEdit::TskNumberEdit(Component* owner)
    : TskEdit(owner) {
    setAlignRight(true);
    registerProperty(
        "Value", [this] { return PropertyValue::ofInteger(static_cast<int64_t>(value())); },
        [this](const PropertyValue& v) { setValue(v.asDouble()); });
    registerStringProperty(
        "Mask", [this] { return mask_; }, [this](const std::string& v) { setMask(v); });
    registerIntProperty(
        "AutoSelectSigns", [this] { return autoSelectSigns_; }, [this](int v) { setAutoSelectSigns(v); });
    // Runs after the default mask "0.00" is in place, so a new edit shows "0.00".
    setValue(0);
}

// Strips grouping commas, then parses. Empty text, trailing characters or a non-finite result give
// 0; for example, "1,234.50" gives 1234.5 and "12a" gives 0.
double TskNumberEdit::value() const {
    std::string digits;
    for (char c : text())
        if (c != ',') digits += c;
    char* end = nullptr;
    const double v = std::strtod(digits.c_str(), &end);
    return end && *end == 0 && !digits.empty() && std::isfinite(v) ? v : 0.0;
}

void TskNumberEdit::setValue(double v) {
    setText(FormatNumber(mask_, v));
}

void TskNumberEdit::setMask(const std::string& v) {
    // Reads the value with the old mask still in force, then reformats it with the new one.
    const double old = value();
    mask_ = v;
    setValue(old);
}

// Worked example: mask "#,##0.0#" with -1234.5 gives 2 decimals, 1 required decimal, 1 required
// integer digit and grouping. "%.2f" yields "1234.50"; the trailing zero is trimmed to "5",
// grouping gives "1,234", and the result is "-1,234.5".
std::string TskNumberEdit::FormatNumber(const std::string& mask, double v) {
    const size_t point = mask.find('.');
    const std::string intMask = mask.substr(0, point);
    const std::string fracMask = point == std::string::npos ? std::string() : mask.substr(point + 1);
    int decimals = 0, minDecimals = 0, minInt = 0;
    for (char c : fracMask)
        if (c == '0' || c == '#') ++decimals, minDecimals += c == '0';
    for (char c : intMask) minInt += c == '0';
    const bool grouping = intMask.find(',') != std::string::npos;
    if (!std::isfinite(v)) v = 0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::fabs(v));
    std::string s = buffer;
    std::string whole = s.substr(0, s.find('.'));
    std::string frac = decimals > 0 ? s.substr(s.find('.') + 1) : std::string();
    while (static_cast<int>(frac.size()) > minDecimals && !frac.empty() && frac.back() == '0')
        frac.pop_back();
    // An unrequired leading zero is dropped, so mask "#.00" formats 0.5 as ".50".
    if (whole == "0" && minInt == 0) whole.clear();
    while (static_cast<int>(whole.size()) < minInt) whole.insert(whole.begin(), '0');
    if (grouping) {
        std::string grouped;
        for (size_t i = 0; i < whole.size(); ++i) {
            if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
            grouped += whole[i];
        }
        whole = grouped;
    }
    std::string out = whole;
    if (!frac.empty()) out += "." + frac;
    // A negative number that rounds to all zeros gets no sign; -0.001 with "0.00" gives "0.00".
    const bool zero = out.find_first_not_of("0.,") == std::string::npos;
    if (v < 0 && !zero) out.insert(out.begin(), '-');
    return out;
}

void TskNumberEdit::focusGained() {
    TskEdit::focusGained();
    const int n = static_cast<int>(text().size());
    // Clamps the count to between 0 and the text length; with the default 2 and text "12.50",
    // selection starts at 3 and covers "50".
    const int k = autoSelectSigns_ < 0 ? 0 : (autoSelectSigns_ > n ? n : autoSelectSigns_);
    setSelStart(n - k);
    setSelLength(k);
}

} // namespace orvo::skin
