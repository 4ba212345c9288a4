#include "Win32Api.h"
#include "Win32Port.h"

#include <algorithm>
#include <cstring>

namespace orvo::win32 {

const uint8_t* gdiRows(const PixelView& v, std::vector<uint8_t>& scratch) {
    const int stride = dibStride(v.width, v.bitsPerPixel);
    if (v.stride == stride) return v.bits;
    scratch.assign(static_cast<size_t>(stride) * v.height, 0);
    const size_t rowBytes = static_cast<size_t>(v.width) * (v.bitsPerPixel / 8);
    for (int y = 0; y < v.height; ++y)
        std::memcpy(scratch.data() + static_cast<size_t>(y) * stride,
                    v.bits + static_cast<size_t>(y) * v.stride, rowBytes);
    return scratch.data();
}

namespace {

// Row `row` (from the top) of `v` as 0x00RRGGBB pixels.
void topDownRow32(const PixelView& v, int row, uint32_t* out) {
    const uint8_t* in = v.bits + static_cast<size_t>(v.height - 1 - row) * v.stride;
    if (v.bitsPerPixel == 32) {
        std::memcpy(out, in, static_cast<size_t>(v.width) * 4);
        return;
    }
    for (int i = 0; i < v.width; ++i, in += 3)
        out[i] = in[0] | static_cast<uint32_t>(in[1]) << 8 | static_cast<uint32_t>(in[2]) << 16;
}

bool drawable(const PixelView& v) {
    return v.bits && v.width > 0 && v.height > 0 && (v.bitsPerPixel == 24 || v.bitsPerPixel == 32);
}

// Draws the part `r` (top-down coordinates of the view) at (x, y) of the device.
void drawRows(HDC dc, int x, int y, const PixelView& v, const Rect& r) {
    std::vector<uint8_t> scratch;
    const uint8_t* rows = gdiRows(v, scratch);
    BITMAPINFO bmi = bitmapInfo(v);
    // The source origin of a bottom-up image is its lower-left corner.
    SetDIBitsToDevice(dc, x, y, r.width(), r.height(), r.left, v.height - r.bottom, 0, v.height, rows, &bmi,
                      DIB_RGB_COLORS);
}

} // namespace

void Win32Port::present(WindowHandle window, const PixelView& backBuffer, const Rect& dirty) {
    const Rect r = dirty.intersected({0, 0, backBuffer.width, backBuffer.height});
    if (r.isEmpty() || !drawable(backBuffer)) return;
    HWND hwnd = toHwnd(window);
    HDC dc = GetDC(hwnd);
    if (!dc) return;
    drawRows(dc, r.left, r.top, backBuffer, r);
    ReleaseDC(hwnd, dc);
}

namespace {

BOOL CALLBACK excludeVisibleWindow(HWND window, LPARAM dc) {
    RECT r;
    if (IsWindowVisible(window) && !IsIconic(window) && GetWindowRect(window, &r))
        ExcludeClipRect(reinterpret_cast<HDC>(dc), r.left, r.top, r.right, r.bottom);
    return TRUE;
}

} // namespace

void Win32Port::paintOnWindow(WindowHandle window, int x, int y, const PixelView& pixels,
                              const std::vector<RowRange>& rows) {
    if (!drawable(pixels) || rows.empty()) return;
    HWND hwnd = toHwnd(window); // null: the screen
    HDC dc = GetDC(hwnd);
    if (!dc) return;
    // On the bare screen, leave the visible windows out: the picture lies under them as it would on the
    // desktop's icon view, instead of over everything.
    if (!hwnd) EnumWindows(excludeVisibleWindow, reinterpret_cast<LPARAM>(dc));
    // Top-down rows of four bytes a pixel are what the screen holds: the system can then send them on
    // as they are, where any other layout costs it a conversion into fresh memory on every call.
    const size_t width = static_cast<size_t>(pixels.width);
    paintRows_.resize(width * static_cast<size_t>(pixels.height)); // row for row, so it is sized once
    for (const RowRange& range : rows) {
        const int top = std::max(range.top, 0), bottom = std::min(range.bottom, pixels.height);
        if (bottom <= top) continue;
        uint32_t* band = paintRows_.data() + width * static_cast<size_t>(top);
        for (int row = top; row < bottom; ++row) topDownRow32(pixels, row, band + width * (row - top));
        BITMAPINFO bmi = bitmapInfo({nullptr, pixels.width, bottom - top, 32, pixels.width * 4});
        bmi.bmiHeader.biHeight = -(bottom - top); // top-down
        SetDIBitsToDevice(dc, x, y + top, pixels.width, bottom - top, 0, 0, 0, bottom - top, band, &bmi,
                          DIB_RGB_COLORS);
    }
    ReleaseDC(hwnd, dc);
}

bool Win32Port::captureScreen(const Rect& source, const PixelView& target) {
    if (source.isEmpty() || !drawable(target)) return false;
    HDC screen = GetDC(nullptr);
    if (!screen) return false;
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO bmi = bitmapInfo(target);
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(screen, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool ok = false;
    if (memory && dib && bits) {
        HGDIOBJ previous = SelectObject(memory, dib);
        if (source.width() == target.width && source.height() == target.height) {
            ok = BitBlt(memory, 0, 0, target.width, target.height, screen, source.left, source.top, SRCCOPY);
        } else {
            SetStretchBltMode(memory, COLORONCOLOR);
            ok = StretchBlt(memory, 0, 0, target.width, target.height, screen, source.left, source.top,
                            source.width(), source.height(), SRCCOPY);
        }
        GdiFlush();
        SelectObject(memory, previous);
        if (ok) {
            const int stride = dibStride(target.width, target.bitsPerPixel);
            const size_t rowBytes = static_cast<size_t>(target.width) * (target.bitsPerPixel / 8);
            const auto* from = static_cast<const uint8_t*>(bits);
            for (int y = 0; y < target.height; ++y)
                std::memcpy(target.bits + static_cast<size_t>(y) * target.stride,
                            from + static_cast<size_t>(y) * stride, rowBytes);
        }
    }
    if (dib) DeleteObject(dib);
    if (memory) DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return ok;
}

void Win32Port::invalidateScreen() {
    // The first call repaints everything on Windows; Wine leaves the desktop as it is unless its window
    // is named.
    InvalidateRect(nullptr, nullptr, TRUE);
    RedrawWindow(GetDesktopWindow(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

int Win32Port::screenWidth() {
    return GetSystemMetrics(SM_CXSCREEN);
}

int Win32Port::screenHeight() {
    return GetSystemMetrics(SM_CYSCREEN);
}

Rect Win32Port::workArea() {
    RECT r{};
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0)) return {0, 0, screenWidth(), screenHeight()};
    return fromRect(r);
}

Point Win32Port::cursorPosition() {
    POINT p{};
    GetCursorPos(&p);
    return {p.x, p.y};
}

bool Win32Port::isKeyDown(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

void Win32Port::beep() {
    MessageBeep(0);
}

} // namespace orvo::win32
