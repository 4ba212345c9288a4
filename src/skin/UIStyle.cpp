/*
 * Maps each UI style to its name by the enum's order, matching names exactly, including letter
 * case; StyleName answers DeepBlue for a value outside the six.
 */
#include "UIStyle.h"

namespace orvo::skin {

namespace {
const char* const kNames[] = {"FromThemeFile", "MacOS", "WinXP", "DeepBlue", "Protein", "BlueGlass"};
}

bool StyleFromName(const std::string& name, TskUIStyle& style) {
    for (int i = 0; i < 6; ++i)
        if (name == kNames[i]) {
            style = static_cast<TskUIStyle>(i);
            return true;
        }
    return false;
}

const char* StyleName(TskUIStyle style) {
    const int i = static_cast<int>(style);
    return i >= 0 && i < 6 ? kNames[i] : "DeepBlue";
}

} // namespace orvo::skin
