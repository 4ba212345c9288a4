// Pixel mode 2: all clamping happens while building wide map B; the render is a plain gather.
#include "engine_internal.h"
#include "roriveder.h"

#include <cstddef>

namespace orvo::engine {
namespace {

template <bool Lines>
void buildOffsets(int32_t* wideMapB, const int32_t* wideMapA, const int16_t* columnLine,
                  const int16_t* rowLine, int32_t width, int32_t height) {
    const int32_t stride = strideOf(width);
    const int32_t rows = mapRows(height / kCell + 1);
    for (int32_t r = 0; r < height; ++r) {
        const int32_t mr = r < rows ? r : rows - 1;
        const int32_t* shiftRow = wideMapA + (size_t)mr * width;
        const int32_t* firsts = wideMapA + (size_t)(mr / kCell * kCell) * width;
        const int rowShift = Lines ? rowLine[r] : 0;
        int32_t* out = wideMapB + (size_t)r * width;
        for (int32_t x0 = 0; x0 < width; x0 += kCell) {
            const bool mouse = firsts[x0] != kSkipShift;
            if (!Lines && !mouse) {
                if (r % kCell == 0) out[x0] = kSkipOffset;
                continue;
            }
            const int32_t x1 = x0 + kCell < width ? x0 + kCell : width;
            for (int32_t x = x0; x < x1; ++x) {
                const uint32_t p = mouse ? (uint32_t)shiftRow[x] : 0;
                const int sx = clampInt(x + shiftX(p) + (Lines ? columnLine[x] : 0), 0, width - 1);
                const int sy = clampInt(r + shiftY(p) + rowShift, 0, height - 1);
                out[x] = (sy - r) * stride + (sx - x) * 3;
            }
        }
    }
}

} // namespace
} // namespace orvo::engine

using namespace orvo::engine;

extern "C" void RORIVEDER_CALL RoriveDerFun13(int32_t* wideMapB, const int32_t* wideMapA, int32_t width,
                                              int32_t height) {
    if (!wideMapB || !wideMapA || !frameFits(width, height)) return;
    buildOffsets<false>(wideMapB, wideMapA, nullptr, nullptr, width, height);
}

extern "C" void RORIVEDER_CALL RoriveDerFun16(int32_t* wideMapB, const int32_t* wideMapA,
                                              const int16_t* columnLine, const int16_t* rowLine,
                                              int32_t width, int32_t height) {
    if (!wideMapB || !wideMapA || !columnLine || !rowLine || !frameFits(width, height)) return;
    buildOffsets<true>(wideMapB, wideMapA, columnLine, rowLine, width, height);
}

extern "C" void RORIVEDER_CALL RoriveDerFun14(const int32_t* wideMapB, const uint8_t* source, uint8_t* target,
                                              int32_t width, int32_t height) {
    if (!wideMapB || !source || !target || !frameFits(width, height)) return;
    const size_t stride = (size_t)strideOf(width);
    for (int32_t r = 0; r < height; ++r) {
        const int32_t* offsets = wideMapB + (size_t)r * width;
        const int32_t* firsts = wideMapB + (size_t)(r / kCell * kCell) * width;
        const uint8_t* in = source + (size_t)r * stride;
        uint8_t* out = target + (size_t)r * stride;
        for (int32_t x0 = 0; x0 < width; x0 += kCell) {
            if (firsts[x0] == kSkipOffset) continue;
            const int32_t x1 = x0 + kCell < width ? x0 + kCell : width;
            for (int32_t x = x0; x < x1; ++x)
                copyPixel(out + (size_t)x * 3, in + (ptrdiff_t)x * 3 + offsets[x]);
        }
    }
}
