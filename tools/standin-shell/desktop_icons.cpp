/*
 * Six fixed icons are drawn as framed checkerboards, merged into one GDI region and printed as
 * text lines. All three read the same kIcons table, so a change there moves what is drawn, what is
 * see-through and what tests read alike.
 */
#include "desktop_icons.h"

#include <cstdio>

namespace {

constexpr DesktopIcon kIcons[] = {
    {24, 24, RGB(229, 57, 53)},    {24, 480, RGB(67, 160, 71)},   {944, 520, RGB(30, 136, 229)},
    {200, 440, RGB(253, 216, 53)}, {470, 560, RGB(142, 36, 170)}, {760, 460, RGB(251, 140, 0)},
};

// The sizes add up to kIconSize: 2 + 4 × 11 + 2 = 48, so the cells fill the frame exactly.
constexpr int kFrame = 2, kCells = 4, kCell = 11;

void fill(HDC dc, int x, int y, int w, int h, COLORREF colour) {
    const RECT r{x, y, x + w, y + h};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

} // namespace

std::span<const DesktopIcon> desktopIcons() {
    return kIcons;
}

void drawIcons(HDC dc) {
    for (const DesktopIcon& icon : kIcons) {
        fill(dc, icon.x, icon.y, kIconSize, kIconSize, RGB(0, 0, 0));
        // Example: cell row 1, column 2 of the icon at (24, 24) covers x 48 to 59 and y 37 to 48,
        // and is white because 1 + 2 is odd.
        for (int row = 0; row < kCells; ++row)
            for (int column = 0; column < kCells; ++column)
                fill(dc, icon.x + kFrame + column * kCell, icon.y + kFrame + row * kCell, kCell, kCell,
                     (row + column) % 2 == 0 ? icon.colour : RGB(255, 255, 255));
    }
}

HRGN iconsRegion() {
    HRGN all = CreateRectRgn(0, 0, 0, 0);
    for (const DesktopIcon& icon : kIcons) {
        HRGN one = CreateRectRgn(icon.x, icon.y, icon.x + kIconSize, icon.y + kIconSize);
        CombineRgn(all, all, one, RGN_OR);
        DeleteObject(one);
    }
    return all;
}

void printIcons() {
    int n = 0;
    for (const DesktopIcon& icon : kIcons)
        std::printf("icon %d %d %d %d %d %02X%02X%02X\n", ++n, icon.x, icon.y, kIconSize, kIconSize,
                    GetRValue(icon.colour), GetGValue(icon.colour), GetBValue(icon.colour));
    std::fflush(stdout);
}
