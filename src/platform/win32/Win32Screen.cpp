#include "Win32Api.h"
#include "Win32Port.h"
#include "platform/PixelRows.h"

#include <algorithm>
#include <cstring>

namespace orvo::win32 {

namespace {

// Columns [left, left + count) of row `row` (from the top) of `v` as 0x00RRGGBB pixels.
void topDownRow32(const PixelView& v, int row, int left, int count, uint32_t* out) {
    const int bytes = v.bitsPerPixel / 8;
    const uint8_t* in = v.bits + static_cast<size_t>(v.height - 1 - row) * v.stride + left * bytes;
    if (bytes == 4) {
        std::memcpy(out, in, static_cast<size_t>(count) * 4);
        return;
    }
    widenPixels(in, reinterpret_cast<uint8_t*>(out), count);
}

bool drawable(const PixelView& v) {
    return v.bits && v.width > 0 && v.height > 0 && (v.bitsPerPixel == 24 || v.bitsPerPixel == 32);
}

// Draws the part `r` (top-down coordinates of the view, inside it) at (x, y) of the device. Top-down rows
// of four bytes a pixel are what the screen holds: the system sends them on as they are, where any other
// layout costs it a conversion into fresh memory on every call. `buffer` is kept from call to call.
void drawTopDown(HDC dc, int x, int y, const PixelView& v, const Rect& r, std::vector<uint32_t>& buffer) {
    const size_t width = static_cast<size_t>(r.width());
    if (buffer.size() < width * r.height()) buffer.resize(width * r.height());
    for (int row = r.top; row < r.bottom; ++row)
        topDownRow32(v, row, r.left, r.width(), buffer.data() + width * (row - r.top));
    BITMAPINFO bmi = bitmapInfo({nullptr, r.width(), r.height(), 32, r.width() * 4});
    bmi.bmiHeader.biHeight = -r.height();
    SetDIBitsToDevice(dc, x, y, r.width(), r.height(), 0, 0, 0, r.height(), buffer.data(), &bmi,
                      DIB_RGB_COLORS);
}

} // namespace

void Win32Port::present(WindowHandle window, const PixelView& backBuffer, const Rect& dirty) {
    const Rect r = dirty.intersected({0, 0, backBuffer.width, backBuffer.height});
    if (r.isEmpty() || !drawable(backBuffer)) return;
    HWND hwnd = toHwnd(window);
    HDC dc = GetDC(hwnd);
    if (!dc) return;
    drawTopDown(dc, r.left, r.top, backBuffer, r, drawBuffer_);
    ReleaseDC(hwnd, dc);
}

void Win32Port::paintOnWindow(WindowHandle window, int x, int y, const PixelView& pixels,
                              const std::vector<RowRange>& rows) {
    if (!drawable(pixels) || rows.empty()) return;
    HWND hwnd = toHwnd(window); // null: the screen
    POINT origin{x, y};
    if (hwnd) ScreenToClient(hwnd, &origin);
    // On the bare screen the visible windows are left out: the picture lies under them as it would on the
    // desktop's icon view, instead of over everything.
    HDC dc = hwnd ? GetDC(hwnd) : static_cast<HDC>(bareScreen_.dc());
    if (!dc) return;
    for (const RowRange& range : rows) {
        const Rect part =
            Rect{0, range.top, pixels.width, range.bottom}.intersected({0, 0, pixels.width, pixels.height});
        if (!part.isEmpty()) drawTopDown(dc, origin.x, origin.y + part.top, pixels, part, drawBuffer_);
    }
    if (hwnd) ReleaseDC(hwnd, dc);
}

namespace {

// A picture in memory laid out as `layout` says, selected into a device of its own for drawing on.
class MemoryPicture {
public:
    MemoryPicture(HDC like, const PixelView& layout) {
        BITMAPINFO bmi = bitmapInfo(layout);
        dc_ = CreateCompatibleDC(like);
        dib_ = CreateDIBSection(like, &bmi, DIB_RGB_COLORS, &bits_, nullptr, 0);
        if (dc_ && dib_ && bits_) previous_ = SelectObject(dc_, dib_);
    }
    ~MemoryPicture() {
        if (previous_) SelectObject(dc_, previous_);
        if (dib_) DeleteObject(dib_);
        if (dc_) DeleteDC(dc_);
    }
    MemoryPicture(const MemoryPicture&) = delete;
    MemoryPicture& operator=(const MemoryPicture&) = delete;

    bool ok() const { return previous_ != nullptr; }
    HDC dc() const { return dc_; }
    const uint8_t* bits() const { return static_cast<const uint8_t*>(bits_); }

private:
    HDC dc_ = nullptr;
    HBITMAP dib_ = nullptr;
    void* bits_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

// Copies `source` of the device `from` (its own coordinates) into `target`, stretched to its size.
bool copyStretched(HDC from, const Rect& source, const PixelView& target) {
    MemoryPicture picture(from, target);
    if (!picture.ok()) return false;
    bool ok;
    if (source.width() == target.width && source.height() == target.height) {
        ok = BitBlt(picture.dc(), 0, 0, target.width, target.height, from, source.left, source.top, SRCCOPY);
    } else {
        SetStretchBltMode(picture.dc(), COLORONCOLOR);
        ok = StretchBlt(picture.dc(), 0, 0, target.width, target.height, from, source.left, source.top,
                        source.width(), source.height(), SRCCOPY);
    }
    if (!ok) return false;
    GdiFlush();
    const int stride = dibStride(target.width, target.bitsPerPixel);
    const size_t rowBytes = static_cast<size_t>(target.width) * (target.bitsPerPixel / 8);
    for (int y = 0; y < target.height; ++y)
        std::memcpy(target.bits + static_cast<size_t>(y) * target.stride,
                    picture.bits() + static_cast<size_t>(y) * stride, rowBytes);
    return true;
}

// Not in every system's headers: asks for what the compositor shows, where the window draws with it.
constexpr UINT kPrintFullContent = 2;

bool printed(HWND window, HDC into, const uint32_t* pixels, size_t count) {
    if (!PrintWindow(window, into, kPrintFullContent) && !PrintWindow(window, into, 0)) return false;
    GdiFlush();
    // A window that does not answer leaves the picture as it was made: all zero.
    return std::any_of(pixels, pixels + count, [](uint32_t p) { return (p & 0xFFFFFF) != 0; });
}

} // namespace

bool Win32Port::captureScreen(const Rect& source, const PixelView& target) {
    if (source.isEmpty() || !drawable(target)) return false;
    HDC screen = GetDC(nullptr);
    if (!screen) return false;
    const bool ok = copyStretched(screen, source, target);
    ReleaseDC(nullptr, screen);
    return ok;
}

bool Win32Port::printWindow(WindowHandle window, const Rect& source, const PixelView& target) {
    HWND hwnd = toHwnd(window);
    RECT bounds{};
    if (!hwnd || source.isEmpty() || !drawable(target) || !GetWindowRect(hwnd, &bounds)) return false;
    const int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
    if (width <= 0 || height <= 0) return false;
    HDC screen = GetDC(nullptr);
    if (!screen) return false;
    bool ok = false;
    {
        MemoryPicture whole(screen, {nullptr, width, height, 32, width * 4});
        const auto* pixels = reinterpret_cast<const uint32_t*>(whole.bits());
        if (whole.ok() && printed(hwnd, whole.dc(), pixels, static_cast<size_t>(width) * height))
            ok = copyStretched(whole.dc(), source.translated(-bounds.left, -bounds.top), target);
    }
    ReleaseDC(nullptr, screen);
    return ok;
}

void Win32Port::invalidateScreen() {
    // Every top-level window is a child of the desktop window. Marked only: each program repaints in its
    // own time. InvalidateRect without a window would also have every one of them erase before it
    // returns, and wait for ever on a program that has stopped.
    RedrawWindow(GetDesktopWindow(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

int Win32Port::screenWidth() {
    return GetSystemMetrics(SM_CXSCREEN);
}

int Win32Port::screenHeight() {
    return GetSystemMetrics(SM_CYSCREEN);
}

namespace {

BOOL CALLBACK collectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoA(monitor, &info)) return TRUE;
    auto& monitors = *reinterpret_cast<std::vector<Monitor>*>(list);
    const Monitor m{fromRect(info.rcMonitor), fromRect(info.rcWork),
                    (info.dwFlags & MONITORINFOF_PRIMARY) != 0};
    if (m.primary)
        monitors.insert(monitors.begin(), m);
    else
        monitors.push_back(m);
    return TRUE;
}

} // namespace

std::vector<Monitor> Win32Port::monitors() {
    std::vector<Monitor> found;
    EnumDisplayMonitors(nullptr, nullptr, collectMonitor, reinterpret_cast<LPARAM>(&found));
    if (found.empty() || !found.front().primary) {
        const Rect screen{0, 0, screenWidth(), screenHeight()};
        found.insert(found.begin(), Monitor{screen, workArea(), true});
    }
    return found;
}

int Win32Port::displayRefreshRate() {
    HDC screen = GetDC(nullptr);
    const int rate = screen ? GetDeviceCaps(screen, VREFRESH) : 0;
    if (screen) ReleaseDC(nullptr, screen);
    // 0 and 1 stand for the hardware's default rate, which the system does not name.
    return rate > 1 ? rate : 60;
}

int Win32Port::displayDpi() {
    // The manifest makes the process aware of the display's scale, so this is the real figure.
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi >= 96 ? dpi : 96;
}

int Win32Port::systemVersion() {
    // Asked of the kernel's own library: the usual call reports what the program's manifest allows.
    struct VersionInfo {
        ULONG size, major, minor, build, platform;
        WCHAR servicePack[128];
    } info{};
    info.size = sizeof info;
    using GetVersion = LONG(WINAPI*)(VersionInfo*);
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    auto get =
        ntdll ? reinterpret_cast<GetVersion>(reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")))
              : nullptr;
    if (!get || get(&info) != 0) return 601;
    return static_cast<int>(info.major * 100 + info.minor);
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
