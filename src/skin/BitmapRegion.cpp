/*
 * Derives a window shape from a picture by scanning each row for runs of pixels that are not
 * transparent, then hands those run rectangles to the port.
 */
#include "BitmapRegion.h"

namespace orvo::skin {

std::vector<Rect> BitmapRegionRects(const Bitmap& bitmap, Color transparentColor) {
    std::vector<Rect> rects;
    const int width = bitmap.width(), height = bitmap.height();
    for (int y = 0; y < height; ++y) {
        bool open = false;
        int left = 0, right = 0;
        for (int x = 0; x < width; ++x) {
            // Runs never join across rows, so a solid 10x2 picture gives two rectangles, each 9
            // pixels wide.
            if (bitmap.pixel(x, y) == transparentColor || x == width - 1) {
                if (open) rects.push_back({left, y, right + 1, y + 1});
                open = false;
            } else {
                if (!open)
                    left = right = x;
                else
                    ++right;
                open = true;
            }
        }
    }
    return rects;
}

void SetBitmapWindow(WindowHandle window, const Bitmap& bitmap, Color transparentColor) {
    std::vector<Rect> rects = BitmapRegionRects(bitmap, transparentColor);
    // The port reads an empty list as "no shape at all"; an empty picture region must stay empty.
    if (rects.empty()) rects.push_back({0, 0, 0, 0});
    port().setWindowRegion(window, rects);
}

} // namespace orvo::skin
