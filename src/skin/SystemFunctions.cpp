/*
 * Every optional system query and the version check here answer false, so callers always take
 * their fallback path.
 */
#include "SystemFunctions.h"

namespace orvo::skin {

bool IsWinXP() {
    return false;
}

bool SkGetScrollBarInfo(WindowHandle, long, void*) {
    return false;
}

bool SkGetComboBoxInfo(WindowHandle, void*) {
    return false;
}

bool SkAnimateWindow(WindowHandle, unsigned, unsigned) {
    return false;
}

} // namespace orvo::skin
