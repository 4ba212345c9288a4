#include "Win32BareScreen.h"

#include "Win32Api.h"

namespace orvo::win32 {

namespace {

// Made anew now and then, so a change of display mode or of desktop is taken up without a signal of its
// own; a new context costs about as much as one frame's questions.
constexpr DWORD kRenewEvery = 5000; // ms

BOOL CALLBACK collectShown(HWND window, LPARAM list) {
    // One question answers both: a top-level window's parent, the desktop, is always shown. A window
    // gone since the list was made has no style.
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    RECT r;
    if ((style & WS_VISIBLE) && !(style & WS_MINIMIZE) && GetWindowRect(window, &r) && r.left < r.right &&
        r.top < r.bottom && !windowCloaked(window))
        reinterpret_cast<std::vector<Rect>*>(list)->push_back(fromRect(r));
    return TRUE;
}

} // namespace

void* BareScreen::dc() {
    const DWORD now = GetTickCount();
    if (dc_ && now - madeAt_ >= kRenewEvery) release();
    if (!dc_) {
        // A context of its own, unlike the shared ones of GetDC, may be kept from frame to frame.
        dc_ = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
        if (!dc_) return nullptr;
        madeAt_ = now;
    }
    shownNow_.clear();
    if (!EnumDesktopWindows(nullptr, collectShown, reinterpret_cast<LPARAM>(&shownNow_))) {
        // Should the desktop refuse to be listed, the water must still not cover every window.
        shownNow_.clear();
        EnumWindows(collectShown, reinterpret_cast<LPARAM>(&shownNow_));
    }
    if (!clipped_ || shownNow_ != windows_) clipAround(shownNow_);
    return dc_;
}

void BareScreen::clipAround(const std::vector<Rect>& windows) {
    HDC dc = static_cast<HDC>(dc_);
    SelectClipRgn(dc, nullptr);
    for (const Rect& r : windows) ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
    windows_ = windows;
    clipped_ = true;
}

void BareScreen::release() {
    if (dc_) DeleteDC(static_cast<HDC>(dc_));
    dc_ = nullptr;
    clipped_ = false;
}

} // namespace orvo::win32
