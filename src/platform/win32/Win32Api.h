#pragma once

// Private to the Win32 adapter: the only place the system headers come in.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "../Port.h"

#include <string>
#include <vector>

namespace orvo::win32 {

inline HWND toHwnd(WindowHandle h) {
    return reinterpret_cast<HWND>(h);
}
inline WindowHandle fromHwnd(HWND h) {
    return reinterpret_cast<WindowHandle>(h);
}
inline Rect fromRect(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// Null for an empty string: the system reads that as "any".
inline const char* orNull(const std::string& s) {
    return s.empty() ? nullptr : s.c_str();
}

// The header that describes a bottom-up view to the GDI calls.
inline BITMAPINFO bitmapInfo(const PixelView& v) {
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = v.width;
    bmi.bmiHeader.biHeight = v.height;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = static_cast<WORD>(v.bitsPerPixel);
    bmi.bmiHeader.biCompression = BI_RGB;
    return bmi;
}

// Bytes a row as GDI lays it out: padded to four.
inline int dibStride(int width, int bitsPerPixel) {
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

// A client's exception cannot unwind through the system's frames: the window procedure keeps it and
// the adapter throws it again once control is back in the program (after dispatch or send).
void rethrowClientException();

// Shown by its style but kept off the screen by the system (another virtual desktop, a suspended app).
bool windowCloaked(HWND window);

// The console display's state out of a power-setting record, false for any other setting.
bool consoleDisplayState(LPARAM setting, LPARAM& state);

// An icon from size x size pixels, top-down 0x00RRGGBB, fuchsia see-through; null on failure.
HICON iconFromPixels(int size, const std::vector<uint32_t>& pixels);

} // namespace orvo::win32
