#include "PixelRows.h"

#include <cstring>

namespace orvo {

void widenPixels(const uint8_t* in, uint8_t* out, int count) {
    // One load a pixel, taking the next pixel's first byte along; the last pixel's would pass the row.
    int i = 0;
    for (; i + 1 < count; ++i, in += 3, out += 4) {
        uint32_t pixel;
        std::memcpy(&pixel, in, 4);
        pixel &= 0x00FFFFFFu;
        std::memcpy(out, &pixel, 4);
    }
    if (i < count) out[0] = in[0], out[1] = in[1], out[2] = in[2], out[3] = 0;
}

} // namespace orvo
