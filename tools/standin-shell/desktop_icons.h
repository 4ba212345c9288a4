// The desktop's icons: fixed places on the screen, each a 48x48 square with a pattern of its own colour.
#pragma once

#include <windows.h>

#include <span>

struct DesktopIcon {
    int x, y;
    COLORREF colour;
};

// Screen coordinates for a 1024x768 desktop. Three lie inside the band the tests make water (y 400 to
// 700, x 104 to 904), three outside it: top left, left of the band and right of it.
std::span<const DesktopIcon> desktopIcons();
constexpr int kIconSize = 48;

// A 2-pixel black frame around a 4x4 board of 11-pixel cells, the icon's colour where the cell's row and
// column add up to an even number and white elsewhere.
void drawIcons(HDC dc);
// The icons' squares; the caller owns the region.
HRGN iconsRegion();
// "icon <n> <x> <y> <w> <h> <RRGGBB>" a line.
void printIcons();
