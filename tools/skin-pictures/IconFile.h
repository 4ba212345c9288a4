#pragma once

#include "Painter.h"

#include <cstdint>
#include <vector>

namespace pictures {

// An icon file (.ico) holding one picture per surface, each square and at most 256 pixels. Pictures
// below 256 pixels are stored as 32-bit bitmaps with a mask, which every Windows version reads; the
// 256-pixel one as PNG, as the system's own icons store it.
std::vector<uint8_t> iconFile(const std::vector<Surface>& pictures);

// The surface as a PNG file with its coverage as alpha.
std::vector<uint8_t> pngFile(const Surface& picture);

} // namespace pictures
