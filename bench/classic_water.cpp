/*
 * Simulates ripples at full resolution in two int16 height buffers that swap roles each step, and
 * refracts a packed 24-bit image through their slopes. drop raises the current buffer; step
 * overwrites the older buffer with the next generation, renders from it, then swaps, so a drop
 * shows in the very next step.
 */
#include "classic_water.h"

#include <algorithm>

namespace orvo::bench {

// Rows are padded to a multiple of four bytes, and source and target must use this stride: width
// 1917 gives 5751 bytes, rounded up to 5752.
ClassicWater::ClassicWater(int32_t width, int32_t height)
    : w_(width)
    , h_(height)
    , stride_((width * 3 + 3) & ~3)
    , a_((size_t)width * height)
    , b_(a_.size()) {}

void ClassicWater::drop(int32_t x, int32_t y, int32_t strength) {
    std::vector<int16_t>& cur = aIsCurrent_ ? a_ : b_;
    for (int32_t dy = -6; dy <= 6; ++dy)
        for (int32_t dx = -6; dx <= 6; ++dx)
            if (dx * dx + dy * dy < 36 && x + dx > 0 && x + dx < w_ - 1 && y + dy > 0 && y + dy < h_ - 1)
                cur[(size_t)(y + dy) * w_ + x + dx] =
                    (int16_t)std::clamp(cur[(size_t)(y + dy) * w_ + x + dx] + strength, -32767, 32767);
}

void ClassicWater::step(const uint8_t* source, uint8_t* target) {
    const int16_t* cur = (aIsCurrent_ ? a_ : b_).data();
    int16_t* next = (aIsCurrent_ ? b_ : a_).data();
    for (int32_t y = 1; y < h_ - 1; ++y) {
        const size_t row = (size_t)y * w_;
        for (int32_t x = 1; x < w_ - 1; ++x) {
            const size_t i = row + x;
            // The older generation sits in next and is replaced in place, and damping removes
            // about a 32nd: neighbours 10, 20, 30 and 40 with an old 5 give 50 - 5 = 45, stored as
            // 44.
            int v = ((cur[i - 1] + cur[i + 1] + cur[i - w_] + cur[i + w_]) >> 1) - next[i];
            next[i] = (int16_t)(v - (v >> 5));
        }
    }
    for (int32_t y = 0; y < h_ - 1; ++y) {
        const size_t row = (size_t)y * w_;
        uint8_t* out = target + (size_t)y * stride_;
        for (int32_t x = 0; x < w_ - 1; ++x) {
            const size_t i = row + x;
            const int sx = std::clamp(x + ((next[i] - next[i + 1]) >> 3), 0, w_ - 1);
            const int sy = std::clamp(y + ((next[i] - next[i + w_]) >> 3), 0, h_ - 1);
            const uint8_t* in = source + (size_t)sy * stride_ + (size_t)sx * 3;
            out[x * 3] = in[0];
            out[x * 3 + 1] = in[1];
            out[x * 3 + 2] = in[2];
        }
    }
    aIsCurrent_ = !aIsCurrent_;
}

} // namespace orvo::bench
