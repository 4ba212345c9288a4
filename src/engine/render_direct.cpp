// Pixel mode 1: the render reads packed shifts and clamps each displaced pixel to the frame itself.
#include "engine_internal.h"
#include "roriveder.h"

#include <cstddef>

namespace orvo::engine {
namespace {

// Lines == false: mouse waves only, blocks the map marks as still are not touched at all.
template <bool Lines>
void render(const int16_t* pixelMapA, const int16_t* pixelMapB, const int16_t* columnLine,
            const int16_t* rowLine, const uint8_t* source, uint8_t* target, int32_t width, int32_t height) {
    const size_t stride = (size_t)strideOf(width);
    const int32_t gridW = width / kCell + 1;
    const int32_t rows = mapRows(height / kCell + 1);
    const uint16_t* shifts = reinterpret_cast<const uint16_t*>(pixelMapA);
    for (int32_t r = 0; r < height; ++r) {
        const int32_t mr = r < rows ? r : rows - 1;
        const uint16_t* shiftRow = shifts + (size_t)mr * width;
        const int16_t* flags = pixelMapB + (size_t)(mr / kCell) * gridW;
        const int rowShift = Lines ? rowLine[r] : 0;
        uint8_t* out = target + (size_t)r * stride;
        for (int32_t x0 = 0, bx = 0; x0 < width; x0 += kCell, ++bx) {
            const bool mouse = flags[bx] != 0;
            if (!Lines && !mouse) continue;
            const int32_t x1 = x0 + kCell < width ? x0 + kCell : width;
            for (int32_t x = x0; x < x1; ++x) {
                const uint32_t p = mouse ? shiftRow[x] : 0;
                const int sx = clampInt(x + shiftX(p) + (Lines ? columnLine[x] : 0), 0, width - 1);
                const int sy = clampInt(r + shiftY(p) + rowShift, 0, height - 1);
                copyPixel(out + (size_t)x * 3, source + (size_t)sy * stride + (size_t)sx * 3);
            }
        }
    }
}

} // namespace
} // namespace orvo::engine

using namespace orvo::engine;

extern "C" void RORIVEDER_CALL RoriveDerFun5(const int16_t* pixelMapA, const int16_t* pixelMapB,
                                             const uint8_t* source, uint8_t* target, int32_t width,
                                             int32_t height) {
    if (!pixelMapA || !pixelMapB || !source || !target || !frameFits(width, height)) return;
    render<false>(pixelMapA, pixelMapB, nullptr, nullptr, source, target, width, height);
}

extern "C" void RORIVEDER_CALL RoriveDerFun6(const int16_t* pixelMapA, const int16_t* pixelMapB,
                                             const int16_t* columnLine, const int16_t* rowLine,
                                             const uint8_t* source, uint8_t* target, int32_t width,
                                             int32_t height) {
    if (!pixelMapA || !pixelMapB || !columnLine || !rowLine || !source || !target ||
        !frameFits(width, height))
        return;
    render<true>(pixelMapA, pixelMapB, columnLine, rowLine, source, target, width, height);
}

// The title preview's packed rows have the same stride: 560 * 3 is already a multiple of 4.
extern "C" void RORIVEDER_CALL RoriveDerFun15(const int16_t* pixelMapA, const int16_t* pixelMapB,
                                              const uint8_t* source, uint8_t* target, int32_t width,
                                              int32_t height) {
    RoriveDerFun5(pixelMapA, pixelMapB, source, target, width, height);
}
