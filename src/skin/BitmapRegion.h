#pragma once

#include "framework/Bitmap.h"
#include "platform/Port.h"

#include <vector>

namespace orvo::skin {

// The window shape of a picture: one one-pixel-high rectangle per run of kept pixels, row by row. A pixel
// is cut out when it equals `transparentColor`; the last column only ends a run and never belongs to it.
std::vector<Rect> BitmapRegionRects(const Bitmap& bitmap, Color transparentColor);

// Gives `window` the shape of the picture.
void SetBitmapWindow(WindowHandle window, const Bitmap& bitmap, Color transparentColor);

} // namespace orvo::skin
