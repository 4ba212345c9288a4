/*
 * Copies a top-level window's Wine X window property onto all its descendants; without that
 * property, nothing happens.
 */
#include "wine_drawable.h"

namespace {

constexpr char kWholeWindow[] = "__wine_x11_whole_window";

BOOL CALLBACK share(HWND child, LPARAM drawable) {
    SetPropA(child, kWholeWindow, reinterpret_cast<HANDLE>(drawable));
    return TRUE;
}

} // namespace

void shareTopLevelDrawable(HWND top) {
    if (HANDLE drawable = GetPropA(top, kWholeWindow))
        EnumChildWindows(top, share, reinterpret_cast<LPARAM>(drawable));
}
