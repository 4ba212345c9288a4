/*
 * Keeps one screen-sized memory bitmap, filled with a plain colour and then overwritten by the BMP
 * stretched to fit when it loads; draw only copies rectangles out of it.
 */
#include "wallpaper.h"

namespace {

constexpr COLORREF kPlainDesktop = RGB(58, 110, 165);

} // namespace

Wallpaper::~Wallpaper() {
    if (memory_) {
        // The original bitmap goes back before the DC is deleted, so picture_ is no longer
        // selected when it is freed.
        SelectObject(memory_, old_);
        DeleteDC(memory_);
    }
    if (picture_) DeleteObject(picture_);
}

bool Wallpaper::load(const std::string& path, int width, int height) {
    HDC screen = GetDC(nullptr);
    memory_ = CreateCompatibleDC(screen);
    picture_ = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    old_ = SelectObject(memory_, picture_);
    // Stretched once here, so every paint is a plain copy.
    const RECT all{0, 0, width, height};
    HBRUSH plain = CreateSolidBrush(kPlainDesktop);
    FillRect(memory_, &all, plain);
    DeleteObject(plain);
    auto file = static_cast<HBITMAP>(
        LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    // The plain fill stays in place, so draw still works after a failed load.
    if (!file) return false;
    BITMAP info{};
    GetObjectA(file, sizeof info, &info);
    HDC source = CreateCompatibleDC(memory_);
    HGDIOBJ before = SelectObject(source, file);
    SetStretchBltMode(memory_, COLORONCOLOR);
    // For example, an 800x600 file maps onto a 1024x768 screen, each axis scaled on its own.
    StretchBlt(memory_, 0, 0, width, height, source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    SelectObject(source, before);
    DeleteDC(source);
    DeleteObject(file);
    return true;
}

void Wallpaper::draw(HDC dc, const RECT& area) const {
    BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, memory_, area.left,
           area.top, SRCCOPY);
}
